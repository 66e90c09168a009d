#include "engine/sdl/text_layout.h"

#include <unordered_map>

#include "engine/sdl/utf8.h"

namespace eng::sdl {
namespace {

struct Char {
    std::string_view bytes;
    char32_t codePoint;
    size_t run;   // index of its run in the hard line
    int font;
    int advance;
};

bool IsBreakSpace(char32_t c) { return c == U' ' || c == U'\u3000'; }

// Characters that must not begin a line.
bool NoLineStart(char32_t c) {
    static constexpr std::u32string_view kSet =
        U"、。，．,.・：；:;？！?!ー～」』）］｝〕〉》】〙〗’”)]}"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ々";
    return kSet.find(c) != std::u32string_view::npos;
}

class LineWrapper {
public:
    LineWrapper(const MarkupLine& line, const TextMeasure& measure, std::vector<LaidOutLine>& out)
        : m_line(line), m_measure(measure), m_out(out) {
        struct Measured {
            int font = 0, advance = 0;
        };
        std::unordered_map<char32_t, Measured> measured;
        for (size_t r = 0; r < line.size(); ++r) {
            const std::string_view text = line[r].text;
            for (size_t i = 0; i < text.size();) {
                const Utf8Char c = DecodeUtf8(text, i);
                const std::string_view bytes = text.substr(i, c.length);
                auto [it, added] = measured.try_emplace(c.codePoint);
                if (added) {
                    it->second.font = measure.FontFor(c.codePoint);
                    it->second.advance = measure.Width(bytes, it->second.font);
                }
                m_chars.push_back({bytes, c.codePoint, r, it->second.font, it->second.advance});
                i += c.length;
            }
        }
    }

    void Wrap(int maxWidth) {
        size_t start = 0;
        size_t lastSpace = kNone;
        int width = 0;
        for (size_t i = 0; i < m_chars.size(); ++i) {
            const Char& c = m_chars[i];
            bool skip = false;
            while (maxWidth > 0 && i > start && width + c.advance > maxWidth) {
                if (IsBreakSpace(c.codePoint)) {
                    Emit(start, i);
                    start = i + 1;
                    width = 0;
                    lastSpace = kNone;
                    skip = true;
                    break;
                }
                if (lastSpace != kNone && lastSpace > start) {
                    Emit(start, lastSpace);
                    start = lastSpace + 1;
                } else {
                    size_t at = i;
                    while (at > start + 1 && NoLineStart(m_chars[at].codePoint)) --at;
                    Emit(start, at);
                    start = at;
                }
                lastSpace = kNone;
                width = Sum(start, i);
            }
            if (skip) continue;
            if (IsBreakSpace(c.codePoint)) lastSpace = i;
            width += c.advance;
        }
        Emit(start, m_chars.size());
    }

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    int Sum(size_t from, size_t to) const {
        int total = 0;
        for (size_t i = from; i < to; ++i) total += m_chars[i].advance;
        return total;
    }

    void Emit(size_t from, size_t to) {
        LaidOutLine line;
        for (size_t i = from; i < to; ++i) {
            const Char& c = m_chars[i];
            if (line.runs.empty() || m_lastRun != c.run || line.runs.back().font != c.font) {
                line.runs.push_back({"", m_line[c.run].color, 0, 0, c.font});
                m_lastRun = c.run;
            }
            line.runs.back().text.append(c.bytes);
        }
        for (LaidOutRun& run : line.runs) {
            run.x = line.width;
            run.width = m_measure.Width(run.text, run.font);
            line.width += run.width;
        }
        m_lastRun = kNone;
        m_out.push_back(std::move(line));
    }

    const MarkupLine& m_line;
    const TextMeasure& m_measure;
    std::vector<LaidOutLine>& m_out;
    std::vector<Char> m_chars;
    size_t m_lastRun = kNone;
};

} // namespace

std::vector<LaidOutLine> WrapText(const std::vector<MarkupLine>& lines, const TextMeasure& measure, int maxWidth) {
    std::vector<LaidOutLine> out;
    for (const MarkupLine& line : lines) LineWrapper(line, measure, out).Wrap(maxWidth);
    return out;
}

Vec2 LineOrigin(const BlockMetrics& block, TextAnchor anchor, int lineIndex, int lineWidth) {
    int column = 0, row = 0; // 0 left/upper, 1 centre/middle, 2 right/lower
    switch (anchor) {
    case TextAnchor::UpperLeft: column = 0; row = 0; break;
    case TextAnchor::UpperCenter: column = 1; row = 0; break;
    case TextAnchor::UpperRight: column = 2; row = 0; break;
    case TextAnchor::MiddleLeft: column = 0; row = 1; break;
    case TextAnchor::MiddleCenter: column = 1; row = 1; break;
    case TextAnchor::MiddleRight: column = 2; row = 1; break;
    case TextAnchor::LowerLeft: column = 0; row = 2; break;
    case TextAnchor::LowerCenter: column = 1; row = 2; break;
    case TextAnchor::LowerRight: column = 2; row = 2; break;
    }
    const int glyphHeight = block.glyphHeight > 0 ? block.glyphHeight : block.lineHeight;
    const int blockHeight = block.lineCount > 0 ? block.lineHeight * (block.lineCount - 1) + glyphHeight : 0;
    const float free = static_cast<float>(block.rectWidth - lineWidth);
    const float freeRows = static_cast<float>(block.rectHeight - blockHeight);
    const float x = column == 0 ? 0.0f : column == 1 ? free * 0.5f : free;
    const float top = row == 0 ? 0.0f : row == 1 ? freeRows * 0.5f : freeRows;
    return {x, top + static_cast<float>(lineIndex * block.lineHeight)};
}

} // namespace eng::sdl
