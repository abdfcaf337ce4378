// The armory's Tesla coil: what its zone holds is struck, for one price.

#include "armory_test.h"
#include "engine/physics/body.h"
#include "game/grid/weapon_type.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/lab/lightning/lighting.h"

namespace zorvath {
namespace {

class HeldTesla : public HeldWeaponTest {
 protected:
  HeldTesla() : HeldWeaponTest("TESLA", 1) {}

  static HM_BaseWeapon& Coil() { return *All(HM_WeaponType::TESLA).back(); }
  static std::size_t Bolts() { return Coil().object().GetAllBelow<Lighting>().size(); }
};

// A part cut off in its zone takes no damage, but is pushed away and struck like the rest.
TEST_F(HeldTesla, ADeadPartInTheZoneIsPushedAndStruckButNotHurt) {
  RagdollPart& arm = *Dummy().GetPartByType(T_ARM_L_1);
  const Vec2 finger = Dummy().GetPos() + Vec2{-3.5f, 0};
  Run(Format("touch 1 down {} {}\nseconds 1", finger.x, finger.y));
  arm.SetDead(GUN, false);
  arm.object().SetPosition(Dummy().GetPos() + Vec2{-1, 0.5f});
  arm.rigidbody().SetGravityScale(0);
  arm.rigidbody().Stop();
  Run("frames 3");
  ASSERT_EQ(Bolts(), 0u);
  const float health = arm.GetCurrHealth();
  const double before = Number(Format("hits.{}", static_cast<int>(LIGHTNING)));
  Run("touch 2 down 5 0");
  for (int frame = 0; frame < 30 && Bolts() == 0; ++frame) Run("frames 1");
  Run(Format("touch 2 up 5 0\ntouch 1 up {} {}", finger.x, finger.y));
  ASSERT_GT(Bolts(), 0u);
  const Vec2 away = Normalized(arm.GetPosition() - Coil().Position());
  EXPECT_GT(Dot(arm.rigidbody().Velocity(), away), 1);
  EXPECT_GT(Number(Format("hits.{}", static_cast<int>(LIGHTNING))), before);
  EXPECT_EQ(arm.GetCurrHealth(), health);
}

}  // namespace
}  // namespace zorvath
