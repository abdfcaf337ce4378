/*
 * Checks that a bullet ignores teleports at 0.25 seconds and no longer does at 0.4, first after
 * its launch and then after SetIgnoreTeleport(true) starts the wait again.
 */
#include "game/weapons/common/bullet_stat.h"

#include "support/engine_test.h"

namespace zorvath {
namespace {

using BulletStatTest = EngineTest;

TEST_F(BulletStatTest, TeleportsLeaveItAloneForAMomentAfterItsLaunchAndAfterEachPassage) {
  auto& bullet = Spawn("BulletStat: {m_type: ROCKET}").Get<BulletStat>();
  for (int passage = 0; passage < 2; ++passage) {
    RunSeconds(0.25f);
    EXPECT_TRUE(bullet.GetIgnoreTeleport());
    RunSeconds(0.15f);
    EXPECT_FALSE(bullet.GetIgnoreTeleport());
    bullet.SetIgnoreTeleport(true);
  }
}

}  // namespace
}  // namespace zorvath
