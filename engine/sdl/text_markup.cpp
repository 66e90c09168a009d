/*
 * Reads text from left to right into lines of coloured runs. At each position ParseMarkup tries a
 * line break, then a colour tag, and otherwise hands one character to Builder. Builder keeps a
 * stack of colours that tags push and pop, and the top one colours what is appended; line breaks
 * leave the stack alone, so a tag can span lines.
 */
#include "engine/sdl/text_markup.h"

#include <cctype>

#include "engine/core/hex_color.h"
#include "engine/sdl/utf8.h"

namespace eng::sdl {
namespace {

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

class Builder {
public:
    explicit Builder(Color base) : m_base(base) { m_colors.push_back(base); }

    void Append(std::string_view bytes) {
        MarkupLine& line = CurrentLine();
        const Color color = m_colors.back();
        // Runs are split by colour, not by tag: text on both sides of a tag that changes nothing
        // stays in one run.
        if (line.empty() || !(line.back().color == color)) line.push_back({"", color});
        line.back().text.append(bytes);
    }
    void Break() {
        // Makes sure the line being ended exists, so a text of just "\n" gives two empty lines.
        CurrentLine();
        m_lines.emplace_back();
    }
    // The alpha is multiplied by the base alpha, not by that of an enclosing tag: with base 0.5, a
    // tag of alpha 1 inside one of 0.5 gives 0.5, not 0.25.
    void Open(Color tag) { m_colors.push_back({tag.r, tag.g, tag.b, tag.a * m_base.a}); }
    void Close() {
        // The base colour stays at the bottom, so Append can rely on m_colors.back().
        if (m_colors.size() > 1) m_colors.pop_back();
    }
    std::vector<MarkupLine> Take() { return std::move(m_lines); }

private:
    MarkupLine& CurrentLine() {
        if (m_lines.empty()) m_lines.emplace_back();
        return m_lines.back();
    }
    Color m_base;
    std::vector<Color> m_colors;
    std::vector<MarkupLine> m_lines;
};

// Length of a colour tag at the start of `text` (0 when it is none) and its colour.
size_t MatchOpenTag(std::string_view text, Color& color) {
    constexpr std::string_view kPrefix = "<color=";
    if (!StartsWithNoCase(text, kPrefix)) return 0;
    const size_t close = text.find('>', kPrefix.size());
    if (close == std::string_view::npos) return 0;
    if (!ParseHexColor(text.substr(kPrefix.size(), close - kPrefix.size()), color)) return 0;
    return close + 1;
}

size_t MatchCloseTag(std::string_view text) {
    constexpr std::string_view kTag = "</color>";
    return StartsWithNoCase(text, kTag) ? kTag.size() : 0;
}

} // namespace

std::vector<MarkupLine> ParseMarkup(std::string_view rawText, Color baseColor) {
    if (rawText.empty()) return {};
    const std::string text = SanitizeUtf8(rawText);
    const std::string_view view = text;
    Builder builder(baseColor);
    size_t i = 0;
    while (i < view.size()) {
        const char c = view[i];
        if (c == '\r') {
            builder.Break();
            i += (i + 1 < view.size() && view[i + 1] == '\n') ? 2 : 1;
            continue;
        }
        if (c == '\n') {
            builder.Break();
            ++i;
            continue;
        }
        if (c == '<') {
            Color tagColor;
            if (const size_t n = MatchOpenTag(view.substr(i), tagColor)) {
                builder.Open(tagColor);
                i += n;
                continue;
            }
            if (const size_t n = MatchCloseTag(view.substr(i))) {
                builder.Close();
                i += n;
                continue;
            }
        }
        // A '<' that starts no known tag also arrives here and is kept as text.
        const size_t length = DecodeUtf8(view, i).length;
        builder.Append(view.substr(i, length));
        i += length;
    }
    // Text made of tags alone appended nothing, so the result has no lines.
    return builder.Take();
}

} // namespace eng::sdl
