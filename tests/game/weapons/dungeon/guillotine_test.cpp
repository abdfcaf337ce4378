#include "game/weapons/dungeon/guillotine/guillotine.h"

#include "game/core/game.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/blood_stages.h"
#include "support/placed_weapon.h"

namespace zorvath {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Guillotine, PlacedWeapon,
    testing::Values(WeaponCase{.type = GUILLOTINE, .zone = "floor", .at = {5, -4.5f}, .dummy = Vec2(5, -2)},
                    WeaponCase{
                        .type = GUILLOTINE, .level = 2, .zone = "right", .at = {9.6f, 0}, .dummy = Vec2(8.7f, 0)}));

class GuillotineTest : public WeaponTest {
 protected:
  void WaitFor(Guillotine::Blade state) {
    RunUntil([&] { return m_guillotine.bladeState() == state; }, "the blade");
  }
  // Only the shins reach under the blade.
  void HoldDummyInFrame() { PlayWithDummyHeldAt({m_guillotine.GetCenterPos().x, -2.1f}); }

  Guillotine& m_guillotine = Place(GUILLOTINE, "floor", {5, -4.5f}).Get<Guillotine>();
};

TEST_F(GuillotineTest, CutsWhatStaysUnderItAtEveryDropAndStaysDownWhenEmpty) {
  HoldDummyInFrame();
  WaitFor(Guillotine::Blade::down);
  const double firstDrop = Hits(GUILLOTINE);
  EXPECT_GE(firstDrop, 2 * m_guillotine.GetDamage());
  EXPECT_EQ(m_guillotine.ammo(), m_guillotine.maxAmmo() - 1);
  const auto& blood = m_guillotine.Child("rail/blade/art/blood").Get<BloodStages>();
  EXPECT_EQ(blood.stage(), 0);

  WaitFor(Guillotine::Blade::rising);
  WaitFor(Guillotine::Blade::down);
  EXPECT_EQ(Hits(GUILLOTINE), 2 * firstDrop);

  Game::instance().GetRagdoll()->SetPosition({m_guillotine.GetCenterPos().x, -3.7f});
  RunUntil([&] { return !m_guillotine.HaveAmmo(); }, "the last drop");
  RunSeconds(1);
  EXPECT_EQ(m_guillotine.bladeState(), Guillotine::Blade::down);
  Run("stop");
  EXPECT_EQ(m_guillotine.bladeState(), Guillotine::Blade::up);
  EXPECT_EQ(blood.stage(), BloodStages::CLEAN);
}

TEST_F(GuillotineTest, ADropOnDeadPartsIsFree) {
  HoldDummyInFrame();
  WaitFor(Guillotine::Blade::dropping);
  for (const Ref<RagdollPart>& part : Game::instance().GetRagdoll()->GetPartsOfRagdoll(false)) {
    if (part->GetPartType() >= T_LEG_L_0) part->SetDead(GUN, false);
  }
  WaitFor(Guillotine::Blade::rising);
  EXPECT_EQ(Hits(GUILLOTINE), 0);
  EXPECT_EQ(m_guillotine.ammo(), m_guillotine.maxAmmo());
}

}  // namespace
}  // namespace zorvath
