// The three-box entry, on level 1 of 4_2 (addends in either order) and of 6_2 (total, taken,
// rest in this order): the selection cursor, the keys, the box presses, the incomplete
// check, the kept entry after a wrong check, the hint and the two right-answer rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contents/common/mode_button.h"
#include "contents/word_problems/word_problem_fixture.h"

namespace {

using contentstest::Hidden;
using contentstest::Shown;
using wordproblemstest::WordProblemScene;

class ThreeBoxEntry : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Enter();
        scene.StartLevel(1);
    }
    sansu::CThreeBoxEntryMode& mode() { return scene.ThreeBoxMode(); }
    // Three filled boxes that are not the answer.
    void CheckWrong() {
        const int wrongSum = mode().m_nAnswerNumber == 9 ? 8 : 9;
        scene.CheckBoxes(mode().m_nLeftNumber, mode().m_nRightNumber, wrongSum);
    }

    WordProblemScene scene{"Menu4_2ContentsScene", 4, 2, 5};
};

TEST_F(ThreeBoxEntry, KeysFillTheBoxesInTurnAndTheCursorFollows) {
    const float cursorY = scene.Cursor().transform().localPosition().y;
    EXPECT_EQ(scene.CursorBox(), 0);
    scene.MarkSounds();
    scene.PressKey(3);
    EXPECT_EQ(scene.CursorBox(), 1);
    scene.PressKey(5);
    EXPECT_EQ(scene.CursorBox(), 2);
    scene.PressKey(8);
    EXPECT_EQ(scene.Boxes(), (std::vector<std::string>{"3", "5", "8"}));
    EXPECT_EQ(mode().m_nSelectNumber, 0);
    EXPECT_EQ(scene.CursorBox(), 0) << "back on the first box";
    scene.PressKey(4);
    EXPECT_EQ(scene.Boxes(), (std::vector<std::string>{"4", "5", "8"})) << "a fourth key overwrites box 0";
    EXPECT_EQ(scene.CountSince("Raw/3") + scene.CountSince("Raw/5") + scene.CountSince("Raw/8") +
                  scene.CountSince("Raw/4"),
              4)
        << "every key is spoken";
    // The cursor moves only sideways.
    EXPECT_FLOAT_EQ(scene.Cursor().transform().localPosition().y, cursorY);
}

TEST_F(ThreeBoxEntry, ABoxPressSelectsItSilentlyOutsideTheHint) {
    scene.MarkSounds();
    scene.PressBox(2);
    EXPECT_EQ(mode().m_nSelectNumber, 2);
    EXPECT_EQ(scene.CursorBox(), 2);
    scene.PressKey(7);
    EXPECT_EQ(scene.Boxes(), (std::vector<std::string>{"", "", "7"}));
    EXPECT_EQ(mode().m_nSelectNumber, 0);
    scene.PressBox(1);
    EXPECT_EQ(scene.CursorBox(), 1);
    EXPECT_EQ(scene.SoundsSinceMark(), (std::vector<std::string>{"Raw/click2", "Raw/click2", "Raw/7", "Raw/click2"}));
}

TEST_F(ThreeBoxEntry, ACheckWithAnEmptyBoxOnlySoundsWrongAndIsNotCounted) {
    scene.PressKey(1);
    scene.PressKey(1);
    scene.MarkSounds();
    for (int i = 0; i < 3; ++i) scene.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 3);
    EXPECT_EQ(mode().m_nFalseCount, 0);
    EXPECT_FALSE(mode().m_bShowHint);
    EXPECT_EQ(scene.Boxes(), (std::vector<std::string>{"1", "1", ""}));
    EXPECT_EQ(mode().m_nSelectNumber, 2);
}

TEST_F(ThreeBoxEntry, AWrongCheckKeepsTheBoxesTheSelectionAndTheCursor) {
    CheckWrong();
    EXPECT_EQ(mode().m_nFalseCount, 1);
    EXPECT_EQ(mode().m_nSelectNumber, 0);
    scene.PressBox(1);
    CheckWrong(); // keys into boxes 1, 2, 0
    EXPECT_EQ(mode().m_nFalseCount, 2);
    EXPECT_EQ(mode().m_nSelectNumber, 1);
    EXPECT_EQ(scene.CursorBox(), 1);
    EXPECT_FALSE(scene.Boxes()[0].empty());
    // The next key overwrites the box under the cursor only.
    const std::vector<std::string> before = scene.Boxes();
    scene.PressKey(2);
    EXPECT_EQ(scene.Boxes()[0], before[0]);
    EXPECT_EQ(scene.Boxes()[1], "2");
    EXPECT_EQ(scene.Boxes()[2], before[2]);
}

TEST_F(ThreeBoxEntry, TheThirdWrongCheckShowsTheWholeEquation) {
    for (int i = 0; i < 3; ++i) CheckWrong();
    ASSERT_TRUE(mode().m_bShowHint);
    EXPECT_EQ(scene.Boxes(), (std::vector<std::string>{std::to_string(mode().m_nLeftNumber),
                                                       std::to_string(mode().m_nRightNumber),
                                                       std::to_string(mode().m_nAnswerNumber)}));
    scene.app().Wait(0.2f);
    EXPECT_TRUE(Hidden(scene.Keypad()));
    EXPECT_TRUE(Shown(scene.NextButton()));

    // A box press in the hint state moves the cursor and speaks the box's right number.
    scene.MarkSounds();
    scene.PressBox(1);
    EXPECT_EQ(scene.CursorBox(), 1);
    EXPECT_EQ(scene.CountSince("Raw/" + std::to_string(mode().m_nRightNumber)), 1);
    // A key does nothing (its action runs even though the keypad is away).
    scene.MarkSounds();
    scene.Key("7").GetComponent<sansu::CModeButtonBase>()->ClickAnimationComplete();
    EXPECT_EQ(scene.CountSince("Raw/7"), 0);
    EXPECT_EQ(scene.Boxes()[1], std::to_string(mode().m_nRightNumber));

    // The check now gives the right sound, no star and the next question.
    scene.MarkSounds();
    scene.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/ok"), 1);
    EXPECT_EQ(scene.Pref(scene.StarKey(1)), -1);
    EXPECT_FALSE(mode().m_bShowHint);
    EXPECT_EQ(scene.Boxes(), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(mode().m_nSelectNumber, 0);
    EXPECT_EQ(scene.CursorBox(), 0);
}

TEST_F(ThreeBoxEntry, TheNextButtonOfTheHintMovesOnWithAnEmptyEntry) {
    for (int i = 0; i < 3; ++i) CheckWrong();
    scene.PressBox(2);
    scene.app().Wait(0.2f);
    scene.Press(scene.NextButton());
    EXPECT_FALSE(mode().m_bShowHint);
    EXPECT_EQ(scene.Boxes(), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(scene.CursorBox(), 0);
    EXPECT_EQ(mode().m_nFalseCount, 0);
}

TEST_F(ThreeBoxEntry, TheAddendsMayComeInEitherOrder) {
    auto& m = mode();
    const int a = m.m_nLeftNumber, b = m.m_nRightNumber, sum = m.m_nAnswerNumber;
    auto judge = [&](int x, int y, int z) {
        scene.BoxText(0).SetText(std::to_string(x));
        scene.BoxText(1).SetText(std::to_string(y));
        scene.BoxText(2).SetText(std::to_string(z));
        return m.CheckAnswer();
    };
    EXPECT_TRUE(judge(a, b, sum));
    EXPECT_TRUE(judge(b, a, sum));
    EXPECT_FALSE(judge(a, b, sum + 1));
    EXPECT_FALSE(judge(sum, a, b));
    EXPECT_FALSE(judge(a, a + 1, sum)) << a << " + " << b;
}

TEST(ThreeBoxEntryInOrder, TakingAwayWantsTotalTakenAndRestInThisOrder) {
    WordProblemScene scene("Menu6_2ContentsScene", 6, 2, 9);
    scene.Enter();
    scene.StartLevel(1);
    auto& m = scene.ThreeBoxMode();
    // Set the question: total 7, taken 3.
    m.m_nLeftNumber = 7;
    m.m_nRightNumber = 3;
    m.m_nAnswerNumber = 4;
    auto judge = [&](const char* x, const char* y, const char* z) {
        scene.BoxText(0).SetText(x);
        scene.BoxText(1).SetText(y);
        scene.BoxText(2).SetText(z);
        return m.CheckAnswer();
    };
    EXPECT_TRUE(judge("7", "3", "4"));
    EXPECT_FALSE(judge("3", "7", "4"));
    EXPECT_FALSE(judge("7", "4", "3"));
    // Pressed in that order, the equation earns a star.
    m.SetQuestion();
    scene.CheckRightAndWait(m.m_nLeftNumber, m.m_nRightNumber, m.m_nAnswerNumber);
    EXPECT_EQ(scene.Pref(scene.StarKey(1)), 1);
}

} // namespace
