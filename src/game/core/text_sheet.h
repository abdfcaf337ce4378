#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/language.h"

namespace zorvath {

// Each key's texts, in the order of `Language`. A row may end early.
using TextSheet = std::map<std::string, std::vector<std::string>, std::less<>>;

// Reads a workbook in the XML Spreadsheet 2003 form. Throws std::runtime_error when it is not one.
TextSheet ParseTextSheet(std::string_view xml);

// The row "<key>_safe" comes before the key's own. Nothing when there is neither.
std::optional<std::string> FindText(const TextSheet& sheet, std::string_view key, Language language);

// A text that follows a number may give a form for each plural category of its language, split by '|', in the
// order zero, one, two, few, many, other of the categories the language has for whole numbers: Polish
// "Bełt|Bełty|Bełtów" gives "1 bełt", "22 bełty", "25 bełtów". A text with fewer forms uses its last for the rest.
std::string_view CountedForm(std::string_view text, Language language, long long count);

// "tip_1" to "tip_99", those that the sheet has, in that order.
std::vector<std::string> TipIds(const TextSheet& sheet);

}  // namespace zorvath
