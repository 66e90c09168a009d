// Typing a text in: UTF-8 characters and colour tags are never broken.
#include <gtest/gtest.h>

#include <set>

#include "engine/tween/typed_text.h"
#include "engine/ui/text.h"
#include "tween_fixture.h"

namespace tweentest {
namespace {

using namespace eng;
using tween_detail::TypedText;

// One row of the prefix table: visibleCount is what VisibleCount() must give for the whole text,
// and expected is what Prefix(shown) must return. The name becomes the suffix of the generated
// test, so gtest needs it unique and free of spaces and punctuation.
struct PrefixCase {
    const char* name;
    const char* text;
    int visibleCount;
    int shown;
    const char* expected;
};

class TweenTypedText : public testing::TestWithParam<PrefixCase> {};

TEST_P(TweenTypedText, ShowsWholeCharactersAndClosedTags) {
    const PrefixCase& c = GetParam();
    const TypedText typed(c.text);
    EXPECT_EQ(typed.VisibleCount(), c.visibleCount);
    EXPECT_EQ(typed.Prefix(c.shown), c.expected);
}

// Tags add nothing to the count, and Prefix closes those still open at the cut: in NestedTags two
// of three characters are shown, so b's own closing tag is followed by one for the outer colour.
// Text that merely looks like a tag counts character by character, so the unclosed opening gives
// 14, and each byte of a broken UTF-8 sequence counts as one.
INSTANTIATE_TEST_SUITE_P(
    Tween, TweenTypedText,
    testing::Values(
        PrefixCase{"Ascii", "abc", 3, 2, "ab"},
        PrefixCase{"NothingShown", "<color=#FF0000>ab</color>", 2, 0, ""},
        PrefixCase{"Japanese", "こんにちは", 5, 2, "こん"},
        PrefixCase{"FourByteCharacter", "a😀b", 3, 2, "a😀"},
        PrefixCase{"InsideATag", "<color=#FF0000>あか</color>い", 3, 1, "<color=#FF0000>あ</color>"},
        PrefixCase{"TagClosedRightAfter", "<color=#FF0000>あか</color>い", 3, 2, "<color=#FF0000>あか</color>"},
        PrefixCase{"AfterATag", "<color=#FF0000>あか</color>い", 3, 3, "<color=#FF0000>あか</color>い"},
        PrefixCase{"NextTagNotOpenedEarly", "あ<color=#00FF00AA>い</color>", 2, 1, "あ"},
        PrefixCase{"NestedTags", "<color=#111111>a<color=#222222>b</color>c</color>", 3, 2,
                   "<color=#111111>a<color=#222222>b</color></color>"},
        PrefixCase{"CrLfIsOneCharacter", "1\r\n2", 3, 2, "1\r\n"},
        PrefixCase{"LoneLineFeed", "1\n2", 3, 2, "1\n"},
        PrefixCase{"NotATagIsText", "a<colr=1>b", 10, 3, "a<c"},
        PrefixCase{"UnclosedOpenIsText", "<color=#FF0000", 14, 2, "<c"},
        PrefixCase{"BrokenUtf8ByteIsOneCharacter", "a\xE3\x81z", 4, 2, "a\xE3"},
        PrefixCase{"FullTextVerbatim", "<color=#FF0000>x", 1, 1, "<color=#FF0000>x"},
        PrefixCase{"MoreThanAll", "ab", 2, 9, "ab"}),
    [](const testing::TestParamInfo<PrefixCase>& info) { return std::string(info.param.name); });

class TweenTypeText : public TweenFixture {};

TEST_F(TweenTypeText, TypesCharacterByCharacterAndEndsWithTheWholeText) {
    auto* text = obj.AddComponent<Text>();
    text->SetText("old");
    const std::string full = "<color=#FF0000>いち</color>に<color=#0000FF>さん</color>";
    const TypedText typed(full);
    std::set<std::string> allowed;
    // Five visible characters give six legal states, k = 0 to 5, the first being the empty string.
    for (int k = 0; k <= typed.VisibleCount(); ++k) allowed.insert(typed.Prefix(k));

    tween::TypeText(*text, full, 1.0f).SetEase(Ease::Linear);
    EXPECT_EQ(text->text(), "old"); // nothing at creation
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        rt.Step(kFrame);
        EXPECT_TRUE(allowed.count(text->text())) << text->text();
        seen.insert(text->text());
        if (i == 29) {
            EXPECT_EQ(text->text(), "<color=#FF0000>いち</color>に"); // round(0.5 * 5) = 3
        }
    }
    EXPECT_EQ(text->text(), full);
    // Each step's text was already found in allowed, so equal sizes mean that no prefix was
    // skipped, the empty one included.
    EXPECT_EQ(seen.size(), allowed.size());
}

} // namespace
} // namespace tweentest
