#pragma once
// Numbers written in texts: the entry of an answer box, a box's given number, a number
// key's object name. Never throws.
#include <optional>
#include <string>
#include <string_view>

namespace sansu {

// The whole text as a decimal integer ("7", "12", "-3"); nothing for an empty text,
// blanks, other characters or a number out of the int range.
std::optional<int> ParseDecimal(std::string_view text);

} // namespace sansu
