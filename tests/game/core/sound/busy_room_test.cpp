/*
 * Fills the sandbox with guns, listens through the loopback audio and checks loudness, pitch,
 * muffling and the volume sliders on what is actually heard. Each test places the weapons first,
 * then starts the play, then listens while the frames run. Most checks compare two measurements of
 * the same room, so they don't depend on its absolute level.
 */
#include "engine/audio/audio.h"
#include "engine/ui/slider.h"
#include "game/core/game.h"
#include "game/core/sound/sound_manager.h"
#include "support/placed_weapon.h"
#include "support/sound_test.h"

namespace zorvath {
namespace {

// The sandbox full of guns that fire at once, heard through the mixer as the player would hear it.
class BusyRoom : public WeaponTest {
 protected:
  BusyRoom() { Audio::instance().OpenLoopback(); }

  void FillTheRoom() {
    const std::pair<WeaponType, Vec2> walls[] = {
        {MINIGUN, {9.6f, -2}}, {SHOTGUN, {9.6f, 1}},       {CROSSBOW, {-9.6f, 1}}, {FIREGUN, {-9.6f, -2}},
        {GUN, {-9.6f, 3}},     {GRANATOMET, {9.6f, 3.5f}}, {SAWGUN, {-9.6f, -4}},  {ACID, {9.6f, -4}},
    };
    for (const auto& [type, at] : walls) Place(type, at.x < 0 ? "left" : "right", at);
    // Upgraded, they hang from the ceiling.
    for (const auto& [type, x] : {std::pair{SHOTGUN, -4.f}, {MINIGUN, 0.f}, {CROSSBOW, 4.f}}) {
      Place(type, "ceiling", {x, 4}, 2);
    }
  }

  void StartTheFiring() {
    PlayWithDummyHeldAt({0, -1});
    // Lets the firing get going before anything is measured.
    RunSeconds(1);
  }

  // Also counts the clips that began meanwhile.
  Hearing Listen(float seconds, int* started = nullptr) {
    // ClipsStarted is a running total, so the clips of this stretch are the difference.
    const int before = Audio::instance().ClipsStarted();
    const Hearing heard = ListenWhile([this](int frames) { RunFrames(frames); }, seconds);
    if (started) *started = Audio::instance().ClipsStarted() - before;
    return heard;
  }

  static Slider& OptionsSlider(std::string_view row) {
    return Object::Named("Canvas").Child(Format("doors/options/panel/{}", row)).Get<Slider>();
  }
};

TEST_F(BusyRoom, IsLoudWithoutClipping) {
  FillTheRoom();
  StartTheFiring();
  for (int second = 0; second < 6; ++second) {
    int started = 0;
    const Hearing heard = Listen(1, &started);
    EXPECT_GT(started, 8) << "in second " << second;
    EXPECT_GT(heard.level, -30) << "in second " << second;
    EXPECT_LT(heard.peak, -0.3f) << "in second " << second;
  }
}

TEST_F(BusyRoom, SlowMotionLowersThePitchOfTheWholeRoom) {
  FillTheRoom();
  StartTheFiring();
  const float normal = Listen(3).brightness;
  Game::instance().SetSpeed(0.25f);
  // Heard but not used: it lets the change of speed pass before the next measurement.
  Listen(0.5f);
  EXPECT_LT(Listen(3).brightness / normal, 0.55f);
  Game::instance().SetSpeed(1);
  Listen(0.5f);
  EXPECT_GT(Listen(3).brightness / normal, 0.8f);
}

TEST_F(BusyRoom, WaterMufflesItWhileTheHeadIsUnder) {
  FillTheRoom();
  Place(WATER_POOL, "centre", {0, -2.2f});
  StartTheFiring();
  // First the head is held above the pool for the clear sound, then lowered into it, so that the
  // water is the difference between the two.
  Run("move-dummy 0 5\nframes 3");
  const float clear = Listen(3).brightness;
  Run("move-dummy 0 -2\nframes 3");
  ASSERT_TRUE(Audio::instance().mixer().underwater);
  Listen(0.3f);
  EXPECT_LT(Listen(3).brightness / clear, 0.5f);
}

TEST_F(BusyRoom, EachSliderTurnsDownItsOwnSoundsAndIsRememberedAfterARestart) {
  FillTheRoom();
  // Starts and stops a play of its own, so that each setting is measured over the same stretch of
  // firing.
  const auto hear = [this] {
    StartTheFiring();
    const Hearing heard = Listen(3);
    Run("stop");
    return heard.level;
  };
  // The options of the main menu, as the player sets them.
  const auto setSliders = [this](float main, float music, float effects) {
    Run("menu\nclick option\nseconds 0.5");
    OptionsSlider("general_row/allSound").SetValue(main);
    OptionsSlider("music_row/music").SetValue(music);
    OptionsSlider("sounds_row/effects").SetValue(effects);
    Run("click options/panel/close\nseconds 0.5\nmode 2");
  };
  // The sliders hold linear values while the limits are in decibels. At -80 dB a slider stands at
  // 0.0001, which is as good as silent.
  const float musicTop = SoundManager::DecibelToLinear(SoundManager::MAX_MUSIC_VOLUME);
  const float effectsTop = SoundManager::DecibelToLinear(SoundManager::MAX_SOUND_VOLUME);
  const float quiet = SoundManager::DecibelToLinear(-80);

  const float everything = hear();

  setSliders(1, quiet, effectsTop);
  const float effectsOnly = hear();
  setSliders(1, musicTop, quiet);
  const float musicOnly = hear();

  EXPECT_LT(musicOnly, effectsOnly - 6) << "the room is louder than its music";
  EXPECT_LT(effectsOnly, everything);
  // Only the interface is left, such as the door that lets the dummy in.
  setSliders(1, quiet, quiet);
  EXPECT_LT(hear(), -50);

  setSliders(0.1f, musicTop, effectsTop);
  // A main slider at 0.1 is 20 dB down, and lowers music and effects alike.
  EXPECT_NEAR(hear(), everything - 20, 2);

  setSliders(0.1f, quiet, effectsTop / 2);
  Restart();
  // The fixture opened the loopback for the game before the restart, so it has to be opened again.
  Audio::instance().OpenLoopback();
  Run("skip-tutorials\nmode 2");
  EXPECT_FLOAT_EQ(SoundManager::mainVolume(), -20);
  EXPECT_FLOAT_EQ(SoundManager::musicVolume(), -80);
  EXPECT_NEAR(SoundManager::sfxVolume(), SoundManager::MAX_SOUND_VOLUME - 6, 0.1f);
  // The room is remembered too.
  EXPECT_NEAR(hear(), effectsOnly - 26, 2);
}

}  // namespace
}  // namespace zorvath
