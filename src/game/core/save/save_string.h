#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A list of numbers as one string, for the settings store: {3, 10} is "3;10;".
namespace zorvath::SaveString {

std::string FromList(const std::vector<int>& list);

// Nothing when a piece is not a number.
std::optional<std::vector<int>> FromString(std::string_view text);

}  // namespace zorvath::SaveString
