/*
 * Drives the running game through text commands and checks which helmet the dummy wears, what
 * knocks it off, and how the loose piece and the banner end. HelmetManager's single instance is
 * the shared state: the chosen helmet, the last piece knocked off and the banner are read from it,
 * while the worn helmet is looked up under the dummy's head. Changes are followed by a few frames
 * before the scene is inspected.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/core/game.h"
#include "game/core/game_save.h"
#include "game/gui/skins/helmet_manager.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "support/play_test.h"

namespace zorvath {
namespace {

// The constructor runs anew for each test, so each one starts from a fresh entry into mode 2.
class Helmets : public PlayTest {
 protected:
  Helmets() {
    Run("skip-tutorials");
    Run("mode 2");
  }
};

TEST_F(Helmets, AStoredHelmetIsWornOnlyIfItExists) {
  const HelmetManager& helmets = HelmetManager::instance();
  // The helmet count is the first index past the end, so with -1 both sides of the valid range are
  // covered.
  for (const auto& [stored, worn] : {std::pair{2, 2}, {-1, 0}, {helmets.HelmetsCount(), 0}}) {
    GameSave::SetCurrentHat(stored);
    EXPECT_EQ(helmets.currentHelmet(), worn);
  }
}

TEST_F(Helmets, OnlyHarmToTheHeadKnocksItOff) {
  RagdollPart& head = *Game::instance().GetRagdoll()->GetPartByType(T_HEAD);
  // The signal is fired by hand, so no blow or physics is involved: level 0 leaves the helmet on
  // and level 1 takes it off.
  head.damageLevelChanged.Fire(0);
  RunFrames(2);
  EXPECT_TRUE(head.object().FindChild("helmet/staticHelmet"));
  head.damageLevelChanged.Fire(1);
  RunFrames(2);
  EXPECT_FALSE(head.object().FindChild("helmet/staticHelmet"));
}

TEST_F(Helmets, EachIsWornUntilTheHeadIsHurtAndThenFadesAway) {
  HelmetManager& helmets = HelmetManager::instance();
  for (int id = 0; id < helmets.HelmetsCount(); ++id) {
    helmets.SetHelmet(id);
    Run("play");
    // A stop replaces the dummy, so the head has to be looked up again in every round.
    RagdollPart& head = *Game::instance().GetRagdoll()->GetPartByType(T_HEAD);
    EXPECT_EQ(head.object().Child("helmet/staticHelmet").Get<Sprite>().GetImage(), helmets.GetHelmetImg(id));
    Run("hit 1 300 11\nframes 2");
    ASSERT_TRUE(helmets.lastPiece()) << id;
    EXPECT_EQ(helmets.lastPiece()->GetImage(), helmets.GetHelmetImg(id));
    // Still opaque at 1.9 seconds and gone after another 1.1, so the wait and the whole fade fit
    // into about 3 seconds.
    Run("seconds 1.9");
    EXPECT_EQ(helmets.lastPiece()->Alpha(), 1) << "it waits before it fades";
    // It comes to rest on the floor, where its fade can be seen.
    const Vec2 rest = helmets.lastPiece()->object().Position();
    EXPECT_TRUE(Game::IsInGameArea(rest)) << rest.x << " " << rest.y;
    EXPECT_NEAR(rest.y, Game::CENTER_AREA.min.y, 0.1f);
    Run("seconds 1.1");
    EXPECT_FALSE(helmets.lastPiece()) << id;
    Run("stop");
  }
}

TEST_F(Helmets, AStopBeforeTheFadeLeavesThePieceWhole) {
  Run("play\nhit 1 300 11\nframes 2\nstop\nseconds 3");
  const Sprite* piece = HelmetManager::instance().lastPiece();
  // The piece may be gone by now; what must not be left is one that is partly faded.
  EXPECT_TRUE(!piece || piece->Alpha() == 1);
}

// The scene's view draws the dummy's layers and its own, and the piece is the dummy's.
TEST_F(Helmets, APieceKnockedOffByTheKillTumblesOnInTheFinishingScene) {
  Run("play\nframes 2\nmove-dummy 0 0\nkill 0\nframes 2");
  ASSERT_NE(Number("fatality"), -1);
  const Sprite* piece = HelmetManager::instance().lastPiece();
  ASSERT_TRUE(piece);
  EXPECT_TRUE(Camera::Main().Layers().Contains(piece->object().GetLayer())) << piece->object().GetLayer().Name();
  Run("stop");
}

TEST_F(Helmets, TheBannerShowsTheHelmetForAMomentAndGoesWithAStop) {
  HelmetManager& helmets = HelmetManager::instance();
  helmets.ShowOpenHelmet(3);
  Run("frames 2");
  ASSERT_TRUE(helmets.IsAnnouncing());
  EXPECT_EQ(Object::Named("open_helmet/banner/icon").Get<Image>().GetImage(), helmets.GetHelmetImg(3));
  Run("seconds 2.1");
  EXPECT_FALSE(helmets.IsAnnouncing());
  EXPECT_FALSE(Object::Find("open_helmet"));

  // This stop comes long before the banner's own time is up, so only the stop can have removed it.
  helmets.ShowOpenHelmet(1);
  Run("play\nstop\nframes 2");
  EXPECT_FALSE(helmets.IsAnnouncing());
  EXPECT_FALSE(Object::Find("open_helmet"));
}

}  // namespace
}  // namespace zorvath
