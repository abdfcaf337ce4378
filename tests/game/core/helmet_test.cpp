#include "game/core/game.h"
#include "game/core/game_save.h"
#include "game/gui/skins/helmet_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "support/play_test.h"

namespace zorvath {
namespace {

class Helmets : public PlayTest {
 protected:
  Helmets() {
    Run("skip-tutorials");
    Run("mode 2");
  }
};

TEST_F(Helmets, AStoredHelmetIsWornOnlyIfItExists) {
  const HelmetManager& helmets = HelmetManager::instance();
  for (const auto& [stored, worn] : {std::pair{2, 2}, {-1, 0}, {helmets.HelmetsCount(), 0}}) {
    GameSave::SetCurrentHat(stored);
    EXPECT_EQ(helmets.currentHelmet(), worn);
  }
}

TEST_F(Helmets, OnlyHarmToTheHeadKnocksItOff) {
  RagdollPart& head = *Game::instance().GetRagdoll()->GetPartByType(T_HEAD);
  head.damageLevelChanged.Fire(0);
  RunFrames(2);
  EXPECT_TRUE(head.object().FindChild("helmet/staticHelmet"));
  head.damageLevelChanged.Fire(1);
  RunFrames(2);
  EXPECT_FALSE(head.object().FindChild("helmet/staticHelmet"));
}

}  // namespace
}  // namespace zorvath
