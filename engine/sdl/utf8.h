#pragma once
// UTF-8 stepping for text layout: one code point at a time, never splitting a sequence.
// Invalid bytes count as one character each and are shown as U+FFFD.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng::sdl {

inline constexpr char32_t kReplacementChar = 0xFFFD;

struct Utf8Char {
    char32_t codePoint = 0;
    size_t length = 0; // bytes consumed (at least 1 unless at the end)
    bool valid = false;
};

// Decodes the character starting at `offset`; length 0 at the end of the text.
Utf8Char DecodeUtf8(std::string_view text, size_t offset);

// Appends the UTF-8 encoding of a code point.
void AppendUtf8(std::string& out, char32_t codePoint);

// The text with every invalid sequence replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view text);

} // namespace eng::sdl
