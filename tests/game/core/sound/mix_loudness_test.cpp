/*
 * Measures loudness and peaks, first of synthetic tones and then of what the game itself plays.
 * The tone tests check MeasureLoudness and the limiter on their own, since the later ones rely on
 * both. The Mix fixture starts recording before a script runs, the script drives the game, and
 * Heard measures everything recorded up to that moment. Volumes go in as linear factors, while
 * results come out in LUFS and decibels.
 */
#include <cmath>
#include <numbers>

#include "engine/audio/audio.h"
#include "engine/audio/limiter.h"
#include "game/core/sound/sound_manager.h"
#include "play/mix.h"
#include "support/play_test.h"
#include "support/process.h"

namespace zorvath {
namespace {

// Builds interleaved stereo with the same sample on both sides, so frame i sits at 2i and 2i + 1.
// The decibels give the crest of the wave, not its RMS level, and the phase is in radians.
std::vector<float> Sine(float hertz, float decibels, float seconds, float phase = 0) {
  constexpr int RATE = MixRecording::SAMPLE_RATE;
  std::vector<float> stereo;
  for (int i = 0; i < static_cast<int>(seconds * RATE); ++i) {
    const auto value =
        static_cast<float>(DecibelToLinear(decibels) * std::sin(2 * std::numbers::pi * hertz * i / RATE + phase));
    stereo.push_back(value);
    stereo.push_back(value);
  }
  return stereo;
}

TEST(LoudnessMeter, ReadsTheReferenceTonesOfTheStandard) {
  // A 1 kHz tone at -23 dBFS on both sides is -23 LUFS.
  EXPECT_NEAR(MeasureLoudness(Sine(1000, -23, 20)).integrated, -23, 0.1f);
  // The gate leaves silence out, however long.
  std::vector<float> withSilence = Sine(1000, -23, 10);
  // Ten seconds of tone and then twenty of zeros: an ungated mean would read 10 log10(3), about
  // 4.8 dB, too low.
  withSilence.resize(withSilence.size() * 3);
  EXPECT_NEAR(MeasureLoudness(withSilence).integrated, -23, 0.1f);
  EXPECT_LE(MeasureLoudness(std::vector<float>(96000)).integrated, -70);
  // At a quarter of the rate and 45 degrees, every sample misses the crest by 3 dB.
  const Loudness between = MeasureLoudness(Sine(12000, -6, 1, std::numbers::pi / 4));
  // The sine of 45 degrees is 0.707, or -3 dB, so a crest of -6 is sampled at -9 and only the true
  // peak finds it again.
  EXPECT_NEAR(between.samplePeak, -9, 0.1f);
  EXPECT_NEAR(between.truePeak, -6, 0.3f);
}

TEST(MasterLimiter, HoldsPeaksUnderItsCeilingAndLeavesQuietSoundAlone) {
  constexpr int RATE = MixRecording::SAMPLE_RATE;
  const auto lookahead = static_cast<std::size_t>(Limiter::LOOKAHEAD_SECONDS * RATE);
  // At -12 the burst is as loud as the tones around it, while at 6 its crests reach about 2.0,
  // past full scale, and must be brought down.
  for (const float decibels : {-12.f, 6.f}) {
    SCOPED_TRACE(decibels);
    // A burst of a loud tone between quiet ones.
    std::vector<float> sound = Sine(440, -12, 0.5f), burst = Sine(3000, decibels, 0.2f);
    sound.insert(sound.end(), burst.begin(), burst.end());
    sound.insert(sound.end(), sound.begin(), sound.begin() + RATE);
    // Process works in place, so the input is kept apart for the comparison below.
    std::vector<float> limited = sound;
    Limiter(RATE).Process(limited);

    const Loudness heard = MeasureLoudness(limited);
    EXPECT_LE(heard.samplePeak, Limiter::CEILING + 0.01f);
    EXPECT_LE(heard.truePeak, -1);
    // The quiet tone at the start comes out as it went in, later by the lookahead.
    for (std::size_t i = 0; i < RATE / 4; ++i) ASSERT_FLOAT_EQ(limited[2 * (i + lookahead)], sound[2 * i]);
  }
}

// The game's own output at default volumes, as the speakers would get it.
class Mix : public PlayTest {
 protected:
  Mix() { RecordMix(); }

  Loudness Heard() const { return MeasureLoudness(Play::Mix()->Samples()); }

  // Takes a setter of linear volumes as a plain function pointer, so a lambda passed here can't
  // capture.
  static void Silence(void (*setVolume)(float)) { setVolume(DecibelToLinear(Mixer::SILENCE)); }
};

std::string BusyRoom() { return ReadFile(SourceFolder() / "bench/busy_room.play").value(); }

TEST_F(Mix, ABusyPlayIsAsLoudAsAGameShouldBeWithoutPassingTheCeiling) {
  Run(BusyRoom());
  const Loudness heard = Heard();
  std::cout << Format("A busy play: {:.1f} LUFS, true peak {:.1f} dBTP\n", heard.integrated, heard.truePeak);
  EXPECT_NEAR(heard.integrated, -18, 2);
  EXPECT_LE(heard.truePeak, -1);
  EXPECT_LT(heard.samplePeak, 0);
}

struct Screen {
  const char* name;
  const char* script;
};

class MixOfEachScreen : public Mix, public testing::WithParamInterface<Screen> {};

// None is left much quieter than a play, and none passes the ceiling.
TEST_P(MixOfEachScreen, IsHeardUnderTheCeiling) {
  constexpr float QUIETEST = -26;
  Run(GetParam().script);
  const Loudness heard = Heard();
  std::cout << Format("{}: {:.1f} LUFS, true peak {:.1f} dBTP\n", GetParam().name, heard.integrated, heard.truePeak);
  EXPECT_GT(heard.integrated, QUIETEST);
  EXPECT_LE(heard.truePeak, -1);
}

// Stays out of play throughout. The pauses add up to 6 times 2 plus 8, or 20 seconds, as long as
// the main menu is heard.
constexpr const char* BUILDING = R"(skip-tutorials
mode 2
money 90000
seconds 2
place 4 left -9.6 -3.6
seconds 2
place 6 left -9.6 0
seconds 2
place 19 right 9.6 -3.6
seconds 2
place 25 right 9.6 0
seconds 2
place 30 right 9.6 3.6
seconds 2
place 11 centre 5 0
seconds 8)";

// GoogleTest allows only letters, digits and underscores in test names, and the screens' names
// have spaces, so the index names each test.
INSTANTIATE_TEST_SUITE_P(, MixOfEachScreen,
                         testing::Values(Screen{"the main menu", "seconds 20"}, Screen{"building", BUILDING},
                                         Screen{"five weapons", R"(skip-tutorials
mode 2
money 90000
place 6 left -9.6 0
place 19 right 9.6 -3.6
place 25 right 9.6 0
place 30 right 9.6 3.6
place 14 left -9.6 3.6
play
seconds 20)"},
                                         Screen{"a finishing scene", R"(skip-tutorials
mode 2
place 6 left -9.6 0
play
until hits.6 > 0 within 10
kill 6
seconds 7)"}),
                         [](const testing::TestParamInfo<Screen>& info) { return std::to_string(info.index); });

TEST_F(Mix, TheRoomStandsWellOverItsMusic) {
  Silence([](float linear) { SoundManager::SetMusicVolume(linear); });
  Run(BusyRoom());
  const float effects = Heard().integrated;
  // The music must be back at its loudest before the effects are silenced, or the second run would
  // have next to nothing to record.
  SoundManager::SetMusicVolume(DecibelToLinear(SoundManager::MAX_MUSIC_VOLUME));
  Silence(SoundManager::SetSFXVolume);
  Restart();
  RecordMix();
  // The room was kept, and is played again.
  std::string again;
  std::istringstream lines(BusyRoom());
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("place ")) again += line + "\n";
  }
  Run(again);
  const float music = Heard().integrated;
  std::cout << Format("The busy play's effects: {:.1f} LUFS, its music: {:.1f} LUFS\n", effects, music);
  EXPECT_GE(effects - music, 10);
  EXPECT_GT(music, -40) << "the music is lost";
}

}  // namespace
}  // namespace zorvath
