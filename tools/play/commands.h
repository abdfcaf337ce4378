#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/error.h"
#include "engine/core/math.h"
#include "play/play.h"

namespace zorvath {

// The words after a command's name, taken from the front. Taking one that is missing or malformed throws.
class Arguments {
 public:
  explicit Arguments(std::string_view text) : m_text(text) { SkipSpaces(); }

  bool IsEmpty() const { return m_text.empty(); }
  std::string Word();
  float Float();
  int Int();
  Vec2 Point();
  // All that is left, spaces included.
  std::string Rest();

  template <class E>
  E Named() {
    const std::string word = Word();
    const std::optional<E> value = EnumFromName<E>(word);
    if (!value) Fail("unknown name \"{}\"", word);
    return *value;
  }

 private:
  void SkipSpaces();

  std::string_view m_text;
};

// A command fails by throwing. Each file of the harness adds its own with `const Commands NAME{{"name", Function}}`.
class Commands {
 public:
  using Function = void (*)(Play&, Arguments&);
  struct Command {
    std::string_view name;
    Function run;
  };

  Commands(std::initializer_list<Command> commands);
  static Function Find(std::string_view name);
};

class Control;

// The screen point that a finger presses to reach a control; fails, saying why, where none would.
Vec2 ReachablePoint(const Control& control);

// For shortcuts that act through a finger. Each lasts a frame; `finger` counts from 0.
void PutFingerDown(Play& play, Vec2 world, int finger = 0);
void MoveFinger(Play& play, Vec2 world, int finger = 0);
void LiftFinger(Play& play, Vec2 world, int finger = 0);

}  // namespace zorvath
