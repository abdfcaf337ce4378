/*
 * Turns a list of ints into text that ends each number with a semicolon, and parses it back
 * strictly: one bad piece rejects the whole list.
 */
#include "game/core/save/save_string.h"

#include <algorithm>
#include <charconv>

namespace zorvath::SaveString {

std::string FromList(const std::vector<int>& list) {
  std::string text;
  for (int value : list) text += std::to_string(value) + ';';
  return text;
}

std::optional<std::vector<int>> FromString(std::string_view text) {
  std::vector<int> list;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find(';'));
    // The last piece may lack its semicolon, so the step is capped: in "3;10" the second pass
    // removes 2 characters, not 3.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    if (piece.empty()) continue;
    const char* last = piece.data() + piece.size();
    const auto [end, error] = std::from_chars(piece.data(), last, list.emplace_back());
    if (error != std::errc{} || end != last) return std::nullopt;
  }
  return list;
}

}  // namespace zorvath::SaveString
