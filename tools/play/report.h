#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string_view>

namespace zorvath {

using Json = nlohmann::json;

// What a script can ask of the game. Each file of the harness adds its own keys with
// `const Report NAME{{"key", []() -> Json { ... }}}`. A key must answer on every screen; null leaves it out.
class Report {
 public:
  struct Key {
    std::string_view name;
    Json (*read)();
  };

  Report(std::initializer_list<Key> keys);
  static Json Whole();
  // Null when it is absent.
  static Json Find(std::string_view name);
  // "a.b" reaches inside. Throws when it is absent, except for "hits.N", which is then 0.
  static Json At(std::string_view path);
};

}  // namespace zorvath
