#include <algorithm>
#include <cmath>
#include <set>
#include <span>

#include "engine/audio/audio.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/music_file.h"
#include "game/core/sound/fatality_sound_type.h"
#include "game/core/sound/ui_sounds.h"
#include "game/core/sound/weapon_sound_type.h"
#include "support/engine_test.h"

namespace zorvath {
namespace {

using Samples = std::span<const std::int16_t>;

class Clips : public EngineTest {
 protected:
  ClipLibrary& m_library = Audio::instance().Library();
};

float PeakDecibels(Samples samples) {
  const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
  return LinearToDecibel(static_cast<float>(std::max<int>(-*low, *high)) / 32768);
}

// A click is a step at the seam that stands out from the steps on both sides of it.
void ExpectSeamless(Samples loop, std::size_t channels) {
  constexpr std::size_t NEIGHBOURS = 400;
  constexpr int UNHEARD_STEP = 100;
  const auto stepAt = [&](std::size_t i) { return std::abs(loop[(i + channels) % loop.size()] - loop[i]); };
  const std::size_t seam = loop.size() - channels;
  int greatest = UNHEARD_STEP;
  for (std::size_t i = 0; i < NEIGHBOURS; ++i) greatest = std::max({greatest, stepAt(i), stepAt(seam - 1 - i)});
  EXPECT_LE(stepAt(seam), greatest * 3 / 2);
}

TEST_F(Clips, EffectsAreLevelledStartAtOnceAndEndOrLoopCleanly) {
  ASSERT_FALSE(m_library.Sounds().empty());
  for (const ClipLibrary::Sound& sound : m_library.Sounds()) {
    for (int variant = 0; variant < sound.variants && !sound.isMusic; ++variant) {
      SCOPED_TRACE(sound.name);
      const Samples samples = m_library.Open(sound.name, variant).samples;
      const float peak = PeakDecibels(samples);
      EXPECT_LT(peak, -1);
      EXPECT_GT(peak, -36);
      if (sound.isLoop) {
        ExpectSeamless(samples, 1);
      } else {
        ASSERT_GT(samples.size(), Recording::SAMPLE_RATE / 100);
        EXPECT_GT(PeakDecibels(samples.first(Recording::SAMPLE_RATE / 100)), peak - 40);
        EXPECT_LT(PeakDecibels(samples.last(4)), -60);
      }
    }
  }
}

TEST_F(Clips, MusicLastsAMinuteWithoutAGapAndLoopsCleanly) {
  constexpr std::size_t SECOND = MusicFile::CHANNELS * Recording::SAMPLE_RATE;
  for (const ClipLibrary::Sound& sound : m_library.Sounds()) {
    if (!sound.isMusic) continue;
    SCOPED_TRACE(sound.name);
    MusicFile file(m_library.Open(sound.name, 0).file);
    std::vector<std::int16_t> samples(file.Frames() * MusicFile::CHANNELS);
    file.Read(samples);
    EXPECT_GE(samples.size(), 60 * SECOND);
    for (std::size_t end = samples.size(); end >= SECOND; end -= SECOND) {
      const float peak = PeakDecibels(Samples(samples).subspan(end - SECOND, SECOND));
      EXPECT_TRUE(peak < -1 && peak > -24) << peak << " dB at " << end / SECOND << " s";
    }
    ExpectSeamless(samples, MusicFile::CHANNELS);
  }
}

TEST_F(Clips, EveryNameInCapitalsIsAnIdWithOneRecipe) {
  std::set<std::string_view> served;
  for (const ClipLibrary::Sound& sound : m_library.Sounds()) {
    const std::string_view id = sound.Id();
    if (id.empty()) continue;
    EXPECT_TRUE(EnumFromName<WeaponSoundType>(id) || EnumFromName<FatalitySoundType>(id) ||
                EnumFromName<UISoundType>(id) || id.starts_with("ANNOUNCER_"))
        << sound.name << " is no id";
    EXPECT_TRUE(served.insert(id).second) << sound.name << " repeats " << m_library.FindId(id)->name;
  }
  for (const std::string_view id : EnumNames<UISoundType>()) {
    EXPECT_TRUE(id.empty() || served.contains(id)) << id << " has no recipe";
  }
}

}  // namespace
}  // namespace zorvath
