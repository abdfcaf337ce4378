#pragma once

#include <string>
#include <string_view>

namespace zorvath {

class Node;

// Names a baked sound. As a field it is written "gun.sounds.yaml#shot" or "theme.abc", and checked when its owner
// loads. A sound with variants is one clip: each play picks one of them.
class Clip {
 public:
  Clip() = default;
  // The name's path is taken from the content folder.
  explicit Clip(std::string name) : m_name(std::move(name)) {}
  // The sound that is called `id` in capitals, in whichever recipe file. Without one: a counted error, and no clip.
  static Clip WithId(std::string_view id);

  explicit operator bool() const { return !m_name.empty(); }
  const std::string& Name() const { return m_name; }
  bool operator==(const Clip&) const = default;

  // Of the first variant, at pitch 1.
  float Seconds() const;

 private:
  std::string m_name;
};

void ReadField(const Node& node, Clip& value);

}  // namespace zorvath
