// Colour markup and line breaks of text fields.
#include <gtest/gtest.h>

#include "engine/core/hex_color.h"
#include "engine/sdl/text_markup.h"

namespace eng::sdl {
// Has to be in the namespace of MarkupRun for gtest to find it. Channels are scaled to 0..255 and
// cut to whole numbers, so 0.5 prints as 7f. std::hex stays set on a stream, which is why std::dec
// ends the output.
void PrintTo(const MarkupRun& run, std::ostream* os) {
    *os << '"' << run.text << "\" #" << std::hex << static_cast<int>(run.color.r * 255) << '/'
        << static_cast<int>(run.color.g * 255) << '/' << static_cast<int>(run.color.b * 255) << '/'
        << static_cast<int>(run.color.a * 255) << std::dec;
}
} // namespace eng::sdl

namespace {

using eng::Color;
using eng::sdl::MarkupLine;
using eng::sdl::MarkupRun;
using eng::sdl::ParseMarkup;

// The base differs from both tag colours, so a run that wrongly keeps or loses its tag's colour
// fails the comparison.
const Color kBase = Color::FromBytes(10, 20, 30);
const Color kRed = Color::FromBytes(255, 0, 0);
const Color kBlue = Color::FromBytes(0, 0, 255);

// Each inner list holds the runs of one line. An empty inner list is an empty line, while an empty
// outer list means no lines at all.
struct MarkupCase {
    const char* label;
    std::string text;
    std::vector<MarkupLine> lines;
};

void PrintTo(const MarkupCase& c, std::ostream* os) { *os << c.label; }

class MarkupTest : public ::testing::TestWithParam<MarkupCase> {};

// Compares run borders as well as text and colour, so neighbouring pieces of the same colour have
// to be merged: "a</color>b" must give the single run "ab".
TEST_P(MarkupTest, SplitsIntoColouredLines) {
    const MarkupCase& c = GetParam();
    EXPECT_EQ(ParseMarkup(c.text, kBase), c.lines) << c.label;
}

// Open colours behave like a stack: after the inner </color> in the nested case, c is red again,
// and d has the base colour. An opening tag that is not accepted stays as text and opens nothing,
// so the </color> after <color=red>x is a stray one and disappears. The bytes E3 81 begin a
// three-byte character and give one U+FFFD each. The literals are split before "b" because b is a
// hex digit and would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkupTest,
    ::testing::Values(
        MarkupCase{"empty text has no lines", "", {}},
        MarkupCase{"plain text", "すうじ", {{{"すうじ", kBase}}}},
        MarkupCase{"coloured runs", "<color=#ff0000>あか</color>と<color=#0000FF>あお</color>",
                   {{{"あか", kRed}, {"と", kBase}, {"あお", kBlue}}}},
        MarkupCase{"hex digits and tag name in either case", "<COLOR=#Ff0000>あ</Color>", {{{"あ", kRed}}}},
        MarkupCase{"nested tags return to the outer colour",
                   "<color=#ff0000>a<color=#0000ff>b</color>c</color>d",
                   {{{"a", kRed}, {"b", kBlue}, {"c", kRed}, {"d", kBase}}}},
        MarkupCase{"CR LF, LF and a lone CR break lines", "a\r\nb\nc\rd",
                   {{{"a", kBase}}, {{"b", kBase}}, {{"c", kBase}}, {{"d", kBase}}}},
        MarkupCase{"empty lines are kept", "a\r\n\r\nb", {{{"a", kBase}}, {}, {{"b", kBase}}}},
        MarkupCase{"a colour carries over a line break", "<color=#ff0000>a\r\nb</color>",
                   {{{"a", kRed}}, {{"b", kRed}}}},
        MarkupCase{"unknown tags are shown as written", "<b>x</b>", {{{"<b>x</b>", kBase}}}},
        MarkupCase{"named colours are not markup", "<color=red>x</color>", {{{"<color=red>x", kBase}}}},
        MarkupCase{"a short hex colour is not markup", "<color=#f00>x", {{{"<color=#f00>x", kBase}}}},
        MarkupCase{"an unfinished tag is shown", "x<color=#ff00", {{{"x<color=#ff00", kBase}}}},
        MarkupCase{"a stray closing tag is dropped", "a</color>b", {{{"ab", kBase}}}},
        MarkupCase{"an open tag colours to the end", "<color=#ff0000>ab", {{{"ab", kRed}}}},
        MarkupCase{"only tags give no lines", "<color=#ff0000></color>", {}},
        MarkupCase{"a lone less-than sign", "1 < 2", {{{"1 < 2", kBase}}}},
        MarkupCase{"invalid UTF-8 becomes U+FFFD", std::string("a\xff") + "b\xe3\x81",
                   {{{"a\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD", kBase}}}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The tag replaces red, green and blue but scales alpha. 0x80 is 128, so the first run gets 128 /
// 255 * 0.5, about 0.25. Six digits mean a full tag alpha, which leaves the base's 0.5 for the
// second run.
TEST(MarkupAlphaTest, TagAlphaIsMultipliedByTheBaseAlpha) {
    const Color halfBase{0.1f, 0.2f, 0.3f, 0.5f};
    const auto lines = ParseMarkup("<color=#FF000080>a</color><color=#00ff00>b</color>", halfBase);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 2u);
    EXPECT_FLOAT_EQ(lines[0][0].color.a, (128.0f / 255.0f) * 0.5f);
    EXPECT_FLOAT_EQ(lines[0][0].color.r, 1.0f);
    EXPECT_FLOAT_EQ(lines[0][1].color.a, 0.5f);
    EXPECT_FLOAT_EQ(lines[0][1].color.g, 1.0f);
}

// Accepted is a # with exactly six or eight hex digits. The rejected strings cover five, seven and
// ten digits, a missing #, and letters beyond F.
TEST(MarkupAlphaTest, ParseHexColorAcceptsOnlyFullForms) {
    Color c;
    EXPECT_TRUE(eng::ParseHexColor("#015E0AFF", c));
    EXPECT_EQ(c, Color::FromBytes(0x01, 0x5E, 0x0A, 0xFF));
    for (const char* bad : {"", "#", "015E0A", "#015E0", "#015E0AF", "#GG0000", "#015E0AFF00"})
        EXPECT_FALSE(eng::ParseHexColor(bad, c)) << bad;
}

} // namespace
