#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Enumerators by name, for content and reports. The enumeration needs a fixed underlying type (`enum class`, or
// `enum Name : int`), and only its values from 0 to 159 are seen.
namespace zorvath {
namespace detail {

inline constexpr int ENUM_VALUES = 160;

// The compiler spells the enumerators out in this function's signature.
template <auto... VALUES>
const char* SpellEnumerators() {
  return __PRETTY_FUNCTION__;
}
std::vector<std::string_view> SplitEnumerators(std::string_view signature);
std::optional<int> FindEnumerator(const std::vector<std::string_view>& names, std::string_view name);

}  // namespace detail

// Indexed by value, and empty where no enumerator has that value.
template <class E>
const std::vector<std::string_view>& EnumNames() {
  static const auto names = []<int... I>(std::integer_sequence<int, I...>) {
    return detail::SplitEnumerators(detail::SpellEnumerators<static_cast<E>(I)...>());
  }
  (std::make_integer_sequence<int, detail::ENUM_VALUES>());
  return names;
}

template <class E>
std::string_view EnumName(E value) {
  const auto index = static_cast<std::size_t>(value);
  return index < EnumNames<E>().size() ? EnumNames<E>()[index] : std::string_view();
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  const std::optional<int> value = detail::FindEnumerator(EnumNames<E>(), name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace zorvath
