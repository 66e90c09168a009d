#include "engine/resources/json_compact.h"

namespace eng {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Characters of literals, numbers and stray words: two of them separated by a blank must
// stay separated ("[1 2]" is an error, "[12]" is not).
bool IsBare(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || c == '.' || c == '-' ||
           c == '+' || c == '_' || u >= 0x80;
}

} // namespace

std::optional<std::string> CompactJson(std::string_view text) {
    // Written through a pointer into a buffer as long as the text: the result is never longer.
    std::string out(text.size(), '\0');
    char* const begin = out.data();
    char* write = begin;
    bool gap = false; // blanks or comments were skipped since the last copied character
    const char* read = text.data();
    const char* const end = read + text.size();
    while (read < end) {
        const char c = *read;
        if (IsBlank(c)) {
            gap = true;
            ++read;
            continue;
        }
        if (c == '/' && read + 1 < end && (read[1] == '/' || read[1] == '*')) {
            const std::string_view rest(read + 2, static_cast<size_t>(end - read - 2));
            if (read[1] == '/') {
                const size_t stop = rest.find_first_of("\r\n"); // as the parser ends a line comment
                read = stop == std::string_view::npos ? end : read + 2 + stop + 1;
            } else {
                const size_t stop = rest.find("*/");
                if (stop == std::string_view::npos) return std::nullopt;
                read += 2 + stop + 2;
            }
            gap = true;
            continue;
        }
        if (gap && write != begin && IsBare(write[-1]) && IsBare(c)) *write++ = ' ';
        gap = false;
        if (c != '"') {
            *write++ = c;
            ++read;
            continue;
        }
        // A string is copied as it is, escapes included.
        *write++ = *read++;
        while (read < end && *read != '"') {
            if (*read == '\\' && read + 1 < end) *write++ = *read++;
            *write++ = *read++;
        }
        if (read >= end) return std::nullopt;
        *write++ = *read++;
    }
    out.resize(static_cast<size_t>(write - begin));
    return out;
}

} // namespace eng
