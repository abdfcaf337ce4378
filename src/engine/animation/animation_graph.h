#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/fields.h"

// An animator's description, parsed once and shared by all that use it.
namespace zorvath {

// Up to four numbers that blend together: a float, a vector or a colour.
using Numbers = Color;

struct Keyframe {
  float time;
  Ease ease;
  Node value;
  // Absent for a value that cannot be blended.
  std::optional<Numbers> numbers;
};

struct Track {
  // An index into AnimationGraph::channels.
  std::size_t channel;
  std::vector<Keyframe> keys;

  // The last key at or before the time, or the first.
  const Keyframe& KeyAt(float time) const;
  Numbers NumbersAt(float time) const;
};

// One property of one object that some state sets.
struct Channel {
  std::string path, property;
  Node source;
};

struct Condition {
  enum class Test { equal, unequal, greater, less };

  std::size_t parameter;
  Test test;
  float value;

  bool Holds(float actual) const;
};

struct Transition {
  std::vector<Condition> conditions;
  std::size_t target;
};

struct AnimationEvent {
  float time;
  Action action;
};

struct AnimationState {
  std::string name;
  float length = 0, speed = 1, blend = 0;
  bool loop = false;
  std::optional<std::size_t> scrub;
  std::vector<Track> tracks;
  // In order of time.
  std::vector<AnimationEvent> events;
  std::vector<Transition> anyTime, atEnd;
};

struct AnimationGraph {
  struct Parameter {
    std::string name;
    float initial;
    bool isTrigger;
  };

  static std::shared_ptr<const AnimationGraph> From(const Node& parameters, const Node& anyState, const Node& states);
  // These throw on an unknown name.
  std::size_t ParameterIndex(std::string_view name) const;
  std::size_t StateIndex(std::string_view name) const;

  Node source;
  std::vector<Parameter> parameters;
  std::vector<Channel> channels;
  std::vector<AnimationState> states;
  std::vector<Transition> fromAnyState;
};

}  // namespace zorvath
