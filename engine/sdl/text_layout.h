#pragma once
// Line wrapping and alignment of marked-up text, in pixels. The fonts are reached only
// through TextMeasure so that the rules can be tested without them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/sdl/text_markup.h"
#include "engine/ui/text.h"

namespace eng::sdl {

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // The font that draws a character (one font unless a measure has several).
    virtual int FontFor(char32_t /*codePoint*/) const { return 0; }
    // Width in pixels of a piece of valid UTF-8 drawn on one line in one font.
    virtual int Width(std::string_view utf8, int font) const = 0;
};

// A piece of a line in one colour and one font.
struct LaidOutRun {
    std::string text;
    Color color;
    int x = 0;      // from the line's left edge
    int width = 0;
    int font = 0;
};

// How a laid-out line ends.
enum class LineEnd {
    TextEnd,   // the last line of the text
    HardBreak, // a line break in the text
    Phrase,    // wrapped at a space or between phrases (line_breaks.h)
    Forced,    // wrapped inside a word: no phrase boundary fitted the line
};

struct LaidOutLine {
    std::vector<LaidOutRun> runs;
    int width = 0;
    LineEnd end = LineEnd::TextEnd;
};

// Wraps each line to `maxWidth` pixels (no wrapping when it is 0 or less). A line breaks
// at the last phrase boundary that fits (a space, dropped at the break, or a point that
// IsPhraseBreak allows); only when none fits does it break between two other characters,
// keeping closing punctuation and small kana off the start of a line. A single character
// wider than the line stays on it and overflows. Runs are split where the colour or the font
// changes, and measured in their font.
std::vector<LaidOutLine> WrapText(const std::vector<MarkupLine>& lines, const TextMeasure& measure, int maxWidth);

// Where a line's top-left corner lies inside the text rectangle (pixels, origin at the
// rectangle's top left, y down) for an alignment. Text that does not fit overflows on
// the sides the alignment leaves open.
struct BlockMetrics {
    int rectWidth = 0, rectHeight = 0;
    int lineHeight = 0;  // line advance
    int glyphHeight = 0; // height of one drawn line (0: the line advance)
    int lineCount = 0;
};
Vec2 LineOrigin(const BlockMetrics& block, TextAnchor anchor, int lineIndex, int lineWidth);

} // namespace eng::sdl
