/*
 * Answers questions about the game by name, through functions that Report objects register when
 * they are constructed. Values are not stored: every query calls the reader again and so sees the
 * present state.
 */
#include "play/report.h"

#include <algorithm>
#include <map>

#include "engine/core/error.h"

namespace zorvath {
namespace {

// Made on first use, because Report objects in other files register during static initialization,
// whose order across files is not fixed. Of two readers with one name, the first stays.
std::map<std::string_view, Json (*)()>& Readers() {
  static std::map<std::string_view, Json (*)()> readers;
  return readers;
}

}  // namespace

Report::Report(std::initializer_list<Key> keys) {
  for (const Key& key : keys) Readers().emplace(key.name, key.read);
}

Json Report::Whole() {
  Json whole = Json::object();
  for (const auto& [name, read] : Readers()) {
    if (Json value = read(); !value.is_null()) whole[std::string(name)] = std::move(value);
  }
  return whole;
}

Json Report::Find(std::string_view name) {
  const auto reader = Readers().find(name);
  return reader == Readers().end() ? Json() : reader->second();
}

Json Report::At(std::string_view path) {
  const std::string_view name = path.substr(0, path.find('.'));
  std::string inside(path.substr(name.size()));
  // "dummy.x" becomes the name "dummy" and the pointer "/x"; a bare name leaves an empty pointer,
  // which means the whole value.
  std::ranges::replace(inside, '.', '/');
  const Json::json_pointer pointer(inside);

  const Json value = Find(name);
  if (!value.is_null() && (inside.empty() || value.contains(pointer))) return value[pointer];
  if (name == "hits" && !inside.empty()) return 0;
  // A part that is gone, such as a broken box.
  if (name == "parts" && !inside.empty() && !value.is_null()) return Json();
  Fail("the report has no \"{}\"", path);
}

}  // namespace zorvath
