/*
 * Measures the sounds of the clip library and checks their names against the game. Effects and
 * music are judged by their samples: the peak level, a clean start and end, and for loops the step
 * where the end meets the start. Names are checked in both directions, from a recipe to its id and
 * from an id in use back to its recipe. The searches through code and content end with a minimum
 * count, so that a search which finds next to nothing fails.
 */
#include <algorithm>
#include <cmath>
#include <regex>
#include <set>
#include <span>

#include "engine/audio/audio.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/music_file.h"
#include "engine/content/content.h"
#include "engine/platform/files.h"
#include "game/core/sound/fatality_sound_type.h"
#include "game/core/sound/ui_sounds.h"
#include "game/core/sound/weapon_sound_type.h"
#include "game/grid/weapon_type.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace zorvath {
namespace {

using Samples = std::span<const std::int16_t>;

class Clips : public EngineTest {
 protected:
  ClipLibrary& m_library = Audio::instance().Library();
};

float PeakDecibels(Samples samples) {
  // The samples must not be empty, since both iterators are dereferenced. The negation happens in
  // int, so -32768 becomes 32768, which int16_t could not hold, and full scale comes out as 1.
  const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
  return LinearToDecibel(static_cast<float>(std::max<int>(-*low, *high)) / 32768);
}

// A click is a step at the seam that stands out from the steps on both sides of it.
void ExpectSeamless(Samples loop, std::size_t channels) {
  constexpr std::size_t NEIGHBOURS = 400;
  constexpr int UNHEARD_STEP = 100;
  // Channels alternate, so the next sample of the same one lies `channels` further on. The modulo
  // leads from the last frame back to the first.
  const auto stepAt = [&](std::size_t i) { return std::abs(loop[(i + channels) % loop.size()] - loop[i]); };
  const std::size_t seam = loop.size() - channels;
  int greatest = UNHEARD_STEP;
  // Looks at 400 steps after the start and 400 before the seam. The loop needs at least 400 +
  // channels samples, or the unsigned index would wrap.
  for (std::size_t i = 0; i < NEIGHBOURS; ++i) greatest = std::max({greatest, stepAt(i), stepAt(seam - 1 - i)});
  // The seam may be half as large again as the greatest step near it: 450 passes beside 300. In a
  // quiet loop the floor of 100 applies, so 150 still passes.
  EXPECT_LE(stepAt(seam), greatest * 3 / 2);
}

TEST_F(Clips, EffectsAreLevelledStartAtOnceAndEndOrLoopCleanly) {
  ASSERT_FALSE(m_library.Sounds().empty());
  for (const ClipLibrary::Sound& sound : m_library.Sounds()) {
    // Music makes no pass through this loop, as it has a test of its own.
    for (int variant = 0; variant < sound.variants && !sound.isMusic; ++variant) {
      SCOPED_TRACE(sound.name);
      const Samples samples = m_library.Open(sound.name, variant).samples;
      const float peak = PeakDecibels(samples);
      EXPECT_LT(peak, -1);
      EXPECT_GT(peak, -36);
      if (sound.isLoop) {
        ExpectSeamless(samples, 1);
      } else {
        // Taking the first hundredth of a second below needs that many samples, so a shorter clip
        // must stop the test here.
        ASSERT_GT(samples.size(), Recording::SAMPLE_RATE / 100);
        EXPECT_GT(PeakDecibels(samples.first(Recording::SAMPLE_RATE / 100)), peak - 40);
        // -60 dB is a thousandth of full scale, so the last four samples must stay within about
        // 32.
        EXPECT_LT(PeakDecibels(samples.last(4)), -60);
      }
    }
  }
}

TEST_F(Clips, MusicLastsAMinuteWithoutAGapAndLoopsCleanly) {
  // Counts the samples of all channels, as they alternate in the buffer.
  constexpr std::size_t SECOND = MusicFile::CHANNELS * Recording::SAMPLE_RATE;
  for (const ClipLibrary::Sound& sound : m_library.Sounds()) {
    if (!sound.isMusic) continue;
    SCOPED_TRACE(sound.name);
    MusicFile file(m_library.Open(sound.name, 0).file);
    std::vector<std::int16_t> samples(file.Frames() * MusicFile::CHANNELS);
    file.Read(samples);
    EXPECT_GE(samples.size(), 60 * SECOND);
    // Whole seconds are counted back from the end, so a remainder of less than one lies at the
    // start. Inside the loop end is at least SECOND, so the subtraction cannot wrap.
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
    // An announcer's id is built from a weapon's number, so its prefix is accepted in place of a
    // name from an enumeration.
    EXPECT_TRUE(EnumFromName<WeaponSoundType>(id) || EnumFromName<FatalitySoundType>(id) ||
                EnumFromName<UISoundType>(id) || id.starts_with("ANNOUNCER_"))
        << sound.name << " is no id";
    EXPECT_TRUE(served.insert(id).second) << sound.name << " repeats " << m_library.FindId(id)->name;
  }
  for (const std::string_view id : EnumNames<UISoundType>()) {
    EXPECT_TRUE(id.empty() || served.contains(id)) << id << " has no recipe";
  }
}

// The names in capitals of the game's code and of its templates and scenes, but not of the sound recipes or of the
// lists of ids themselves.
std::set<std::string, std::less<>> NamesInCapitals() {
  std::string text;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder() / "src")) {
    // These lists spell out the ids themselves, and reading them would make every id count as
    // used.
    if (entry.is_regular_file() && !entry.path().filename().string().ends_with("_sound_type.h")) {
      text += ReadFile(entry.path()).value_or("");
    }
  }
  for (const std::string& path : Content::instance().List(".yaml")) {
    if (!path.ends_with(".sounds.yaml")) text += ReadFile(Content::instance().Folder() / path).value_or("");
  }
  const std::regex name(R"(\b[A-Z][A-Z0-9_]+\b)");
  // With std::less<> a string_view can be looked up without building a string.
  std::set<std::string, std::less<>> names;
  for (auto found = std::sregex_iterator(text.begin(), text.end(), name); found != std::sregex_iterator(); ++found) {
    names.insert(found->str());
  }
  return names;
}

TEST_F(Clips, EverySoundTheGameNamesHasItsRecipe) {
  const std::set<std::string, std::less<>> named = NamesInCapitals();
  std::vector<std::string_view> ids(EnumNames<WeaponSoundType>().begin(), EnumNames<WeaponSoundType>().end());
  ids.insert(ids.end(), EnumNames<FatalitySoundType>().begin(), EnumNames<FatalitySoundType>().end());
  int served = 0;
  for (const std::string_view id : ids) {
    // The match is by text alone, so an id that is merely mentioned in a source comment needs a
    // recipe too.
    if (!named.contains(id)) continue;
    EXPECT_TRUE(m_library.FindId(id)) << id << " is played but has no recipe";
    ++served;
  }
  EXPECT_GT(served, 150);
}

TEST_F(Clips, EveryFinishingSceneHasItsAnnouncerLine) {
  const std::regex voice(R"(m_voice: *([A-Z_0-9]+))");
  int scenes = 0;
  for (const std::string& path : Content::instance().List(".yaml")) {
    const std::string text = ReadFile(Content::instance().Folder() / path).value_or("");
    // The matches point into text, which therefore has to be a variable that outlives the loop.
    for (auto found = std::sregex_iterator(text.begin(), text.end(), voice); found != std::sregex_iterator(); ++found) {
      SCOPED_TRACE(path);
      const std::optional<WeaponType> weapon = EnumFromName<WeaponType>((*found)[1].str());
      ASSERT_TRUE(weapon) << (*found)[1];
      // The id carries the weapon's number and not its name: a WeaponType of value 7 needs
      // ANNOUNCER_7. Renumbering the enumeration would tie the scenes to other lines.
      const std::string line = Format("ANNOUNCER_{}", static_cast<int>(*weapon));
      EXPECT_TRUE(m_library.FindId(line)) << line;
      ++scenes;
    }
  }
  EXPECT_GT(scenes, 40);
}

}  // namespace
}  // namespace zorvath
