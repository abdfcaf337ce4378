#include <gmock/gmock.h>

#include "game/grid/building_test.h"

namespace zorvath {
namespace {

using WeaponCycle = BuildingTest;

// An empty weapon turns its barrel back by at most 3 degrees a step; the step that brings it home is a turn like the
// others, and it only asks for its doors at the next.
TEST_F(WeaponCycle, AnEmptyWeaponTurnsHomeAndHidesAtTheNextStep) {
  Content::instance().Define("test/turner.yaml",
                             "extends: grid/element\nBaseWeapon: {m_maxAmmo: 0, m_weaponObj: barrel}\n"
                             "children:\n  barrel: {}\n  radius_renderer: {}");
  WeaponRow row = WeaponTable::Row(AXE);
  row.prefab = Template("test/turner");
  WeaponTable::Replace(AXE, row);
  Run("place 9 centre 5 0");
  BaseWeapon& weapon = grid().FindWeapon(AXE)->weapon();
  Object& barrel = *weapon.object().FindChild("barrel");

  weapon.PlayMode();
  weapon.ChangeState(BaseWeapon::S_HIDE);
  barrel.SetAngle(10);
  std::vector<float> angles;
  while (weapon.GetState() == BaseWeapon::S_HIDE && angles.size() < 10) {
    weapon.PhysicsStep();
    angles.push_back(barrel.Angle());
  }
  EXPECT_THAT(angles, testing::Pointwise(testing::FloatNear(1e-4f), {7.f, 4.f, 1.f, 0.f, 0.f}));
  EXPECT_EQ(weapon.GetState(), BaseWeapon::S_HIDEN);
}

}  // namespace
}  // namespace zorvath
