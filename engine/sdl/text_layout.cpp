/*
 * Breaks parsed lines into lines that fit a pixel width, then says where each one starts in its
 * rectangle. WrapText gives every hard line its own LineWrapper, which first cuts the line into
 * measured characters, then walks them greedily and emits a laid-out line at each break. Breaks
 * are chosen from summed single-character widths, while the emitted runs are measured again as
 * whole pieces. LineOrigin keeps no state: it relies on the caller passing the width and line
 * count that wrapping gave.
 */
#include "engine/sdl/text_layout.h"

#include <unordered_map>

#include "engine/sdl/line_breaks.h"
#include "engine/sdl/utf8.h"

namespace eng::sdl {
namespace {

struct Char {
    // Points into the text of the parsed run, so the MarkupLine must outlive the wrapper.
    std::string_view bytes;
    char32_t codePoint;
    size_t run;   // index of its run in the hard line
    int font;
    int advance;
};

bool IsBreakSpace(char32_t c) { return c == U' ' || c == U'\u3000'; }

class LineWrapper {
public:
    LineWrapper(const MarkupLine& line, const TextMeasure& measure, std::vector<LaidOutLine>& out)
        : m_line(line), m_measure(measure), m_out(out) {
        struct Measured {
            int font = 0, advance = 0;
        };
        // Holds one entry per distinct character, so repeats cost no measuring. The code point is
        // key enough because neither font nor width depends on colour.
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

    // `width` is the sum of the advances in [start, i). With advances of 10 and a limit of 30,
    // "abc def" overflows at the space: "abc" is emitted and `start` moves to the "d".
    void Wrap(int maxWidth, LineEnd lastEnd) {
        size_t start = 0;
        int width = 0;
        for (size_t i = 0; i < m_chars.size(); ++i) {
            const Char& c = m_chars[i];
            if (maxWidth > 0 && i > start && width + c.advance > maxWidth && IsBreakSpace(c.codePoint)) {
                Emit(start, i, LineEnd::Phrase); // the space at the break is dropped
                start = i + 1;
                width = 0;
                continue;
            }
            // Loops because the remainder after a phrase break can still be too wide. Each pass
            // moves `start` forward, and the loop stops at `start == i`, which leaves an overwide
            // character alone on its line.
            while (maxWidth > 0 && i > start && width + c.advance > maxWidth) {
                if (const Break at = LastPhraseBreak(start, i); at.next != kNone) {
                    Emit(start, at.end, LineEnd::Phrase);
                    start = at.next;
                } else {
                    // Steps back while the next line would begin with a barred character, but
                    // keeps at least one character here. If only character 5 is barred, a cut at 5
                    // becomes 4 and character 4 moves down with it.
                    size_t cut = i;
                    while (cut > start + 1 && NoLineStart(m_chars[cut].codePoint)) --cut;
                    Emit(start, cut, LineEnd::Forced);
                    start = cut;
                }
                // Characters between the new start and `i` were already passed, so their width is
                // carried into the new line.
                width = Sum(start, i);
            }
            width += c.advance;
        }
        // Runs for an empty hard line too, so a blank line still takes up its row.
        Emit(start, m_chars.size(), lastEnd);
    }

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    // A break point: the line ends before `end`, the next one starts at `next`.
    struct Break {
        size_t end = kNone, next = kNone;
    };

    // The last phrase boundary in a line that would end before `limit` (a break just
    // before `limit` included); none when the line would be empty.
    Break LastPhraseBreak(size_t start, size_t limit) const {
        for (size_t j = limit; j > start; --j) {
            if (IsBreakSpace(m_chars[j - 1].codePoint)) {
                // A space that opens the line is no break point, as nothing would stand before it.
                if (j - 1 > start) return {j - 1, j};
                continue;
            }
            // May look at a character before `start`: the phrase rule gets the real context, even
            // across a break.
            const char32_t beforeThat = j >= 2 ? m_chars[j - 2].codePoint : 0;
            if (IsPhraseBreak(beforeThat, m_chars[j - 1].codePoint, m_chars[j].codePoint)) return {j, j};
        }
        return {};
    }

    int Sum(size_t from, size_t to) const {
        int total = 0;
        for (size_t i = from; i < to; ++i) total += m_chars[i].advance;
        return total;
    }

    void Emit(size_t from, size_t to, LineEnd end) {
        LaidOutLine line;
        line.end = end;
        for (size_t i = from; i < to; ++i) {
            const Char& c = m_chars[i];
            // Compares run indexes, not colours, so neighbouring markup runs of equal colour stay
            // separate.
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
    for (size_t i = 0; i < lines.size(); ++i)
        LineWrapper(lines[i], measure, out).Wrap(maxWidth, i + 1 < lines.size() ? LineEnd::HardBreak : LineEnd::TextEnd);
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
    // The last line counts only its glyph height: three lines with an advance of 30 and glyphs of
    // 24 make 84, not 90.
    const int blockHeight = block.lineCount > 0 ? block.lineHeight * (block.lineCount - 1) + glyphHeight : 0;
    // Negative when the line is too wide: 100 minus 120 gives -20, so a centred line starts at -10
    // and a right-aligned one at -20.
    const float free = static_cast<float>(block.rectWidth - lineWidth);
    const float freeRows = static_cast<float>(block.rectHeight - blockHeight);
    const float x = column == 0 ? 0.0f : column == 1 ? free * 0.5f : free;
    const float top = row == 0 ? 0.0f : row == 1 ? freeRows * 0.5f : freeRows;
    return {x, top + static_cast<float>(lineIndex * block.lineHeight)};
}

} // namespace eng::sdl
