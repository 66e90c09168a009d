// The n-th from a side, "Menu2_2ContentsScene": the questions per level, which item is the
// answer, the selection by tapping an item, the hint at the first wrong check, and the
// check button that moves on from the hint.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "contents/common/mode_button.h"
#include "contents/counting/counting_fixture.h"

namespace countingtest {
namespace {

// --- questions per level ------------------------------------------------------------------

struct OrdinalLevelCase {
    // One row of expectations per level: the wording of the question, the axis the cursor moves
    // along and its two sizes.
    int level;
    std::string firstSide, otherSide; // the question's start from either side
    bool column;                      // the cursor moves in y and its width changes
    float openSize, hintSize;         // the changing extent of the cursor
};

std::string LevelName(const ::testing::TestParamInfo<OrdinalLevelCase>& info) {
    return contentstest::ModeObjectOfLevel(info.param.level);
}

class OrdinalLevel : public ::testing::TestWithParam<OrdinalLevelCase> {
protected:
    // Levels 2 and 3 can only be started once the earlier ones are stored as cleared, so the
    // progress is written before the scene is entered.
    void SetUp() override {
        OpenAllLevels(scene, 2, 2);
        scene.Enter();
        scene.StartLevel(GetParam().level);
    }
    // The size across the direction of travel, which grows in the hint: the width in a column, the
    // height in a row. KeptExtent returns the other one, which must stay the same.
    float Extent(bool column) {
        const eng::Vec2 size = scene.Cursor().transform().size();
        return column ? size.x : size.y;
    }
    float KeptExtent(bool column) {
        const eng::Vec2 size = scene.Cursor().transform().size();
        return column ? size.y : size.x;
    }

    NthScene scene{51};
};

TEST_P(OrdinalLevel, TheQuestionNamesTheSideInItsColourAndTheOrdinalInRed) {
    const OrdinalLevelCase c = GetParam();
    auto& mode = scene.Ordinal();
    std::set<std::string> texts;
    // The first pass checks the question StartLevel asked and later ones those from SetQuestion.
    // m_nMondaiNumber counts from zero, so 2 is shown as 3. The start string ends with the red tag
    // still open, which is why only a closing tag follows the number.
    for (int question = 0; question < 200; ++question) {
        const std::string start = mode.m_bLeft ? c.firstSide : c.otherSide;
        ASSERT_EQ(scene.QuestionText(), start + std::to_string(mode.m_nMondaiNumber + 1) + "</color>ばんめ");
        texts.insert(scene.QuestionText());
        mode.SetQuestion();
    }
    EXPECT_EQ(texts.size(), 10u) << "both sides, five ordinals";
}

TEST_P(OrdinalLevel, TheCursorGlidesToTheTappedItemAndGrowsRedOnTheAnswerInTheHint) {
    const OrdinalLevelCase c = GetParam();
    auto& mode = scene.Ordinal();
    EXPECT_FLOAT_EQ(Extent(c.column), c.openSize);
    // Remembered before anything moves, to compare with the same extent once the hint has grown
    // the cursor.
    const float kept = KeptExtent(c.column);
    EXPECT_FLOAT_EQ(scene.CursorAlong(c.column), scene.ItemAlong(0, c.column));

    // An item far from item 0 that is not the answer.
    const int wrong = scene.ScreenAnswerItem() == 4 ? 3 : 4;
    // Item 4 is used unless it is the answer, then item 3. Either is far enough from item 0 for
    // the glide to be caught under way.
    scene.MarkSounds();
    ASSERT_TRUE(scene.Tap(scene.Item(wrong)));
    scene.app().Wait(0.3f);
    EXPECT_NE(scene.CursorAlong(c.column), scene.ItemAlong(0, c.column)) << "still gliding 0.1 s after the tap";
    // The first look only requires that the cursor has left item 0, since its exact place depends
    // on the frame; after this further wait it must stand exactly on the item.
    scene.app().Wait(0.2f);
    EXPECT_EQ(mode.m_nSelectNumber, wrong);
    EXPECT_FLOAT_EQ(scene.CursorAlong(c.column), scene.ItemAlong(wrong, c.column));
    EXPECT_EQ(scene.SoundsSinceMark(), std::vector<std::string>{"Raw/click2"}) << "only the click";

    scene.PressCheck();
    ASSERT_TRUE(mode.m_bHintShow);
    auto* image = scene.Cursor().GetComponent<eng::Image>();
    EXPECT_EQ(image->color(), eng::Color(1, 0, 0)) << "red at once";
    // The colour switches in the same frame, but place and size are animated, so they are compared
    // only after this wait.
    scene.app().Wait(0.25f);
    EXPECT_FLOAT_EQ(scene.CursorAlong(c.column), scene.ItemAlong(mode.AnswerItem(), c.column));
    EXPECT_FLOAT_EQ(Extent(c.column), c.hintSize);
    EXPECT_FLOAT_EQ(KeptExtent(c.column), kept);

    // In the hint state the same button asks the next question instead of checking, and the cursor
    // goes back to item 0 whatever was selected.
    scene.PressCheck(); // "つぎへ"
    EXPECT_EQ(image->color(), eng::Color(1, 1, 1)) << "white at once";
    scene.app().Wait(0.25f);
    EXPECT_FLOAT_EQ(Extent(c.column), c.openSize);
    EXPECT_FLOAT_EQ(scene.CursorAlong(c.column), scene.ItemAlong(0, c.column));
}

// The strings are compared character for character, colour tags included. Only level 2 is a
// column, so there the width goes from 300 to 380, while in the rows the height goes from 190 to
// 240.
INSTANTIATE_TEST_SUITE_P(
    Menu2_2, OrdinalLevel,
    ::testing::Values(OrdinalLevelCase{1, "<color=#015E0AFF>まえ</color>から、<color=#ff0000>",
                                       "<color=#003468FF>うしろ</color>から、<color=#ff0000>", false, 190, 240},
                      OrdinalLevelCase{2, "<color=#015E0AFF>うえ</color>から、<color=#ff0000>",
                                       "<color=#003468FF>した</color>から、<color=#ff0000>", true, 300, 380},
                      OrdinalLevelCase{3, "<color=#015E0AFF>ひだり</color>から、<color=#ff0000>",
                                       "<color=#003468FF>みぎ</color>から、<color=#ff0000>", false, 190, 240}),
    LevelName);

// --- the draw and the answer item ------------------------------------------------------------

TEST(Menu2_2Questions, OrdinalsNeverRepeatButTheSideAndTheAnswerItemMay) {
    // No level is started: the draw is called on the mode directly, so nothing on the screen takes
    // part.
    NthScene scene(52);
    scene.Enter();
    auto& mode = scene.Ordinal(1);
    // Since -1 is outside 0 to 4, the first draw isn't barred from any ordinal.
    EXPECT_EQ(mode.m_nMondaiNumber, -1);
    EXPECT_TRUE(mode.m_bLeft);
    std::set<int> ordinals;
    int sideRepeats = 0, sideChanges = 0, itemRepeats = 0;
    // No item has index -1, so the first pass can't count as a repeated item.
    int previous = -1, previousItem = -1;
    bool previousSide = mode.m_bLeft;
    for (int i = 0; i < 2000; ++i) {
        mode.CrateQuestion();
        ASSERT_GE(mode.m_nMondaiNumber, 0);
        ASSERT_LE(mode.m_nMondaiNumber, 4);
        ASSERT_NE(mode.m_nMondaiNumber, previous) << "question " << i;
        ordinals.insert(mode.m_nMondaiNumber);
        (mode.m_bLeft == previousSide ? sideRepeats : sideChanges) += 1;
        itemRepeats += mode.AnswerItem() == previousItem;
        previous = mode.m_nMondaiNumber;
        previousItem = mode.AnswerItem();
        previousSide = mode.m_bLeft;
    }
    EXPECT_EQ(ordinals.size(), 5u);
    EXPECT_GT(sideRepeats, 0);
    EXPECT_GT(sideChanges, 0);
    // An item can come twice in a row although ordinals can't: m 3 from the first side is item 3,
    // and m 1 from the other side is 4 - 1, again item 3.
    EXPECT_GT(itemRepeats, 0);
}

// m counts from zero as m_nMondaiNumber does. The labels hold only the digit; the test adds the
// colour and the ending.
struct AnswerCase {
    bool left;
    int m;
    int item;
    const char* labels[5]; // items 0 to 4 in the hint
};

TEST(Menu2_2Questions, TheAnswerItemAndTheHintLabelsCountFromTheAskedSide) {
    const std::string green = "<color=#015E0AFF>", blue = "<color=#003468FF>";
    const AnswerCase cases[] = {
        {true, 0, 0, {"1", "2", "3", "4", "5"}},
        {true, 3, 3, {"1", "2", "3", "4", "5"}},
        {false, 0, 4, {"5", "4", "3", "2", "1"}},
        {false, 1, 3, {"5", "4", "3", "2", "1"}}, // the second from the back
        {false, 4, 0, {"5", "4", "3", "2", "1"}},
    };
    NthScene scene(53);
    scene.Enter();
    auto& mode = scene.Ordinal(1);
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(std::string(c.left ? "first side" : "other side") + ", m " + std::to_string(c.m));
        // Side and ordinal are set by hand, so no draw is involved. From the first side the answer
        // is item m and item i is labelled i + 1; from the other side they are 4 - m and 5 - i.
        // With m 1 from the back the answer is item 3, labelled 2.
        mode.m_bLeft = c.left;
        mode.m_nMondaiNumber = c.m;
        EXPECT_EQ(mode.AnswerItem(), c.item);
        for (int item = 0; item < 5; ++item)
            EXPECT_EQ(mode.HintLabel(item), (c.left ? green : blue) + c.labels[item] + "ばんめ</color>");
    }
}

// --- checks and the hint ------------------------------------------------------------------------

class OrdinalTest : public ::testing::Test {
protected:
    // Level 1 starts without any stored progress, so no keys are set here and the star count
    // begins as never stored, read as -1.
    void SetUp() override {
        scene.Enter();
        scene.StartLevel(1);
    }
    sansu::COrdinalPositionMode& mode() { return scene.Ordinal(); }
    // Asks questions until the answer item is (or is not) item 0.
    void QuestionWithAnswerAtItemZero(bool atZero) {
        while ((mode().AnswerItem() == 0) != atZero) mode().SetQuestion();
        scene.app().Wait(0.25f); // the cursor is back on item 0
    }

    NthScene scene{54};
    const std::string starKey = sansu::StarCountKey(2, 2, 1);
};

TEST_F(OrdinalTest, ACheckWithoutATapAnswersItemZero) {
    // A new question selects item 0, so checking without a tap submits that item. It is right or
    // wrong depending on the question, hence the two halves of this test.
    QuestionWithAnswerAtItemZero(true);
    scene.MarkSounds();
    scene.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/ok"), 1);
    EXPECT_EQ(scene.Pref(starKey), 1);
    // Lets the star finish its flight before the second half presses the button again.
    scene.app().Wait(1.4f);

    QuestionWithAnswerAtItemZero(false);
    scene.MarkSounds();
    scene.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 1);
    EXPECT_TRUE(mode().m_bHintShow);
    EXPECT_EQ(scene.Pref(starKey), 1);
}

TEST_F(OrdinalTest, TheFirstWrongCheckShowsTheHint) {
    // Read before the check, to show later that the hint explains the same question and doesn't
    // draw a new one.
    const int answer = scene.ScreenAnswerItem();
    for (int item = 0; item < 5; ++item) EXPECT_TRUE(Hidden(scene.Label(item))) << "label " << item;
    EXPECT_EQ(scene.CheckText(), "かくにん");
    scene.Select(scene.WrongItem());
    scene.MarkSounds();
    scene.PressCheck();
    // The mark is set after the selection, so this click comes from the check button and must
    // precede the wrong sound.
    EXPECT_EQ(scene.SoundsSinceMark(), (std::vector<std::string>{"Raw/click2", "Raw/wrong1"}));
    EXPECT_TRUE(mode().m_bHintShow);
    EXPECT_EQ(scene.CheckText(), "つぎへ");
    for (int item = 0; item < 5; ++item) {
        EXPECT_TRUE(Shown(scene.Label(item))) << "label " << item;
        EXPECT_EQ(TextOf(scene.Label(item)), mode().HintLabel(item));
    }
    EXPECT_EQ(mode().AnswerItem(), answer);
    EXPECT_TRUE(Shown(scene.Check())) << "the check button stays";
}

TEST_F(OrdinalTest, InTheHintStateItemsOnlyClickAndTheCheckButtonMovesOnWithoutAStar) {
    scene.Select(scene.WrongItem());
    scene.PressCheck();
    ASSERT_TRUE(mode().m_bHintShow);
    const int selected = mode().m_nSelectNumber;
    const std::string question = scene.QuestionText();
    // The cursor is still gliding to the answer after the check; its position is a usable
    // reference only once it has come to rest.
    scene.app().Wait(0.25f);
    const float cursorX = scene.CursorAlong(false);

    scene.MarkSounds();
    // Even the right item must change nothing now: the earlier wrong selection and the cursor stay
    // as they were.
    scene.Select(scene.ScreenAnswerItem());
    scene.app().Wait(0.25f);
    EXPECT_EQ(scene.SoundsSinceMark(), std::vector<std::string>{"Raw/click2"});
    EXPECT_EQ(mode().m_nSelectNumber, selected);
    EXPECT_FLOAT_EQ(scene.CursorAlong(false), cursorX);
    EXPECT_TRUE(mode().m_bHintShow);

    scene.MarkSounds();
    scene.PressCheck();
    EXPECT_EQ(scene.SoundsSinceMark(), std::vector<std::string>{"Raw/click2"}) << "no right or wrong sound";
    // Still -1, so the count was never written, not even as zero.
    EXPECT_EQ(scene.Pref(starKey), -1);
    EXPECT_FALSE(scene.SceneLock()) << "no star flies";
    EXPECT_FALSE(mode().m_bHintShow);
    EXPECT_EQ(mode().m_nSelectNumber, 0);
    EXPECT_EQ(scene.CheckText(), "かくにん");
    for (int item = 0; item < 5; ++item) EXPECT_TRUE(Hidden(scene.Label(item))) << "label " << item;
    EXPECT_NE(scene.QuestionText(), question) << "the ordinal never repeats";
}

TEST_F(OrdinalTest, ARightCheckGivesAStarAndTheNextQuestionStartsOnItemZero) {
    const std::string question = scene.QuestionText();
    scene.Select(scene.ScreenAnswerItem());
    scene.MarkSounds();
    // Everything below is checked without a further wait: the next question is already in place
    // while the star is still flying and the scene is locked.
    scene.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/ok"), 1);
    EXPECT_EQ(scene.Pref(starKey), 1);
    EXPECT_TRUE(scene.SceneLock()) << "the star flies in";
    EXPECT_FALSE(mode().m_bHintShow);
    EXPECT_EQ(mode().m_nSelectNumber, 0);
    EXPECT_NE(scene.QuestionText(), question);
}

TEST_F(OrdinalTest, NothingIsSpoken) {
    scene.MarkSounds();
    scene.AnswerRight();
    scene.Select(scene.WrongItem());
    // The first check is wrong and opens the hint, the second leaves it, so together with the
    // right answer above each kind of check is covered.
    scene.PressCheck();
    scene.PressCheck();
    scene.Select(3);
    // Without any recorded sound the loop below would pass without checking anything. Clip names
    // start with Raw/, so index 4 is the first character of the file name: Raw/click2 has a c
    // there and passes despite its digit.
    ASSERT_FALSE(scene.SoundsSinceMark().empty());
    for (const std::string& clip : scene.SoundsSinceMark())
        EXPECT_FALSE(clip.size() > 4 && std::isdigit(static_cast<unsigned char>(clip[4]))) << clip << " speaks a number";
}

TEST_F(OrdinalTest, LeavingAndRestartingKeepsTheNoRepeatMemory) {
    // Leaving resets the selection and the hint but not the last ordinal. A mode that forgot it
    // and drew evenly from five would pass one round with a chance of 4 in 5, but all eight only
    // about one time in six.
    for (int round = 0; round < 8; ++round) {
        const int last = mode().m_nMondaiNumber;
        scene.ReturnToMenu();
        scene.StartLevel(1);
        EXPECT_NE(mode().m_nMondaiNumber, last) << "round " << round;
        EXPECT_EQ(mode().m_nSelectNumber, 0);
        EXPECT_FALSE(mode().m_bHintShow);
    }
}

TEST(Menu2_2Modes, DestoryObjectOnModesNeverStartedIsHarmless) {
    NthScene scene;
    scene.Enter();
    for (int level = 1; level <= 3; ++level) {
        auto& mode = scene.Ordinal(level);
        // Clean-up without a start must leave the initial values alone, -1 and the first side, and
        // the mode must still be able to start afterwards.
        mode.DestoryObject();
        EXPECT_FALSE(mode.IsRunning());
        EXPECT_EQ(mode.m_nMondaiNumber, -1);
        EXPECT_TRUE(mode.m_bLeft);
    }
    scene.StartLevel(1);
    EXPECT_TRUE(scene.Ordinal().IsRunning());
}

} // namespace
} // namespace countingtest
