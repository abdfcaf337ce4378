#include "game/weapons/dungeon/guillotine/guillotine.h"

#include "game/core/game.h"
#include "game/ragdoll/camera/mask_manager.h"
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

TEST_F(GuillotineTest, CutsAPartOnceForEachTimeItComesUnderAndStaysDownWhenEmpty) {
  EXPECT_EQ(MaskManager::needMask(), 1);
  HoldDummyInFrame();
  WaitFor(Guillotine::Blade::down);
  const double firstDrop = Hits(GUILLOTINE);
  EXPECT_GE(firstDrop, 2 * m_guillotine.GetDamage());
  EXPECT_EQ(m_guillotine.ammo(), m_guillotine.maxAmmo() - 1);
  const auto& blood = m_guillotine.Child("rail/blade/art/blood").Get<BloodStages>();
  const auto& stocks = m_guillotine.Child("frame/stocks/blood").Get<BloodStages>();
  EXPECT_EQ(blood.stage(), 0);

  // The shins stay under the blade: the next drop misses them and costs nothing.
  WaitFor(Guillotine::Blade::rising);
  WaitFor(Guillotine::Blade::down);
  EXPECT_EQ(Hits(GUILLOTINE), firstDrop);
  EXPECT_EQ(m_guillotine.ammo(), m_guillotine.maxAmmo() - 1);

  // Each stain shows a stage a cut, and is gone once the cuts outnumber its stages. The dummy is lifted clear and let
  // down again while the blade rises, so that every drop finds it newly come in.
  Ragdoll& dummy = *Game::instance().GetRagdoll();
  for (int cut = 2; m_guillotine.HaveAmmo(); ++cut) {
    WaitFor(Guillotine::Blade::rising);
    dummy.SetPosition({m_guillotine.GetCenterPos().x, 6});
    RunFrames(2);
    dummy.SetPosition({m_guillotine.GetCenterPos().x, -2.1f});
    WaitFor(Guillotine::Blade::down);
    EXPECT_EQ(m_guillotine.ammo(), m_guillotine.maxAmmo() - cut);
    EXPECT_EQ(blood.stage(), cut <= blood.count() ? cut - 1 : BloodStages::CLEAN) << cut;
    EXPECT_EQ(stocks.stage(), cut <= stocks.count() ? cut - 1 : BloodStages::CLEAN) << cut;
  }
  RunSeconds(1);
  EXPECT_EQ(m_guillotine.bladeState(), Guillotine::Blade::down);
  Run("stop");
  EXPECT_EQ(m_guillotine.bladeState(), Guillotine::Blade::up);
  EXPECT_EQ(blood.stage(), BloodStages::CLEAN);
}

TEST_F(GuillotineTest, PartsThatDieUnderTheFallingBladeAreStillCutAndEveryDropRenewsTheMask) {
  HoldDummyInFrame();
  WaitFor(Guillotine::Blade::dropping);
  for (const Ref<RagdollPart>& part : Game::instance().GetRagdoll()->GetPartsOfRagdoll(false)) {
    if (part->GetPartType() >= T_LEG_L_0) part->SetDead(GUN, false);
  }
  const int masks = MaskManager::instance().generations();
  WaitFor(Guillotine::Blade::down);
  RunFrames(1);
  EXPECT_EQ(m_guillotine.ammo(), m_guillotine.maxAmmo() - 1);
  EXPECT_EQ(m_guillotine.Child("rail/blade/art/blood").Get<BloodStages>().stage(), 0);
  EXPECT_GT(MaskManager::instance().generations(), masks);
}

// At 0.6 a frame is one physics step. The rest counts from the step that lands, and the rise stops on the first step
// past the top. The template's attack delay is 1.5 s: the rest ends on the step that passes 0.3 s (the sixteenth:
// fifteen fall just short, as they round), and the top is reached in 75 steps.
TEST_F(GuillotineTest, TheBladeRestsAFifthOfTheAttackDelayAndRisesOverIt) {
  HoldDummyInFrame();
  Game::instance().SetSpeed(0.6f);
  WaitFor(Guillotine::Blade::down);
  int rest = 0, rise = 0;
  for (; m_guillotine.bladeState() == Guillotine::Blade::down; ++rest) RunFrames(1);
  for (; m_guillotine.bladeState() == Guillotine::Blade::rising; ++rise) RunFrames(1);
  EXPECT_EQ(rest, 15);
  EXPECT_EQ(rise, 76);
}

}  // namespace
}  // namespace zorvath
