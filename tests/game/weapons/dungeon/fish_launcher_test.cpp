/*
 * Takes a fish through its stages: it bites and holds the dummy, releases it, arms, and ends in a
 * blast. Feed() brings a test to the holding stage, and from there the tests wait for later stages
 * or step in by hand. The launcher is placed while the fixture is built, so it stands in the grid
 * before a test starts play.
 */
#include "engine/physics/collider.h"
#include "game/grid/placement_grid.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/dungeon/fish/fish_collider.h"
#include "game/weapons/dungeon/fish/fish_generator.h"
#include "game/weapons/environment/teleport/teleportable.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

INSTANTIATE_TEST_SUITE_P(
    FishLauncher, PlacedWeapon,
    testing::Values(WeaponCase{.type = M_FISH, .zone = "centre", .at = {-4, -2}, .dummy = Vec2(-4, 1)},
                    WeaponCase{.type = M_FISH, .level = 2, .zone = "centre", .at = {4, -2}, .dummy = Vec2(4, 1)}));

class FishLauncherTest : public WeaponTest {
 protected:
  using enum mFishCollider::Stage;

  // Takes the dummy to the fish half a second after it appears and waits for the bite. The caller
  // gets its own Ref, which tests false once the fish is gone; that is how the tests see the
  // blast.
  Ref<mFishCollider> Feed() {
    RunUntil([&] { return m_launcher.currentFish() != nullptr; }, "a fish");
    const Ref<mFishCollider> fish = m_launcher.currentFish();
    RunSeconds(0.5f);
    Dummy().SetPosition(fish->Position());
    RunUntil([&] { return fish->stage() == holding; }, "the bite");
    return fish;
  }

  mFishGenerator& m_launcher = Place(M_FISH, "centre", {-5, 0}).Get<mFishGenerator>();
};

TEST_F(FishLauncherTest, AFishCarriesTheDummyLetsGoAndExplodesOnce) {
  Run("play");
  const Ref<mFishCollider> fish = Feed();
  EXPECT_EQ(Dummy().m_flyingFishCarrying, 1);
  RunUntil([&] { return fish->stage() == released; }, "the fish to let go");
  EXPECT_GT(Dummy().GetPos().x, 0);
  EXPECT_EQ(Dummy().m_flyingFishCarrying, 0);
  EXPECT_FALSE(Dummy().m_fish);

  // Away from the fish, the dummy does not set it off before the hits so far are read.
  Dummy().SetPosition({-8, -2});
  RunUntil([&] { return fish->stage() == armed; }, "the fuse");
  const double before = Hits(M_FISH);
  Dummy().SetPosition({3, 0});
  fish->object().SetPosition({3, 0});
  RunUntil([&] { return !fish; }, "the blast");
  // More than 600 in all, yet no more than 100 for every part of the body: from 40, the total must
  // end above 640.
  EXPECT_GT(Hits(M_FISH), before + 600);
  EXPECT_LE(Hits(M_FISH), before + BODY_PART_COUNT * 100);
  EXPECT_LT(Distance(m_launcher.lastPosDealDamage(), {3, 0}), 1);
}

TEST_F(FishLauncherTest, AnArmedFishExplodesAtANewTouchOfALivePartNotAtOneThatGoesOn) {
  Run("play");
  const Ref<mFishCollider> fish = Feed();
  RunUntil([&] { return fish->stage() == released; }, "the fish to let go");
  Dummy().SetPosition({-8, -2});
  RunUntil([&] { return fish->stage() == armed; }, "the fuse");
  RagdollPart& chest = Dummy().mainBody();
  const Contact touch{fish->Get<Collider>(), chest.Get<Collider>(), fish->Position(), {0, 1}, {}};
  // The same contact goes to both handlers by hand. The frame after each call gives the fish time
  // to vanish.
  fish->OnContactStay(touch);
  Run("frames 1");
  ASSERT_TRUE(fish) << "a touch that goes on";
  fish->OnContactBegin(touch);
  Run("frames 1");
  EXPECT_FALSE(fish);
}

TEST_F(FishLauncherTest, ATeleportOnlyPausesAFishThatHoldsTheDummy) {
  Run("play");
  const Ref<mFishCollider> fish = Feed();
  const Passage passage{m_launcher.object(), m_launcher.object(), {8, 3}, {-1, 0}};
  EXPECT_FALSE(fish->Get<Teleportable>().Pass(passage));
  RunSeconds(2.8f);
  EXPECT_EQ(fish->stage(), holding);
  RunUntil([&] { return fish->stage() == released; }, "the fish to let go");
  EXPECT_TRUE(fish->Get<Teleportable>().Pass(passage));
}

TEST_F(FishLauncherTest, BringsUpAsManyFishAsItHasAmmunition) {
  Run("play");
  for (int i = 0; i < m_launcher.maxAmmo(); ++i) Feed();
  RunSeconds(3);
  EXPECT_FALSE(m_launcher.currentFish());
}

TEST_F(FishLauncherTest, AFishThatIsNoBombFadesAway) {
  Run("play");
  m_launcher.currentFish()->Init(m_launcher, false);
  const Ref<mFishCollider> fish = Feed();
  RunUntil([&] { return !fish || fish->stage() == armed; }, "its end");
  EXPECT_FALSE(fish);
}

TEST_F(FishLauncherTest, AButtonsTurnsReachTheFirstFish) {
  Run("place 66 centre 5 0 3");
  // The fixture's launcher is in the grid too, so back() picks the one just placed. Its three
  // turns of 90 degrees make 270, which points Right() straight down: sin 270 is -1.
  const auto launcher = PlacementGrid::instance().WeaponsOf<mFishGenerator>().back();
  EXPECT_EQ(launcher->rotationSpeed(), 270);
  EXPECT_NEAR(launcher->currentFish()->object().Right().y, -1, 1e-4f);
}

}  // namespace
}  // namespace zorvath
