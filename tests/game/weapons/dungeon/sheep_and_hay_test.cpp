#include "engine/audio/sound_source.h"
#include "engine/content/content.h"
#include "engine/physics/body.h"
#include "game/achievements/attempt.h"
#include "game/core/game.h"
#include "game/grid/base_weapon.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/blood_stages.h"
#include "game/weapons/dungeon/hay/hay.h"
#include "game/weapons/dungeon/sheep/sheep.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

INSTANTIATE_TEST_SUITE_P(SheepAndHay, PlacedWeapon,
                         testing::Values(WeaponCase{.type = M_SHEEP, .zone = "centre", .at = {-3, -1}},
                                         WeaponCase{.type = M_SHEEP, .level = 2, .zone = "centre", .at = {4, 0}},
                                         WeaponCase{.type = M_HAY, .zone = "centre", .at = {0, -2}},
                                         WeaponCase{.type = M_HAY, .level = 2, .zone = "centre", .at = {0, -2}}));

using SheepAndHay = WeaponTest;

TEST_F(SheepAndHay, ASheepBlowsUpOnceHoweverManyPartsTouchIt) {
  PlayWithDummyHeldAt({0, 0});
  Sheep& sheep = Template("weapons/dungeon/sheep/sheep").Instantiate({1, 0}).Get<Sheep>();
  RagdollPart& chest = Game::instance().GetRagdoll()->mainBody();
  sheep.HitRagdoll(chest);
  const double once = Hits(M_SHEEP);
  sheep.HitRagdoll(chest);
  EXPECT_GT(once, 0);
  EXPECT_EQ(Hits(M_SHEEP), once);
}

// It goes off as a part comes into it: the parts that already lay against it when it set off do not, until one comes in
// again. Here it is held where it is, in the chest.
TEST_F(SheepAndHay, ASheepGoesOffAsAPartComesIntoIt) {
  PlayWithDummyHeldAt({0, 0});
  RagdollPart& chest = Game::instance().GetRagdoll()->mainBody();
  Object& sheep = Template("weapons/dungeon/sheep/sheep").Instantiate(chest.GetPosition());
  sheep.Get<Body>().SetFrozen(Freeze::all);
  RunSeconds(0.1f);
  sheep.Get<Sheep>().Attack(chest);
  RunSeconds(0.3f);
  EXPECT_EQ(Hits(M_SHEEP), 0);
  Dummy().SetPosition({6, 0});
  RunSeconds(0.1f);
  EXPECT_EQ(Hits(M_SHEEP), 0);
  Dummy().SetPosition(sheep.Position());
  RunSeconds(0.1f);
  EXPECT_GT(Hits(M_SHEEP), 0);
}

// The template's damage where it goes off, falling off with the distance beyond a unit, out to 4.
TEST_F(SheepAndHay, ASheepsBlastDealsItsDamageWhereItGoesOff) {
  const float damage =
      Content::instance().LoadObject("weapons/dungeon/sheep/sheep.yaml").At("Sheep").At("m_damage").Float();
  PlayWithDummyHeldAt({0, 0});
  RagdollPart& chest = Game::instance().GetRagdoll()->mainBody();
  const Vec2 centre = chest.GetPosition();
  double expected = 0;
  for (const Ref<RagdollPart>& part : chest.GetRagdoll().GetPartsOfRagdoll(true)) {
    const float distance = std::max(Distance(part->GetPosition(), centre), 1.f);
    if (distance <= 4) expected += std::ceil(damage / distance);
  }
  Template("weapons/dungeon/sheep/sheep").Instantiate(centre).Get<Sheep>().HitRagdoll(chest);
  EXPECT_EQ(Hits(M_SHEEP), expected);
}

// The flight that counts towards the sheep's card is the way it really went, however it was moved.
TEST_F(SheepAndHay, ASheepCountsTheDistanceItMovedInPlay) {
  PlayWithDummyHeldAt({-6, 0});
  Object& sheep = Template("weapons/dungeon/sheep/sheep").Instantiate({5, 2});
  Attempt flight(198);
  RunSeconds(0.1f);
  const Vec2 from = sheep.Position();
  sheep.Get<Body>().SetVelocity({0, 3});
  RunSeconds(1);
  EXPECT_NEAR(flight.Poll(), Length(sheep.Position() - from), 0.1f);
  EXPECT_GT(flight.Poll(), 1);
}

TEST_F(SheepAndHay, HayHurtsOnlyWhatMoves) {
  const BaseWeapon& hay = Place(M_HAY, "centre", {4, 0});
  PlayWithDummyHeldAt({4, 0});
  RunSeconds(1);
  EXPECT_EQ(hay.ammo(), hay.maxAmmo());
  Game::instance().GetRagdoll()->UnfreezAllPartsPos();
  RunSeconds(1);
  EXPECT_LT(hay.ammo(), hay.maxAmmo());
  EXPECT_GT(Hits(M_HAY), 0);
}

// Spent, it hurts no more, but a part in it still soaks its straw a little more at every physics step.
TEST_F(SheepAndHay, SpentHayStillStainsWithEveryStepThatFindsAPartInside) {
  const BaseWeapon& hay = Place(M_HAY, "centre", {4, 0});
  const BloodStages& stain = hay.Child("hay_anim/stack/blood").Get<BloodStages>();
  PlayWithDummyHeldAt({4, 0.3f});
  Game::instance().GetRagdoll()->UnfreezAllPartsPos();
  for (int frame = 0; frame < 900 && hay.HaveAmmo(); ++frame) {
    if (frame % 6 == 0) Run(frame % 12 ? "move-dummy 4 0.3\npush-dummy 9 -9" : "move-dummy 4 0.3\npush-dummy -9 9");
    RunFrames(1);
  }
  ASSERT_FALSE(hay.HaveAmmo());
  const int stageWhenSpent = stain.stage();
  const double hits = Hits(M_HAY);
  Run("move-dummy 4 0.3\npush-dummy 0 0\nframes 1");
  EXPECT_EQ(stain.stage(), stain.count() - 1) << "spent at stage " << stageWhenSpent;
  RunSeconds(1);
  EXPECT_EQ(Hits(M_HAY), hits);
}

TEST_F(SheepAndHay, TheGargoyleBreathesFireUntilBuildingMode) {
  Hay& hay = Place(M_HAY, "centre", {4, 0}).Get<Hay>();
  Run("play");
  hay.FatalityMode();
  RunSeconds(0.7f);
  EXPECT_TRUE(Object::Find("main_particle_stream"));
  Run("stop");
  EXPECT_FALSE(Object::Find("main_particle_stream"));
  EXPECT_FALSE(hay.audioSource()->IsPlaying());
}

}  // namespace
}  // namespace zorvath
