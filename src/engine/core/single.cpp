/*
 * Gives classes readable names for messages, such as the one for a missing instance.
 */
#include "engine/core/single.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/error.h"

namespace zorvath {

std::string ClassName(const std::type_info& type) {
  // The demangled text is allocated with malloc, hence free.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // Searching back from "<" skips scopes inside template arguments: "a::B<c::D>" gives "B<c::D>".
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

void FailNoInstance(const std::type_info& type) { Fail("there is no {} now", ClassName(type)); }

}  // namespace zorvath
