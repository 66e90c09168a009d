/*
 * Decodes, encodes and repairs UTF-8 without keeping any state. DecodeUtf8 checks one sequence and
 * reports how many bytes to step over, and SanitizeUtf8 loops on it, copying valid sequences and
 * writing U+FFFD through AppendUtf8 for the others.
 */
#include "engine/sdl/utf8.h"

namespace eng::sdl {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

} // namespace

Utf8Char DecodeUtf8(std::string_view text, size_t offset) {
    if (offset >= text.size()) return {};
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (lead < 0x80) return {lead, 1, true};

    size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // The lead byte gives the length, its payload bits and the smallest value that needs that
    // length. E2 82 AC starts with 2, then becomes 0x82 and finally 0x20AC.
    if ((lead & 0xE0) == 0xC0) { length = 2; cp = lead & 0x1F; minimum = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { length = 3; cp = lead & 0x0F; minimum = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { length = 4; cp = lead & 0x07; minimum = 0x10000; }
    else return {kReplacementChar, 1, false};

    if (offset + length > text.size()) return {kReplacementChar, 1, false};
    for (size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        // Consuming just one byte lets decoding resume at the next: E2 41 gives U+FFFD, then 'A'.
        if (!IsContinuation(byte)) return {kReplacementChar, 1, false};
        cp = (cp << 6) | (byte & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {kReplacementChar, 1, false};
    return {cp, length, true};
}

// Values that UTF-8 cannot carry are written as U+FFFD, so the output stays valid.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementChar;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string SanitizeUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Each step advances by at least one byte, so the loop ends. The result can outgrow the
    // reserved size, as one bad byte becomes three.
    for (size_t i = 0; i < text.size();) {
        const Utf8Char c = DecodeUtf8(text, i);
        if (c.valid) out.append(text.substr(i, c.length));
        else AppendUtf8(out, kReplacementChar);
        i += c.length;
    }
    return out;
}

} // namespace eng::sdl
