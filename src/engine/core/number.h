#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace zorvath {

// The finite number that the whole text spells, in any locale.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const char* const end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, value);
  if (failure != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace zorvath
