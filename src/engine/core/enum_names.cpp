/*
 * Cuts the compiler's spelling of a template's arguments into names whose positions are the
 * enumerators' values, and looks names up in that list.
 */
#include "engine/core/enum_names.h"

#include <algorithm>

namespace zorvath::detail {

// The list reads "= {ns::E::a, ns::E::b, (ns::E)2}]" from g++, and the same in angle brackets from clang.
std::vector<std::string_view> SplitEnumerators(std::string_view signature) {
  std::string_view list = signature.substr(signature.rfind("= ") + 3);
  list.remove_suffix(2);

  std::vector<std::string_view> names;
  for (std::size_t start = 0; start < list.size();) {
    // The last item has no comma after it and ends with the list.
    const std::size_t end = std::min(list.find(", ", start), list.size());
    const std::string_view item = list.substr(start, end - start);
    // "ns::E::b" leaves "b" and "(ns::E)2" leaves "2". A leading digit marks a value without a
    // name.
    const std::string_view last = item.substr(item.find_last_of(":)") + 1);
    const bool isNumber = last.front() >= '0' && last.front() <= '9';
    names.push_back(isNumber ? std::string_view() : last);
    start = end + 2;
  }
  return names;
}

std::optional<int> FindEnumerator(const std::vector<std::string_view>& names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  // An empty name would otherwise match the first gap.
  if (name.empty() || found == names.end()) return std::nullopt;
  return static_cast<int>(found - names.begin());
}

}  // namespace zorvath::detail
