#pragma once
// Removes blanks and comments outside strings from JSON text, so that the parser (which
// handles every character of its input one by one) reads an indented data file in about
// half the time. Valid input keeps its meaning exactly; input that is not valid stays
// not valid.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The compact text, or nothing when a string or a comment is not closed (the caller then
// parses the original text to report the error where it is).
std::optional<std::string> CompactJson(std::string_view text);

} // namespace eng
