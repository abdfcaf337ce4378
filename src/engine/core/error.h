#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/log.h"

namespace zorvath {

// A fault in code or content. The engine catches it where it called the component, and the game goes on.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<const Args&...> pattern, const Args&... args) {
  throw Error(fmt::vformat(pattern, fmt::make_format_args(args...)));
}

// Counts a fault, and logs it the first time that its text is seen. Any counted fault fails a test.
void ReportError(const std::string& message);
int ErrorCount();
// The latest fault, or nothing.
const std::string& LastError();
void ClearErrors();

}  // namespace zorvath
