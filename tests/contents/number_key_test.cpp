// Number keys and answer boxes: entry-text conversion, the one-press entry, counter rows
// and read-aloud boxes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "contents/common/answer_boxes.h"
#include "contents/common/number_text.h"
#include "contents/contents_fixture.h"
#include "engine/headless/headless_app.h"
#include "engine/ui/text.h"

namespace {

using contentstest::ContentsScene;

// These tests cover number input in three separate stages: turning a key's text into a number,
// entering numbers on a running level, and showing or speaking the number of a box. The parse
// table calls the converter directly and needs no scene. The entry tests start level 1 of the
// addition scene in SetUp and work through its real keys. The box tests build bare objects in
// their own headless app, so a failure there points at the helper functions and not at scene data.
struct ParseCase {
    const char* text;
    // An empty optional means the text was refused, which keeps a refusal apart from the valid
    // number 0.
    std::optional<int> number;
};

class NumberKeyParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(NumberKeyParse, TakesTheWholeTextAsADecimalNumber) {
    EXPECT_EQ(sansu::ParseDecimal(GetParam().text), GetParam().number) << "'" << GetParam().text << "'";
}

// The refusals mark the edges of the rule: "3a" does not yield 3, a space on either side is not
// trimmed, 99999999999 does not fit a 32-bit int, and the full-width "７" is a multi-byte character
// and not an ASCII digit.
INSTANTIATE_TEST_SUITE_P(NumberKey, NumberKeyParse,
                         ::testing::Values(ParseCase{"0", 0}, ParseCase{"7", 7}, ParseCase{"19", 19},
                                           ParseCase{"-3", -3}, ParseCase{"", std::nullopt},
                                           ParseCase{" 7", std::nullopt}, ParseCase{"7 ", std::nullopt},
                                           ParseCase{"3a", std::nullopt}, ParseCase{"KakuninnButton", std::nullopt},
                                           ParseCase{"99999999999", std::nullopt},
                                           ParseCase{"７", std::nullopt}));

class NumberKeyEntry : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Enter();
        scene.StartLevel(1);
    }
    ContentsScene scene{"Menu5_1ContentsScene"};
};

TEST_F(NumberKeyEntry, ASecondPressReplacesTheFirstAndEachIsSpoken) {
    scene.MarkSounds();
    scene.PressKey(3);
    scene.PressKey(5);
    EXPECT_EQ(scene.Entry(), "5");
    EXPECT_EQ(scene.SoundsSinceMark(),
              (std::vector<std::string>{"Raw/click2", "Raw/3", "Raw/click2", "Raw/5"}));
}

TEST_F(NumberKeyEntry, AKeyNamedByNoNumberLogsOnceAndDoesNothing) {
    eng::GameObject& key = scene.Key("7");
    // The name is changed and not the label, because the entry takes its number from the object's
    // name.
    key.SetName("seven");
    scene.PressKey(2);
    scene.MarkSounds();
    // Counted after key 2 was pressed, so the one extra line expected below can come only from the
    // renamed key.
    const size_t logLines = scene.app().log()->Lines().size();
    scene.Press(key);
    EXPECT_EQ(scene.Entry(), "2");
    EXPECT_EQ(scene.SoundsSinceMark(), std::vector<std::string>{"Raw/click2"});
    EXPECT_EQ(scene.app().log()->Lines().size(), logLines + 1);
    EXPECT_TRUE(scene.app().LogContains("'seven'"));
    scene.PressKey(4); // the press lock was released
    EXPECT_EQ(scene.Entry(), "4");
}

class NumberKeyBoxes : public ::testing::Test {
protected:
    // A box as the scenes build it: child 0 its text, child 1 a row of `images` pictures.
    eng::GameObject& MakeBox(int images) {
        eng::GameObject& box = app.runtime().CreateObject("LeftText");
        app.runtime().CreateObject("Number", &box).AddComponent<eng::Text>();
        eng::GameObject& row = app.runtime().CreateObject("Counters", &box);
        for (int i = 0; i < images; ++i) app.runtime().CreateObject("Counter", &row);
        return box;
    }
    // Counts the images whose scale is exactly one. The comparison adds 0 or 1, so an image at
    // some other scale counts as hidden.
    static int Shown(eng::GameObject& row) {
        int shown = 0;
        for (const auto& image : row.Children()) shown += image->transform().localScale() == eng::Vec3::One();
        return shown;
    }
    eng::HeadlessApp app;
};

TEST_F(NumberKeyBoxes, CounterRowShowsTheFirstNImages) {
    eng::GameObject& row = *MakeBox(10).Child(1);
    // The same row is reused from case to case, so the step from 12 to -1 also shows that images
    // come off again. 12 is more than the row holds and shows its 10 images; -1 shows none.
    for (const auto& [n, shown] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {7, 7}, {10, 10}, {12, 10}, {-1, 0}}) {
        sansu::LayoutCounterRow(&row, n);
        EXPECT_EQ(Shown(row), shown) << "n = " << n;
        for (int i = 0; i < row.childCount(); ++i)
            EXPECT_EQ(row.Child(i)->transform().localScale().x, i < n ? 1.0f : 0.0f) << "n = " << n << ", image " << i;
    }
    sansu::HideCounterRow(&row);
    EXPECT_EQ(Shown(row), 0);
    sansu::LayoutCounterRow(nullptr, 3); // a missing row is skipped
}

TEST_F(NumberKeyBoxes, ReadAloudBoxSpeaksItsNumberAndIsSilentWhenEmpty) {
    // A box without pictures is enough, as the number is read from the text in child 0.
    eng::GameObject& box = MakeBox(0);
    auto* text = box.Child(0)->GetComponent<eng::Text>();
    const auto numberVoices = [&] {
        int plays = 0;
        for (const auto& play : app.audio().Plays()) plays += play.clip.rfind("Raw/", 0) == 0;
        return plays;
    };
    sansu::ReadAloudBox(box, "test");
    EXPECT_EQ(numberVoices(), 0);
    text->SetText("6");
    sansu::ReadAloudBox(box, "test");
    // This counts plays of every kind, so it also shows that the earlier call on the empty box
    // played nothing. It is an ASSERT because back() on an empty list would be undefined.
    ASSERT_EQ(app.audio().Plays().size(), 1u);
    EXPECT_EQ(app.audio().Plays().back().clip, "Raw/6");
    EXPECT_EQ(text->text(), "6");
    // A text that is no number is logged with its content and adds no play, whereas the empty text
    // above was merely silent.
    text->SetText("?");
    sansu::ReadAloudBox(box, "test");
    EXPECT_EQ(app.audio().Plays().size(), 1u);
    EXPECT_TRUE(app.LogContains("'?'"));
}

} // namespace
