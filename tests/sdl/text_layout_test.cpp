// Wrapping and alignment of laid-out text, with a measure of fixed widths so that the
// expected lines can be worked out by hand.
#include <gtest/gtest.h>

#include "engine/sdl/text_layout.h"
#include "engine/sdl/utf8.h"

namespace {

using eng::Color;
using eng::TextAnchor;
using eng::sdl::LaidOutLine;
using eng::sdl::ParseMarkup;
using eng::sdl::WrapText;

// Every character is 10 pixels wide, a half-width space 5.
class FixedMeasure : public eng::sdl::TextMeasure {
public:
    // Each step adds the decoded length, so i stays on the first byte of a character and a
    // three-byte kana counts once. "あ い" gives 10 + 5 + 10 = 25. Only U+0020 is narrow: the
    // full-width space U+3000 takes 10 like a kana.
    int Width(std::string_view utf8, int /*font*/) const override {
        int width = 0;
        for (size_t i = 0; i < utf8.size();) {
            const auto c = eng::sdl::DecodeUtf8(utf8, i);
            width += c.codePoint == U' ' ? 5 : 10;
            i += c.length;
        }
        return width;
    }
};

// Joins the runs of each line into one string, so colours and positions drop out and a test
// compares nothing but where the breaks fall. An empty line, having no text to join, comes out as
// "".
std::vector<std::string> Lines(const std::string& text, int maxWidth) {
    FixedMeasure measure;
    std::vector<std::string> out;
    for (const LaidOutLine& line : WrapText(ParseMarkup(text, Color::Black()), measure, maxWidth)) {
        std::string joined;
        for (const auto& run : line.runs) joined += run.text;
        out.push_back(joined);
    }
    return out;
}

using Strings = std::vector<std::string>;

// One row of the wrapping table: the markup text, the width in pixels (0 turns wrapping off) and
// the expected lines.
struct WrapCase {
    const char* label;
    std::string text;
    int maxWidth;
    Strings lines;
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a parameter instead
// of dumping the bytes of the struct.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.label; }

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, BreaksLines) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(Lines(c.text, c.maxWidth), c.lines) << c.label;
}

// Some rows traced. "できるようになりました。" at 80 has room for eight characters, but the break goes back to
// the boundary after the sixth. "なん こ おおい" at 55: up to the second space is 40, one お makes 50,
// the next 60, so the line ends at that space and drops it. "あいう。" at 30 could hold three
// characters, yet う moves down so that "。" does not come first. The suite names cases by index
// because GoogleTest names may not contain the spaces of the labels.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTest,
    ::testing::Values(
        WrapCase{"fits on one line", "あいう", 30, {"あいう"}},
        WrapCase{"a word without a phrase boundary breaks between any two characters", "あいうえおか", 40,
                 {"あいうえ", "おか"}},
        WrapCase{"after a particle before a new word", "できるようになりました。", 80, {"できるように", "なりました。"}},
        WrapCase{"not between て and a particle that leans on it", "リセットしてもよろしいですか。", 80,
                 {"リセットしても", "よろしいですか。"}},
        WrapCase{"where kana turn into kanji or katakana", "あそこの練習をリセット", 70,
                 {"あそこの練習を", "リセット"}},
        WrapCase{"after punctuation", "はい、いいえ", 50, {"はい、", "いいえ"}},
        WrapCase{"a particle needs a word before it", "はじめる", 30, {"はじめ", "る"}},
        WrapCase{"the last boundary that fits wins over an earlier one", "つぎのもんだいをみよう", 90,
                 {"つぎのもんだいを", "みよう"}},
        WrapCase{"no wrapping without a width", "あいうえおか", 0, {"あいうえおか"}},
        WrapCase{"a line with a space breaks after it", "なん こ おおい", 55, {"なん こ", "おおい"}},
        WrapCase{"the space at a break is dropped", "あい うえ", 20, {"あい", "うえ"}},
        WrapCase{"a full-width space is a break point too", "あ\u3000いうえ", 40, {"あ", "いうえ"}},
        WrapCase{"a word longer than the line is split", "abcdefgh ij", 40, {"abcd", "efgh", "ij"}},
        WrapCase{"closing punctuation never starts a line", "あいう。", 30, {"あい", "う。"}},
        WrapCase{"small kana never start a line", "あいっと", 20, {"あ", "いっ", "と"}},
        WrapCase{"a character wider than the line overflows alone", "あい", 5, {"あ", "い"}},
        WrapCase{"hard breaks are kept and wrapped separately", "あいう\r\nえ", 20, {"あい", "う", "え"}},
        WrapCase{"an empty line stays", "あ\r\n\r\nい", 20, {"あ", "", "い"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Three characters fit in 30. "あいう" has no boundary and is cut by force; "え" ends at the hard
// break, with \r\n counting as one. "かの練" would fit too, but the line goes back to the boundary
// before the kanji and ends as a phrase; "練習" reaches the end of the text.
TEST(WrapEndsTest, EachLineSaysHowItEnds) {
    FixedMeasure measure;
    const auto lines = WrapText(ParseMarkup("あいうえ\r\nかの練習", Color::Black()), measure, 30);
    std::vector<eng::sdl::LineEnd> ends;
    for (const LaidOutLine& line : lines) ends.push_back(line.end);
    using eng::sdl::LineEnd;
    EXPECT_EQ(ends, (std::vector<LineEnd>{LineEnd::Forced, LineEnd::HardBreak, LineEnd::Phrase, LineEnd::TextEnd}));
}

// Two characters fit in 20, so the break falls inside the red span. The span becomes one run on
// each line, both red, and x starts again from 0 on the second line.
TEST(WrapRunsTest, RunsKeepTheirColoursAndPositionsAcrossBreaks) {
    FixedMeasure measure;
    const auto lines = WrapText(ParseMarkup("あ<color=#ff0000>いう</color>え", Color::Black()), measure, 20);
    // The sizes are asserted, not just expected, because the lines below index into the vectors
    // and would read past the end if a run were absent.
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].runs.size(), 2u);
    EXPECT_EQ(lines[0].runs[0].text, "あ");
    EXPECT_EQ(lines[0].runs[1].text, "い");
    EXPECT_EQ(lines[0].runs[1].color, Color::FromBytes(255, 0, 0));
    EXPECT_EQ(lines[0].runs[1].x, 10);
    EXPECT_EQ(lines[0].width, 20);
    ASSERT_EQ(lines[1].runs.size(), 2u);
    EXPECT_EQ(lines[1].runs[0].text, "う");
    EXPECT_EQ(lines[1].runs[0].x, 0);
    EXPECT_EQ(lines[1].runs[1].text, "え");
    EXPECT_EQ(lines[1].runs[1].color, Color::Black());
}

// Digits come from a second, narrower font (as when the chosen font lacks them).
class TwoFontMeasure : public eng::sdl::TextMeasure {
public:
    int FontFor(char32_t c) const override { return c >= U'0' && c <= U'9' ? 1 : 0; }
    int Width(std::string_view utf8, int font) const override {
        int width = 0;
        for (size_t i = 0; i < utf8.size();) {
            const auto c = eng::sdl::DecodeUtf8(utf8, i);
            // Checks the caller while measuring: a piece such as "あ1", holding characters of both
            // fonts, fails whichever font is passed. EXPECT is needed here, as ASSERT does not
            // compile in a function that returns a value.
            EXPECT_EQ(FontFor(c.codePoint), font) << "a run measured in a font that does not draw it";
            width += font == 1 ? 6 : 10;
            i += c.length;
        }
        return width;
    }
};

// A run ends where either the colour or the font changes: "12" and "3" share a font but not a
// colour, "3" and "い" a colour but not a font. The 4 would bring the line to 44, over 40, so it
// starts the next one, where 6 + 6 + 10 = 22.
TEST(WrapRunsTest, RunsSplitWhereTheFontChangesAndAreMeasuredInTheirFont) {
    TwoFontMeasure measure;
    const auto lines =
        WrapText(ParseMarkup("あ12<color=#ff0000>3い</color>45う", Color::Black()), measure, 40);
    // あ(10) 1 2 3 (18) い(10) = 38 fits; 4 would not.
    ASSERT_EQ(lines.size(), 2u);
    struct Run {
        std::string text;
        int font, x, width;
    };
    // Each x is the sum of the widths before it: 0, 10, 10 + 12 = 22, 22 + 6 = 28; the last run
    // ends at 28 + 10 = 38, the width of the line.
    const std::vector<Run> first = {{"あ", 0, 0, 10}, {"12", 1, 10, 12}, {"3", 1, 22, 6}, {"い", 0, 28, 10}};
    ASSERT_EQ(lines[0].runs.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(lines[0].runs[i].text, first[i].text) << i;
        EXPECT_EQ(lines[0].runs[i].font, first[i].font) << i;
        EXPECT_EQ(lines[0].runs[i].x, first[i].x) << i;
        EXPECT_EQ(lines[0].runs[i].width, first[i].width) << i;
    }
    EXPECT_EQ(lines[0].width, 38);
    ASSERT_EQ(lines[1].runs.size(), 2u);
    EXPECT_EQ(lines[1].runs[0].text, "45");
    EXPECT_EQ(lines[1].runs[1].text, "う");
    EXPECT_EQ(lines[1].width, 22);
}

TEST(WrapRunsTest, NeverSplitsAUtf8Sequence) {
    // Mixed one-, two-, three- and four-byte characters at every width.
    const std::string text = "aé日😀bñ本🎉c";
    // From 1 to 9 not even one character fits, so each must overflow on a line of its own; at 60
    // six of the nine fit.
    for (int width = 1; width <= 60; ++width)
        for (const std::string& line : Lines(text, width)) {
            EXPECT_EQ(eng::sdl::SanitizeUtf8(line), line) << "width " << width;
            // The text has no hard break, so an empty line could only come from a break that
            // consumed no character.
            EXPECT_FALSE(line.empty()) << "width " << width;
        }
}

struct AlignCase {
    TextAnchor anchor;
    float x, y; // of line 1 of 2 (20 px wide) in a 100 x 50 box, lines 10 apart
};

TEST(LineOriginTest, PlacesLinesByAlignment) {
    const eng::sdl::BlockMetrics block{100, 50, 10, 12, 2}; // block height 10 + 12 = 22
    const AlignCase cases[] = {
        {TextAnchor::UpperLeft, 0, 10},   {TextAnchor::UpperCenter, 40, 10},  {TextAnchor::UpperRight, 80, 10},
        {TextAnchor::MiddleLeft, 0, 24},  {TextAnchor::MiddleCenter, 40, 24}, {TextAnchor::MiddleRight, 80, 24},
        {TextAnchor::LowerLeft, 0, 38},   {TextAnchor::LowerCenter, 40, 38},  {TextAnchor::LowerRight, 80, 38},
    };
    for (const AlignCase& c : cases) {
        // The line index counts from 0, so 1 is the second line, one advance below the top of the
        // block.
        const eng::Vec2 origin = eng::sdl::LineOrigin(block, c.anchor, 1, 20);
        EXPECT_FLOAT_EQ(origin.x, c.x) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(origin.y, c.y) << static_cast<int>(c.anchor);
    }
}

// Free space may be negative and is halved all the same: (20 - 40) / 2 = -10 down and (100 - 120)
// / 2 = -10 across, so the text sticks out equally on both sides.
TEST(LineOriginTest, TextTallerThanTheBoxOverflowsEvenly) {
    const eng::sdl::BlockMetrics block{100, 20, 10, 10, 4}; // 40 px of text in 20
    EXPECT_FLOAT_EQ(eng::sdl::LineOrigin(block, TextAnchor::MiddleCenter, 0, 100).y, -10.0f);
    EXPECT_FLOAT_EQ(eng::sdl::LineOrigin(block, TextAnchor::MiddleCenter, 0, 120).x, -10.0f);
}

} // namespace
