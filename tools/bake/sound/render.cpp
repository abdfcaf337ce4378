#include "bake/sound/render.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>

namespace zorvath::bake {
namespace {

// Loudness and peaks in dB below full scale. A loop sounds for long, so it is quieter than a blow.
constexpr double SOUND_LOUDNESS = -16;
constexpr double LOOP_LOUDNESS = -21;
constexpr double MUSIC_LOUDNESS = -17;
constexpr double SOUND_CEILING = -1.5;
// Lower, since compression adds to the peaks.
constexpr double MUSIC_CEILING = -3;
// How far a peak may be bent down to make a clip loud enough.
constexpr double MOST_LIMITING = 3;
// SoX clips at full scale, also between two effects.
constexpr double WORKING_PEAK = -18;

constexpr double LOOP_OVERLAP = 0.25;
constexpr double VARIANT_SEMITONES = 1.2;
constexpr int DRUM_KIT = 128;

// Spreads the variants and repeats of a layer, the same way on every machine.
class Dice {
 public:
  explicit Dice(int seed) : m_engine(static_cast<unsigned>(seed)) {}
  // From -1 to 1.
  double Roll() { return static_cast<double>(m_engine()) / std::mt19937::max() * 2 - 1; }

 private:
  std::mt19937 m_engine;
};

// Rounds a constant frequency so that a loop holds a whole number of its cycles.
Contour InWholeCycles(Contour hertz, double seconds) {
  if (hertz.size() == 1) hertz[0] = std::max(1.0, std::round(hertz[0] * seconds)) / seconds;
  return hertz;
}

// Writes the score lines of one layer, whose p-fields the orchestra's BEGIN macro lists.
std::string ScoreOf(Layer layer, size_t channel, double semitones, Dice& dice) {
  const double glideSeconds = layer.length;
  if (layer.envelope == Envelope::STEADY) {
    // An even number of cycles, for the instruments that add the octave below.
    layer.pitch = InWholeCycles(layer.pitch, layer.length / 2);
    layer.rate = InWholeCycles(layer.rate, layer.length);
    layer.length += LOOP_OVERLAP;
    semitones = 0;
  }
  for (double& pitch : layer.pitch) pitch = std::log2(pitch);

  std::string score;
  std::vector<size_t> tables;
  for (Contour contour : {layer.pitch, layer.tone, layer.rate, layer.vowel}) {
    if (contour.size() == 1) contour.push_back(contour[0]);
    tables.push_back(100 + 4 * channel + tables.size());
    score += fmt::format("f {} 0 -{} -2 {:f}\n", tables.back(), contour.size(), fmt::join(contour, " "));
  }
  for (int repeat = 0; repeat < layer.times; ++repeat) {
    const double start = (repeat + (repeat > 0 ? layer.scatter * dice.Roll() / 2 : 0)) * layer.every;
    const double gain = FromDecibels(-repeat * layer.fade + 4 * layer.scatter * dice.Roll());
    const double transposition = std::exp2((semitones + repeat * layer.step + 5 * layer.scatter * dice.Roll()) / 12);
    score += fmt::format("i \"{}\" {:f} {:f} {} {:f} {} {:f} {} {:f} {:f} {:f} {:f} {:f}\n", layer.instrument, start,
                         layer.length, channel, gain, static_cast<int>(layer.envelope), transposition,
                         fmt::join(tables, " "), layer.rough, layer.wobble, layer.pulse, layer.drive, glideSeconds);
  }
  return score;
}

Signal ToMono(const Signal& stereo) {
  Signal mono(stereo.size() / 2);
  for (size_t i = 0; i < mono.size(); ++i) mono[i] = (stereo[2 * i] + stereo[2 * i + 1]) / 2;
  return mono;
}

Signal PlayNotes(const Layer& layer, Studio& studio) {
  const std::string instrument = layer.program == DRUM_KIT ? "channel 10" : fmt::format("program {}", layer.program);
  const std::string tune = fmt::format(
      "X:1\nM:none\nL:1/4\nQ:1/4={:.0f}\nK:C\n%%MIDI {}\n%%MIDI transpose {:.0f}\n%%MIDI beat 110 110 110 1\n"
      "%%MIDI chordattack 0\n{}\n",
      layer.rate[0] * 60, instrument, layer.shift, layer.text);
  return ToMono(studio.Perform(tune, false));
}

// A ring announcer: compressed, with chest and bite.
Signal Say(const Layer& layer, Studio& studio) {
  const std::string effects = fmt::format(
      "speed {}c rate {} highpass 60 compand 0.004,0.08 6:-70,-70,-45,-26,-10,-14 bass 6 120 "
      "equalizer 2800 1q 7 treble 6 5000 overdrive {} 0",
      layer.shift * 100, SAMPLE_RATE, 4 + layer.drive * 24);
  // Lowering the voice slows it, which the speaker makes up for.
  return studio.Speak(layer.text, layer.speaker, layer.stretch * std::exp2(layer.shift / 12), SplitWords(effects));
}

// Returns a signal for each layer of the recipe, at any level.
std::vector<Signal> RecordLayers(const Recipe& recipe, int variant, const Orchestra& orchestra, Studio& studio) {
  Dice dice(variant);
  std::string score;
  for (size_t i = 0; i < recipe.layers.size(); ++i) {
    const double semitones = variant > 0 ? VARIANT_SEMITONES * dice.Roll() : 0;
    if (recipe.layers[i].IsSynthesized()) score += ScoreOf(recipe.layers[i], i + 1, semitones, dice);
  }
  std::vector<Signal> tracks(recipe.layers.size());
  if (!score.empty()) tracks = studio.Synthesize(orchestra.source, score, tracks.size(), variant + 1);

  for (size_t i = 0; i < tracks.size(); ++i) {
    const Layer& layer = recipe.layers[i];
    if (layer.IsSynthesized()) continue;
    tracks[i] = layer.instrument == Layer::SPEECH ? Say(layer, studio) : PlayNotes(layer, studio);
    Trim(tracks[i]);
    if (layer.length > 0) FadeOutAt(tracks[i], SamplesIn(layer.length));
  }
  return tracks;
}

// Makes all layers equally loud before their gains apply, so that a recipe can be balanced without hearing it.
void LevelLayer(Signal& track, const Layer& layer) {
  constexpr double WINDOW = 0.06;
  constexpr float HIGHEST_CREST = 5;
  const float loudness = Loudness(track, WINDOW);
  if (!std::isnormal(loudness)) throw std::runtime_error(fmt::format("its {} layer is silent", layer.instrument));
  Amplify(track, FromDecibels(layer.gain) / std::max(loudness, Peak(track) / HIGHEST_CREST));
}

Signal Mix(const Recipe& recipe, std::vector<Signal> tracks) {
  const size_t loop = SamplesIn(recipe.loop);
  Signal mix;
  for (size_t i = 0; i < tracks.size(); ++i) {
    const Layer& layer = recipe.layers[i];
    LevelLayer(tracks[i], layer);
    if (layer.envelope == Envelope::STEADY) {
      // Csound rounds a note's length to its block size, so the very end is not to be trusted.
      tracks[i].resize(loop + SamplesIn(0.95 * LOOP_OVERLAP));
      tracks[i] = CrossFadeRound(tracks[i], loop);
    }
    MixInto(mix, tracks[i], SamplesIn(layer.at));
  }
  Amplify(mix, FromDecibels(WORKING_PEAK) / Peak(mix));
  return loop > 0 ? WrapRound(mix, loop) : mix;
}

Words EffectsOf(const Recipe& recipe) {
  std::string effects = fmt::format("{} highpass 28", fmt::join(recipe.effects, " "));
  if (recipe.room > 0) {
    const double reverberance = 15 + 65 * recipe.room;
    const double size = 30 + 70 * recipe.room;
    const double wetDecibels = -9 + 8 * recipe.room;
    effects += fmt::format(" pad 0 3 reverb {} 60 {} 0 8 {}", reverberance, size, wetDecibels);
  }
  return SplitWords(effects);
}

// Shapes a later round of the loop, into which the echoes of the rounds before it have already run.
Signal ShapeLoop(const Signal& loop, const Words& effects, Studio& studio) {
  constexpr double SETTLING_TIME = 3;
  Signal rounds;
  while (rounds.size() < SamplesIn(SETTLING_TIME)) MixInto(rounds, loop, rounds.size());
  const size_t start = rounds.size();
  for (int round = 0; round < 2; ++round) MixInto(rounds, loop, rounds.size());
  Signal shaped = studio.Shape(rounds, effects);
  shaped.resize(rounds.size());
  return CrossFadeRound(std::span(shaped).subspan(start, loop.size() + loop.size() / 8), loop.size());
}

void Master(Signal& signal, float loudness, double targetDecibels, double ceilingDecibels) {
  const float wanted = FromDecibels(targetDecibels) / loudness;
  Amplify(signal, std::min(wanted, FromDecibels(ceilingDecibels + MOST_LIMITING) / Peak(signal)));
  Limit(signal, FromDecibels(ceilingDecibels));
}

double NumberAfter(const std::string& score, const std::string& label, std::optional<double> fallback = {}) {
  const size_t found = score.find("\n" + label);
  if (found != std::string::npos) return std::stod(score.substr(found + 1 + label.size()));
  if (fallback) return *fallback;
  throw std::runtime_error(fmt::format("the score has no line '{}N'", label));
}

}  // namespace

Signal RenderSound(const Recipe& recipe, int variant, const Orchestra& orchestra, Studio& studio) {
  constexpr double WINDOW = 0.15;
  const bool loops = recipe.loop > 0;
  Signal sound = Mix(recipe, RecordLayers(recipe, variant, orchestra, studio));
  sound = loops ? ShapeLoop(sound, EffectsOf(recipe), studio) : studio.Shape(sound, EffectsOf(recipe));
  if (!loops) Trim(sound);
  // A quiet sound's ceiling sinks too, or a lone click would stay as sharp as a shot.
  Master(sound, Loudness(sound, WINDOW), (loops ? LOOP_LOUDNESS : SOUND_LOUDNESS) + recipe.level,
         SOUND_CEILING + std::min(0.0, recipe.level));
  return sound;
}

Signal RenderMusic(const std::string& score, Studio& studio) {
  constexpr double WINDOW = 3;
  const double seconds = NumberAfter(score, "% beats: ") * 60 / NumberAfter(score, "Q:1/4=");
  Signal music = WrapRound(studio.Perform(score, true), 2 * SamplesIn(seconds));
  Master(music, Loudness(ToMono(music), WINDOW), MUSIC_LOUDNESS + NumberAfter(score, "% level: ", 0), MUSIC_CEILING);
  return music;
}

}  // namespace zorvath::bake
