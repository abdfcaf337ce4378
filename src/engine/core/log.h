#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace zorvath {

template <class... Args>
std::string Format(fmt::format_string<const Args&...> pattern, const Args&... args) {
  return fmt::vformat(pattern, fmt::make_format_args(args...));
}

// Lines for standard error. A fault of the game itself goes to ReportError, which tests notice.
namespace Log {

enum class Level { info, warning, error };
void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<const Args&...> pattern, const Args&... args) {
  Write(Level::info, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<const Args&...> pattern, const Args&... args) {
  Write(Level::warning, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

}  // namespace Log
}  // namespace zorvath
