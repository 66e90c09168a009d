/*
 * Turns a whole text into an int, reporting failure through an empty optional.
 */
#include "contents/common/number_text.h"

#include <charconv>

namespace sansu {

std::optional<int> ParseDecimal(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "7a" parses as 7 but stops before end, so it is rejected.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

} // namespace sansu
