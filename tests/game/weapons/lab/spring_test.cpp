/*
 * Drops the dummy onto springs and fists and reads each drop's damage as the difference in hits
 * before and after it. The direction case needs no play: it compares the launch vector and the
 * drawn arm with the way the pad should face on each surface. The last two cases use up the
 * charges and then drop once more, since an upgraded spring or fist saves its explosion for after
 * the last launch.
 */
#include "game/weapons/lab/spring/spring.h"

#include "game/weapons/lab/mine/mine.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

// Every spring at every level, under the door.
std::vector<WeaponCase> Cases() {
  constexpr Vec2 UNDER_THE_DOOR{0, -4.55f};
  std::vector<WeaponCase> cases{{.type = FIST, .zone = "floor", .at = UNDER_THE_DOOR}};
  // Six types at three levels make 18 cases, and the fist adds one more.
  for (const WeaponType type : {SPRING, SPRING_L, SPRING_R, M_SPRING, M_SPRING_L, M_SPRING_R}) {
    for (const int level : {1, 2, 3})
      cases.push_back({.type = type, .level = level, .zone = "floor", .at = UNDER_THE_DOOR});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Spring, PlacedWeapon, testing::ValuesIn(Cases()));

class SpringTest : public WeaponTest {
 protected:
  // Returns the damage that the spring does.
  double DropDummyOn(const BaseWeapon& spring) {
    const auto type = static_cast<WeaponType>(spring.GetWeaponType());
    const double before = Hits(type);
    // Takes the dummy off the pad first, so that every call brings a fresh landing.
    Run("move-dummy 0 1\npush-dummy 0 0\nseconds 0.6");
    // The height and the downward push suit a spring on the floor; the x follows the spring's
    // centre.
    Run(Format("move-dummy {} -3.6\npush-dummy 0 -2\nseconds 0.25", spring.GetCenterPos().x));
    return Hits(type) - before;
  }
};

TEST_F(SpringTest, LaunchesTheWayThatItsPadFaces) {
  struct Case {
    WeaponType type;
    const char* zone;
    Vec2 at, direction;
  };
  // The direction turns with the surface. SPRING_L points up and left on the floor, (-1, 1); a
  // quarter turn onto the left wall makes it (1, 1), and the half turn to the ceiling (1, -1).
  const Case cases[] = {{SPRING, "floor", {-5, -4.55f}, {0, 1}},  {SPRING_L, "floor", {5, -4.55f}, {-1, 1}},
                        {SPRING_L, "left", {-9.6f, 0}, {1, 1}},   {SPRING_R, "left", {-9.6f, 2}, {1, -1}},
                        {SPRING_L, "right", {9.6f, 0}, {-1, -1}}, {SPRING_R, "right", {9.6f, 2}, {-1, 1}},
                        {SPRING_L, "ceiling", {5, 4}, {1, -1}},   {M_SPRING_R, "ceiling", {-5, 4}, {-1, -1}}};
  for (const auto& [type, zone, at, direction] : cases) {
    const auto& spring = Place(type, zone, at, 3).Get<Spring>();
    EXPECT_LT(Distance(spring.impulseDirection(), Normalized(direction)), 1e-4f) << zone;
    // The visible arm has to agree with the impulse, or the spring would throw another way than it
    // points.
    EXPECT_LT(Distance(spring.Child("stand/art/arm").Matrix().y, Normalized(direction)), 1e-4f) << zone;
  }
}

TEST_F(SpringTest, AnUpgradedOneExplodesOnceAfterItsLastLaunch) {
  const BaseWeapon& spring = Place(SPRING, "floor", {5, -4.55f}, 2);
  Run("play\nframes 2");
  for (int launch = 0; launch < spring.maxAmmo(); ++launch) EXPECT_EQ(DropDummyOn(spring), spring.GetDamage());
  // The charges are gone, so this landing sets off the explosion, weaker than a launch. The
  // landing after it must do nothing.
  const double blast = DropDummyOn(spring);
  EXPECT_GT(blast, 0);
  EXPECT_LT(blast, spring.GetDamage());
  EXPECT_EQ(DropDummyOn(spring), 0);
  Run("seconds 1");
  EXPECT_FALSE(Object::Find("surface_explosion(Clone)"));
}

TEST_F(SpringTest, AnUpgradedFistLeavesAMineThatGoesWithTheStop) {
  BaseWeapon& fist = Place(FIST, "floor", {5, -4.55f}, 2);
  Run("play\nframes 2");
  while (fist.HaveAmmo()) ASSERT_GT(DropDummyOn(fist), 0);
  // With no charges left, this landing brings out the mine, whose damage is counted under its own
  // type.
  DropDummyOn(fist);
  EXPECT_GT(Hits(MINE), 0);
  // The mine hangs below the fist in the object tree, and a stop has to clear it from there.
  Run("stop");
  EXPECT_TRUE(fist.object().GetAllBelow<Mine>().empty());
}

}  // namespace
}  // namespace zorvath
