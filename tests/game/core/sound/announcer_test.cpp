/*
 * Measures whether the announcer's line stands out from a finishing scene by playing the same
 * scene twice through the loopback audio, with the line silent and at full volume, and working out
 * the line's own level from the two.
 */
#include "engine/audio/sound_source.h"
#include "game/fatalities/fatality_manager.h"
#include "game/fatalities/fatality_name.h"
#include "game/fatalities/fatality_scene.h"
#include "support/finishing_scene.h"
#include "support/sound_test.h"

namespace zorvath {
namespace {

class Announcer : public SceneTest {
 protected:
  Announcer() { Audio::instance().OpenLoopback(); }

  static bool HasAnnounced() {
    const Object* scene = FatalityManager::instance().currentFatality();
    return scene && scene->Get<FatalityScene>().HasAnnounced();
  }

  // The level of the scene in the second after the announcer begins, with the line at this volume.
  float LevelOfTheLine(const SceneCase& row, float lineVolume) {
    FatalityName::instance().Get<SoundSource>().SetVolume(lineVolume);
    Kill(row);
    const auto runFrames = [this](int frames) { RunFrames(frames); };
    for (int frame = 0; !HasAnnounced(); ++frame) {
      // Gives up after 20 seconds of game time, so a scene without a line can't hang the test.
      if (frame > 20 * Time::FRAME_RATE) throw Error("the scene never reached its line");
      ListenWhile(runFrames, Time::FRAME);
    }
    const float level = ListenWhile(runFrames, 1).level;
    Run("stop");
    return level;
  }
};

TEST_F(Announcer, IsClearOverTheFinishingScene) {
  Run("place 6 left -9.6 0");
  for (const SceneCase& row : {SceneCase{MINE}, SceneCase{GUN}}) {
    SCOPED_TRACE(EnumName(row.killer));
    const float without = LevelOfTheLine(row, 0);
    const float with = LevelOfTheLine(row, 1);
    // Powers add up, not decibels, so the doubled levels are converted to powers, subtracted and
    // turned back. With -20 and without -23 give about 0.010 - 0.005, a line at -23 dB, which
    // would fail.
    const float line = LinearToDecibel(std::sqrt(DecibelToLinear(2 * with) - DecibelToLinear(2 * without)));
    EXPECT_GT(line, without + 3) << "the scene is at " << without << " dB";
  }
}

}  // namespace
}  // namespace zorvath
