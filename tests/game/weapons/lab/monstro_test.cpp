/*
 * Follows the creature through its hops, bites, frost and fire, and its end. The placed weapon and
 * the creature are separate objects: the cases move or freeze the creature and read ammo, damage
 * and death from the weapon. Since it jumps about by itself, the bite case carries it to and from
 * the dummy by hand to fix the moment of contact.
 */
#include "game/weapons/lab/monstro/monstro.h"

#include "engine/physics/body.h"
#include "engine/render/drawable.h"
#include "game/core/functions.h"
#include "game/core/game.h"
#include "game/ragdoll/ragdoll.h"
#include "game/weapons/common/fire_and_frost.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Monstro, PlacedWeapon,
    testing::Values(WeaponCase{.type = MONSTRO, .zone = "centre", .at = {5, 0}, .dummy = Vec2{5, -3}, .within = 30},
                    WeaponCase{.type = MONSTRO, .level = 2, .zone = "centre", .at = {-5, 0}, .dummy = Vec2{-5, -3}}));

class MonstroTest : public WeaponTest {
 protected:
  Monstro& PlaceMonstro(int level = 1) { return Place(MONSTRO, "centre", {5, 0}, level).Get<Monstro>(); }
};

TEST_F(MonstroTest, HopsFromWallToWall) {
  const Monstro& monstro = PlaceMonstro();
  PlayWithDummyHeldAt({0, 2.5f});
  // Multiplying by the side lets one comparison serve both walls: 1 asks for x above 8.5, -1 for x
  // below -8.5.
  for (const float side : {1.f, -1.f, 1.f}) RunUntil([&] { return monstro.GetPosition().x * side > 8.5f; }, "a wall");
}

TEST_F(MonstroTest, BitesOnceADelayAndBurstsIntoPoisonWithItsLastBite) {
  Monstro& monstro = PlaceMonstro(2);
  PlayWithDummyHeldAt({0, 0});
  const Ragdoll& dummy = *Game::instance().GetRagdoll();
  for (int bite = 1; bite <= monstro.maxAmmo(); ++bite) {
    // Checked before every bite, so poison can come from the last one alone.
    EXPECT_EQ(dummy.GetPoisonPrc(), 0);
    // Waits out the bite delay away from the dummy, then puts the creature on it. The two frames
    // of contact must yield exactly one bite.
    monstro.creature().SetPosition({-6, 2});
    Run("seconds 0.7");
    monstro.creature().SetPosition({0, 0});
    RunFrames(2);
    EXPECT_EQ(Hits(MONSTRO), static_cast<float>(bite) * monstro.GetDamage());
  }
  EXPECT_TRUE(monstro.isDead());
  EXPECT_GT(dummy.GetPoisonPrc(), 0);
  EXPECT_LT(dummy.GetPoisonPrc(), 1);
  Run("seconds 2.2");
  EXPECT_FALSE(monstro.creature().IsActive());
}

TEST_F(MonstroTest, LiesStillWhileFrozenJumpsAsItThawsAndIsKickedByBlasts) {
  Monstro& monstro = PlaceMonstro();
  const Body& body = monstro.creature().Get<Body>();
  Run("play\nframes 3");
  monstro.creature().Get<FireAndFrost>().Freez();
  // The frost lasts five seconds: at 4.5 s the body is still at rest, and 0.6 s later it has
  // thawed and jumped.
  Run("seconds 4.5");
  EXPECT_LT(Length(body.Velocity()), 0.01f);
  Functions::ExplotionDamageAndImpulse(*Game::instance().GetRagdoll(), monstro.GetPosition() + Vec2(4, 0), 1, 8, 0,
                                       MINE, nullptr);
  // The blast is four units to the right, so the kick goes left. It moves the creature even while
  // frozen, and though the ragdoll is the one passed in.
  EXPECT_NEAR(body.Velocity().x, -2, 0.02f);
  Run("seconds 0.6");
  EXPECT_GT(body.Velocity().y, 4);
}

// Frozen and burning at once, both clocks run twice as fast: the fire is out after 1.5 s, and the 2 s of frost
// then left run alone. The ice melts away in half a second after the thaw.
TEST_F(MonstroTest, FrostAndFireTogetherRunOutTwiceAsFastAndTheIceMeltsAfterTheThaw) {
  Monstro& monstro = PlaceMonstro();
  Run("play\nframes 3");
  FireAndFrost& elements = monstro.creature().Get<FireAndFrost>();
  const Object& ice = monstro.creature().Child("ice");
  elements.Freez();
  elements.Burn();
  // The checks at 1.4 and 1.6 s enclose the end of the fire at 1.5 s. Those at 3.4 and 3.6 s
  // enclose the thaw at 1.5 + 2 = 3.5 s.
  Run("seconds 1.4");
  EXPECT_TRUE(elements.onFire());
  Run("seconds 0.2");
  EXPECT_FALSE(elements.onFire());
  Run("seconds 1.8");
  EXPECT_TRUE(elements.inFreez());
  Run("seconds 0.2");
  EXPECT_FALSE(elements.inFreez());
  ASSERT_TRUE(ice.IsActive());
  // About 0.1 s into the melting the ice is partly faded; another 0.5 s takes it past the end.
  EXPECT_GT(ice.Get<Drawable>().Alpha(), 0.3f);
  EXPECT_LT(ice.Get<Drawable>().Alpha(), 0.9f);
  Run("seconds 0.5");
  EXPECT_FALSE(ice.IsActive());
}

TEST_F(MonstroTest, AHeldOneWaitsToBeReleasedAndIsGoneASecondAfterItsLastBite) {
  PlayWithDummyHeldAt({0, 0});
  // The Ref turns empty when the object is destroyed, which the last check relies on.
  const Ref<Monstro> monstro = Template("weapons/lab/monstro/monstro").Instantiate(Vec2{0, 0}).Get<Monstro>();
  monstro->InitForHandMode(1);
  Run("seconds 0.5");
  // It sits right on the dummy, yet neither moves nor bites until PlayMode releases it.
  EXPECT_EQ(monstro->GetPosition(), Vec2(0, 0));
  EXPECT_EQ(Hits(MONSTRO), 0);
  monstro->PlayMode();
  monstro->ResetAttacOffset();
  Run("until hits.32 > 0 within 0.2\nseconds 1.1");
  EXPECT_FALSE(monstro);
}

}  // namespace
}  // namespace zorvath
