/*
 * Turns a sound's YAML node into a Recipe of options and layers. ParseRecipe walks the list twice,
 * handing maps to SetOption and then the other entries to ParseLayer, which starts from the
 * instrument's defaults in the Orchestra and lets the line's own settings override them. Both
 * defaults and settings pass through SetParameter, which finds the field and its range in tables.
 * The helpers report bad values as std::invalid_argument, and ParseRecipe adds the file and line.
 */
#include "bake/sound/recipe.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <sstream>

namespace zorvath::bake {
namespace {

// In seconds; it bounds a layer's start and length as well as a loop.
constexpr double LONGEST_SOUND = 30;

// Ties a name in a recipe to the Layer field it sets. Both bounds are allowed values, and for a
// contour they hold for each point.
template <typename Value>
struct Parameter {
  std::string_view name;
  Value Layer::*field;
  double least;
  double most;
};

constexpr Parameter<double> NUMBERS[] = {
    {"at", &Layer::at, 0, LONGEST_SOUND}, {"len", &Layer::length, 0.01, LONGEST_SOUND},
    {"gain", &Layer::gain, -60, 24},      {"rough", &Layer::rough, 0, 1},
    {"wobble", &Layer::wobble, 0, 24},    {"pulse", &Layer::pulse, 0, 1},
    {"drive", &Layer::drive, 0, 1},       {"times", &Layer::times, 1, 200},
    {"every", &Layer::every, 0.005, 10},  {"step", &Layer::step, -24, 24},
    {"fade", &Layer::fade, -24, 24},      {"scatter", &Layer::scatter, 0, 1},
    {"program", &Layer::program, 0, 128}, {"shift", &Layer::shift, -24, 24},
    {"stretch", &Layer::stretch, 0.3, 4},
};

constexpr Parameter<Contour> CONTOURS[] = {
    {"pitch", &Layer::pitch, 5, 16000},
    {"tone", &Layer::tone, 0, 1},
    {"rate", &Layer::rate, 0, 2000},
};

// The index is cast to Envelope, so the order must match that enum: "swell" is 2, Envelope::SWELL.
// STEADY has no word here, as ParseLayer alone chooses it for loops.
const Words ENVELOPES = {"hit", "fade", "swell", "rise", "hold"};
// A vowel's index is its value in the contour, so the order matters: "a" is 3, the default in
// Layer.
const Words VOWELS = {"m", "u", "o", "a", "e", "i"};
const Words SPEAKERS = {"rms", "awb", "slt", "kal16"};

size_t IndexIn(const Words& choices, const std::string& word) {
  const auto found = std::ranges::find(choices, word);
  if (found != choices.end()) return static_cast<size_t>(found - choices.begin());
  throw std::invalid_argument(fmt::format("'{}' is none of {}", word, fmt::join(choices, ", ")));
}

// The whole text must be a number, so "3s" fails. std::from_chars takes no leading plus, hence its
// removal: "+6" gives 6. A NaN fails the range check, because its comparisons are false.
double ParseNumber(std::string_view name, std::string_view text, double least, double most) {
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error == std::errc() && end == text.end() && number >= least && number <= most) return number;
  throw std::invalid_argument(fmt::format("{} must be a number from {} to {}, not '{}'", name, least, most, text));
}

// Splits at each '>', so "220>440>110" becomes three points.
Contour ParseContour(std::string text, const std::function<double(const std::string&)>& parsePoint) {
  std::ranges::replace(text, '>', ' ');
  Contour contour;
  for (const std::string& point : SplitWords(text)) contour.push_back(parsePoint(point));
  return contour;
}

void SetParameter(Layer& layer, const std::string& setting) {
  const size_t equals = setting.find('=');
  // A value made of nothing but '=' and '>' is refused too. Otherwise "pitch=>" would yield a
  // contour without points, and later code reads the first one.
  if (equals == std::string::npos || setting.find_first_not_of("=>", equals) == std::string::npos) {
    throw std::invalid_argument(fmt::format("expected name=value, not '{}'", setting));
  }
  const std::string name = setting.substr(0, equals);
  const std::string value = setting.substr(equals + 1);

  if (const auto* number = std::ranges::find(NUMBERS, name, &Parameter<double>::name); number != std::end(NUMBERS)) {
    layer.*number->field = ParseNumber(name, value, number->least, number->most);
  } else if (const auto* c = std::ranges::find(CONTOURS, name, &Parameter<Contour>::name); c != std::end(CONTOURS)) {
    layer.*c->field = ParseContour(value, [&](auto& point) { return ParseNumber(name, point, c->least, c->most); });
  } else if (name == "vowel") {
    layer.vowel = ParseContour(value, [](auto& point) { return static_cast<double>(IndexIn(VOWELS, point)); });
  } else if (name == "env") {
    layer.envelope = static_cast<Envelope>(IndexIn(ENVELOPES, value));
  } else if (name == "speaker") {
    layer.speaker = SPEAKERS[IndexIn(SPEAKERS, value)];
  } else {
    throw std::invalid_argument(fmt::format("unknown parameter '{}'", name));
  }
}

// The line starts with the instrument; speech and notes then take a quoted text in place of
// defaults. What follows are settings, and a repeated one overrides the earlier.
Layer ParseLayer(const std::string& line, const Orchestra& orchestra, double loop) {
  Layer layer;
  std::istringstream in(line);
  in >> layer.instrument;
  if (layer.IsSynthesized()) {
    const auto defaults = orchestra.defaults.find(layer.instrument);
    if (defaults == orchestra.defaults.end()) throw std::invalid_argument("unknown instrument " + layer.instrument);
    for (const std::string& setting : SplitWords(defaults->second)) SetParameter(layer, setting);
  } else {
    in >> std::quoted(layer.text);
  }

  bool hasOwnShape = !layer.IsSynthesized();
  for (std::string setting; in >> setting;) {
    SetParameter(layer, setting);
    // Only the line's own settings count here, not the instrument's defaults, which may well state
    // a length.
    hasOwnShape |= setting.starts_with("len=") || setting.starts_with("times=") || setting.starts_with("at=");
  }
  // In a loop of 4 seconds, a bare synthesized layer sounds steadily for all 4, even if it names
  // an envelope. One with "times=3" keeps its own length and envelope, as do speech and notes.
  if (loop > 0 && !hasOwnShape) {
    layer.envelope = Envelope::STEADY;
    layer.length = loop;
  }
  return layer;
}

void SetOption(Recipe& recipe, const std::string& name, const std::string& value) {
  if (name == "variants") {
    // The cast drops the fraction, so 2.7 gives 2 variants.
    recipe.variants = static_cast<int>(ParseNumber(name, value, 1, 8));
  } else if (name == "loop") {
    recipe.loop = ParseNumber(name, value, 0.1, LONGEST_SOUND);
  } else if (name == "level") {
    recipe.level = ParseNumber(name, value, -30, 9);
  } else if (name == "room") {
    recipe.room = ParseNumber(name, value, 0, 1);
  } else if (name == "effects") {
    recipe.effects = SplitWords(value);
  } else {
    throw std::invalid_argument(fmt::format("unknown option '{}'", name));
  }
}

}  // namespace

Orchestra::Orchestra(const fs::path& file) : source(ReadFile(file)) {
  std::istringstream lines(source);
  for (std::string line; std::getline(lines, line);) {
    // A line "instr thud ; len=0.3 pitch=80" stores " len=0.3 pitch=80" under "thud", which
    // ParseLayer later splits into settings.
    if (line.starts_with("instr ")) defaults[SplitWords(line).at(1)] = line.substr(line.find(';') + 1);
  }
}

Recipe ParseRecipe(const YAML::Node& node, const Orchestra& orchestra, const fs::path& file) {
  // Follows the entry being read, so that an error points to it. YAML counts lines from 0, hence
  // the 1 added below.
  int line = node.Mark().line;
  try {
    if (!node.IsSequence()) throw std::invalid_argument("a sound is a list of layers");
    Recipe recipe;
    // Options first, wherever they stand: a layer needs to know whether it is part of a loop.
    for (const YAML::Node& entry : node) {
      line = entry.Mark().line;
      if (!entry.IsMap()) continue;
      for (const auto& option : entry) SetOption(recipe, option.first.Scalar(), option.second.Scalar());
    }
    for (const YAML::Node& entry : node) {
      line = entry.Mark().line;
      // Whatever is not a map is read as a layer, and layers keep their order in the list.
      if (!entry.IsMap()) recipe.layers.push_back(ParseLayer(entry.Scalar(), orchestra, recipe.loop));
    }
    if (recipe.layers.empty()) throw std::invalid_argument("a sound needs a layer");
    return recipe;
  } catch (const std::invalid_argument& problem) {
    throw SourceError(file, line + 1, problem.what());
  }
}

}  // namespace zorvath::bake
