/*
 * Plays the finishing scene of each row and checks that it reaches its voice line, cleans up,
 * shows its pictures and runs without a weapon. The row supplies the script lines, so the checks
 * are the same for every scene. Kill starts a play and ends the dummy, so a test has to stop that
 * play before it calls Kill again.
 */
#include "support/finishing_scene.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "game/fatalities/fatality_manager.h"

namespace zorvath {
namespace {

// Left, centre, right, high and low.
constexpr Vec2 TRUNK_PLACES[] = {{-8.4f, -1}, {0, 0}, {8.4f, -1}, {-3, 2.9f}, {4, -3}};

}  // namespace

void PrintTo(const SceneCase& row, std::ostream* out) { *out << EnumName(row.killer); }

void SceneTest::Kill(const SceneCase& row, Vec2 trunk) {
  Run("play\nframes 2");
  Run(row.beforeKill);
  Run(Format("move-dummy {} {}\npush-dummy 0 0\nkill {}", trunk.x, trunk.y, static_cast<int>(row.killer)));
  ASSERT_TRUE(FatalityManager::instance().currentFatality());
}

TEST_P(FinishingScene, ReachesItsVoiceLineWhereverTheTrunkLies) {
  Run(GetParam().build);
  for (const Vec2 trunk : TRUNK_PLACES) {
    SCOPED_TRACE(Format("with the trunk at {}, {}", trunk.x, trunk.y));
    Kill(GetParam(), trunk);
    ASSERT_NO_THROW(
        Run(GetParam().input + Format("\nuntil announced == true within {}\nseconds 2\nstop", GetParam().within)));
  }
}

TEST_P(FinishingScene, LeavesNothingBehindWheneverItIsStopped) {
  Run(GetParam().build);
  const Rect view = Camera::Main().View();
  const LayerMask seen = Camera::Main().Layers();
  // Counted with the room built but before a play, as the figure that each stop has to come back
  // to.
  const double bodies = Number("bodies");

  // At 0 the stop falls in the scene's first frame, which is where Kill returns.
  for (const float seconds : {0.f, 0.4f, 1.3f, 2.6f, 5.f}) {
    SCOPED_TRACE(Format("stopped after {} s", seconds));
    Kill(GetParam());
    Run(Format("seconds {}\nstop\nexpect speed == 1\nexpect fatality == -1\nexpect gravity.y == -9.8", seconds));
    EXPECT_TRUE(FatalityManager::instance().object().Children().empty());
    EXPECT_EQ(Number("bodies"), bodies);
    EXPECT_EQ(Camera::Main().Layers(), seen);
    EXPECT_LT(Distance(Camera::Main().View().min, view.min), 0.01f);
    EXPECT_TRUE(Physics::LayersCollide("ragdoll", "weapon"));
    EXPECT_TRUE(Physics::LayersCollide("ragdoll", "walls"));
  }
}

// The scene's own pictures, its props and its title, are on layers that the view draws while it runs.
TEST_P(FinishingScene, ShowsEveryPictureOfItsOwn) {
  Run(GetParam().build);
  Kill(GetParam());
  const Object& scenes = FatalityManager::instance().object();
  // The waits add up, as nothing stops the play between them: the looks fall at 0.3, 1.3 and 3.8
  // seconds.
  for (const float seconds : {0.3f, 1.f, 2.5f}) {
    Run(Format("seconds {}", seconds));
    const LayerMask seen = Camera::Main().Layers();
    for (const Drawable* drawn : Drawable::Live()) {
      if (!drawn->object().IsUnder(scenes)) continue;
      EXPECT_TRUE(seen.Contains(drawn->object().GetLayer()))
          << drawn->object().Path() << " on " << drawn->object().GetLayer().Name() << " after " << seconds << " s more";
    }
  }
  Run("stop");
}

TEST_P(FinishingScene, NeedsNoWeaponInTheRoom) {
  // Only the killer is set, so there are no build, kill or input lines; the eight seconds must
  // simply pass without an error.
  Kill({GetParam().killer});
  Run("seconds 8\nstop");
}

}  // namespace zorvath
