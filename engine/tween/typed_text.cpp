/*
 * Cuts the text once, in the constructor, into ordered pieces that cover it without gaps. Prefix
 * then copies whole pieces and balances the colour tags. Anything that fails the tag checks falls
 * through and is shown as ordinary characters.
 */
#include "engine/tween/typed_text.h"

#include <string_view>

namespace eng::tween_detail {
namespace {

constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";

// Continuation bytes have the bit form 10xxxxxx.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the UTF-8 sequence at `at`, or 1 for a byte that does not start a valid one.
size_t CodePointLength(std::string_view s, size_t at) {
    const auto lead = static_cast<unsigned char>(s[at]);
    size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    // The text ends inside the sequence, so the lead byte counts alone.
    if (at + length > s.size()) return 1;
    for (size_t i = 1; i < length; ++i)
        if (!IsContinuation(static_cast<unsigned char>(s[at + i]))) return 1;
    return length;
}

// Length of an opening colour tag "<color=VALUE>" at `at`, or 0.
size_t OpenTagLength(std::string_view s, size_t at) {
    if (s.substr(at, kOpenTag.size()) != kOpenTag) return 0;
    const size_t valueBegin = at + kOpenTag.size();
    for (size_t i = valueBegin; i < s.size(); ++i) {
        const char c = s[i];
        // An empty value makes this no tag, so 0 is returned.
        if (c == '>') return i > valueBegin ? i + 1 - at : 0;
        if (c == '<' || c == '\n' || c == '\r') return 0;
    }
    return 0;
}

} // namespace

TypedText::TypedText(std::string text) : m_text(std::move(text)) {
    const std::string_view s = m_text;
    size_t at = 0;
    while (at < s.size()) {
        if (s[at] == '<') {
            if (const size_t open = OpenTagLength(s, at)) {
                m_pieces.push_back({Kind::Open, at, open});
                at += open;
                continue;
            }
            if (s.substr(at, kCloseTag.size()) == kCloseTag) {
                m_pieces.push_back({Kind::Close, at, kCloseTag.size()});
                at += kCloseTag.size();
                continue;
            }
        }
        // The length is at least 1, so the loop always moves on.
        const size_t length = s.substr(at, 2) == "\r\n" ? 2 : CodePointLength(s, at);
        m_pieces.push_back({Kind::Visible, at, length});
        ++m_visibleCount;
        at += length;
    }
}

std::string TypedText::Prefix(int visible) const {
    // Returning the original here also keeps tags that follow the last visible character.
    if (visible >= m_visibleCount) return m_text;
    std::string out;
    if (visible <= 0) return out;
    int shown = 0;
    int openTags = 0;
    for (const Piece& piece : m_pieces) {
        // Once enough is shown, only closing tags that match an open one are still copied. For
        // "ab<color=red>c</color>d", Prefix(2) stops at the opening tag and gives "ab"; Prefix(3)
        // keeps the closing tag and stops at "d".
        const bool done = shown == visible;
        if (piece.kind == Kind::Visible) {
            if (done) break;
            ++shown;
        } else if (piece.kind == Kind::Open) {
            if (done) break; // a colour that would colour nothing yet
            ++openTags;
        } else if (openTags > 0) {
            --openTags;
        } else if (done) {
            break;
        }
        out.append(m_text, piece.begin, piece.length);
    }
    // Closes colours cut off midway: Prefix(1) of "<color=red>ab</color>" gives
    // "<color=red>a</color>".
    for (; openTags > 0; --openTags) out.append(kCloseTag);
    return out;
}

} // namespace eng::tween_detail
