// The four-slot equation entry of 14_1, on level 1: the keys fill the number slots in turn
// and the cursor (size and place) follows, slot taps, the sign buttons, the two incomplete
// checks, the emptied slots after a wrong check, the right-answer rules, the hint with its
// sign and counter rows, and the hint state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contents/common/mode_button.h"
#include "contents/equations_and_tens/equations_and_tens_fixture.h"

namespace {

using contentstest::Hidden;
using contentstest::Shown;
using equationstest::EquationScene;
using Slots = std::vector<std::string>;

// Holds one scene per test, since the framework builds a new fixture object for each, so no entry
// or wrong count leaks from one test to the next. The scene must be entered before the level is
// started.
class Menu14_1FourSlotEntry : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Enter();
        scene.StartLevel(1);
    }
    // Asks the scene for the mode on each call, so the numbers read through it belong to the story
    // being asked at that moment.
    sansu::CEquationStoryMode& mode() { return scene.StoryMode(); }
    // A complete equation that is wrong: the story's numbers with a wrong result.
    void CheckWrong() {
        // Picks a single digit that differs from the result: 9 in general, 8 when the result
        // itself is 9. The numbers and the sign stay the story's own, so the result is the one
        // thing wrong in the equation.
        const int wrong = mode().m_nAnswerNumber == 9 ? 8 : 9;
        scene.EnterEquation(mode().m_nLeftNumber, mode().m_nRightNumber, wrong, mode().IsAddition());
        scene.PressCheck();
    }

    EquationScene scene{3};
};

// Two ways of counting meet here. Slots() lists four texts with the sign at index 1, while the
// selection and the cursor count the three number slots as 0, 1, 2. Number slot 1 is therefore the
// third text, and the keys 3, 5, 8 give "3", "", "5", "8".
TEST_F(Menu14_1FourSlotEntry, KeysFillTheNumberSlotsInTurnAndTheCursorTakesEachSlot) {
    EXPECT_EQ(scene.CursorSlot(), 0);
    EXPECT_EQ(scene.Slots(), (Slots{"", "", "", ""}));
    scene.MarkSounds();
    scene.PressNumber(3);
    EXPECT_EQ(scene.CursorSlot(), 1);
    scene.PressNumber(5);
    EXPECT_EQ(scene.CursorSlot(), 2);
    scene.PressNumber(8);
    EXPECT_EQ(scene.Slots(), (Slots{"3", "", "5", "8"})) << "the sign slot is left to the sign buttons";
    EXPECT_EQ(mode().m_nSelectNumber, 0);
    EXPECT_EQ(scene.CursorSlot(), 0) << "back on the first number";
    scene.PressNumber(4);
    EXPECT_EQ(scene.Slots(), (Slots{"4", "", "5", "8"})) << "a fourth key replaces the first number";
    // Each key gives a click followed by its spoken number, so four keys leave exactly eight
    // sounds in this order.
    EXPECT_EQ(scene.SoundsSinceMark(), (std::vector<std::string>{"Raw/click2", "Raw/3", "Raw/click2", "Raw/5",
                                                                 "Raw/click2", "Raw/8", "Raw/click2", "Raw/4"}));
}

TEST_F(Menu14_1FourSlotEntry, TheCursorTakesTheSlotsSizeAtOnceAndGlidesThereInAFifthOfASecond) {
    eng::GameObject& cursor = scene.Cursor();
    // Resized before the tap, because the cursor has to take its size from the slot it moves to.
    scene.Box(2).transform().SetSize({190, 150}); // a wider result slot
    // Copied before the tap, as the cursor reference follows the live object and would later give
    // the new position.
    const eng::Vec3 from = cursor.transform().position();
    // A bare tap leaves the waiting to the test. The press helpers return with the action already
    // done, which would hide the start of the move.
    ASSERT_TRUE(scene.Tap(scene.Box(2)));
    scene.app().Wait(0.2f + 0.02f); // the press animation, then one frame of the move
    EXPECT_EQ(cursor.transform().size(), (eng::Vec2{190, 150})) << "the size is set at once";
    const eng::Vec3 target = scene.Box(2).transform().position();
    EXPECT_GT(cursor.transform().position().x, from.x);
    // About 0.02 s of the 0.2 s move has passed, so the cursor must lie strictly between its start
    // and the target.
    EXPECT_LT(cursor.transform().position().x, target.x) << "still moving";
    // Together with the 0.02 s above this makes 0.22 s, just more than the move lasts.
    scene.app().Wait(0.2f);
    EXPECT_FLOAT_EQ(cursor.transform().position().x, target.x);
    EXPECT_FLOAT_EQ(cursor.transform().position().y, target.y);
}

TEST_F(Menu14_1FourSlotEntry, ASlotTapSpeaksWhatItShowsAndSelectsIt) {
    scene.MarkSounds();
    // Number slot 2 is the result, the last of the four texts. Tapping it directly skips the two
    // slots before it.
    scene.PressSlot(2);
    EXPECT_EQ(mode().m_nSelectNumber, 2);
    EXPECT_EQ(scene.CursorSlot(), 2);
    EXPECT_EQ(scene.SoundsSinceMark(), (std::vector<std::string>{"Raw/click2"})) << "an empty slot says nothing";
    scene.PressNumber(7);
    EXPECT_EQ(scene.Slots(), (Slots{"", "", "", "7"}));
    EXPECT_EQ(mode().m_nSelectNumber, 0) << "the selection wraps to the first number";
    scene.MarkSounds();
    scene.PressSlot(2);
    EXPECT_EQ(scene.SoundsSinceMark(), (std::vector<std::string>{"Raw/click2", "Raw/7"}));
    EXPECT_EQ(scene.CursorSlot(), 2);
}

TEST_F(Menu14_1FourSlotEntry, TheSignButtonsWriteTheSignAtAnyTimeAndLeaveTheSelection) {
    // Slot 1 is chosen first so that an untouched selection can be told from one that was reset to
    // 0.
    scene.PressSlot(1);
    scene.Press(scene.MinusButton());
    // The signs are full-width characters. An ASCII plus or minus here would not match what the
    // slot shows.
    EXPECT_EQ(scene.Sign(), "－");
    scene.Press(scene.PlusButton());
    EXPECT_EQ(scene.Sign(), "＋") << "the other button replaces the sign";
    EXPECT_EQ(mode().m_nSelectNumber, 1);
    EXPECT_EQ(scene.CursorSlot(), 1);
    scene.PressNumber(2);
    // The 2 lands in the second number slot, which shows that neither sign press used up a turn of
    // the selection.
    EXPECT_EQ(scene.Slots(), (Slots{"", "＋", "2", ""}));
}

TEST_F(Menu14_1FourSlotEntry, ACheckWithAnEmptyNumberSlotOnlySoundsWrong) {
    // Two keys fill the first two number slots and leave the result empty. With the sign set as
    // well, the empty result is the sole reason for the refusal.
    scene.PressNumber(1);
    scene.PressNumber(1);
    scene.Press(scene.PlusButton());
    scene.MarkSounds();
    // Three checks are as many as bring up the hint when the equation is complete. The count of 0
    // and the missing hint below show that an incomplete entry is no try.
    for (int i = 0; i < 3; ++i) scene.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 3);
    EXPECT_EQ(scene.CountSince("Raw/warning"), 0);
    EXPECT_EQ(mode().m_nFalseCount, 0);
    EXPECT_FALSE(mode().m_bShowHint);
    EXPECT_EQ(scene.Slots(), (Slots{"1", "＋", "1", ""})) << "nothing is emptied";
}

TEST_F(Menu14_1FourSlotEntry, ACheckWithoutASignWarnsAndShakesTheSignSlotOnce) {
    // The numbers entered are the right ones, so nothing but the missing sign can stop this check.
    scene.PressNumber(mode().m_nLeftNumber);
    scene.PressNumber(mode().m_nRightNumber);
    scene.PressNumber(mode().m_nAnswerNumber);
    eng::GameObject& slot = scene.SignSlot();
    scene.MarkSounds();
    scene.PressCheck();
    EXPECT_EQ(scene.SoundsSinceMark(), (std::vector<std::string>{"Raw/click2", "Raw/warning"}));
    ASSERT_TRUE(eng::tween::IsTweening(slot)) << "the sign slot shakes for half a second";
    // A second check while it still shakes: the sound only; the shake runs on as it was.
    ASSERT_TRUE(scene.Tap(scene.CheckButton()));
    // Covers the press animation of 0.2 s, so the second check has acted while the half-second
    // shake is still running.
    scene.app().Wait(0.21f);
    EXPECT_EQ(scene.CountSince("Raw/warning"), 2);
    EXPECT_TRUE(eng::tween::IsTweening(slot));
    // At least 0.51 s have now passed since the first shake began. One started by the second
    // check, about 0.2 s later, would run until about 0.7 s and still be seen here.
    scene.app().Wait(0.3f); // past the end of the first shake, well before that of a second one
    EXPECT_FALSE(eng::tween::IsTweening(slot)) << "no second shake was started";
    // A shake that was cut short or started on top of another could leave the slot at a changed
    // scale.
    EXPECT_EQ(slot.transform().localScale(), eng::Vec3::One()) << "the shake ends where it began";
    EXPECT_EQ(mode().m_nFalseCount, 0) << "not counted";
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 0);
    // The numbers stay, so that the player has to add just the sign.
    EXPECT_EQ(scene.Slots(), (Slots{std::to_string(mode().m_nLeftNumber), "", std::to_string(mode().m_nRightNumber),
                                    std::to_string(mode().m_nAnswerNumber)}));
    // Once it has stopped, the next check shakes again.
    scene.PressCheck();
    EXPECT_TRUE(eng::tween::IsTweening(slot));
}

// The selection is brought to 1 before the check, because a selection reset to 0 would otherwise
// look the same as one left alone.
TEST_F(Menu14_1FourSlotEntry, AWrongCheckEmptiesAllFourSlotsAndLeavesTheCursor) {
    scene.PressSlot(1);
    scene.PressNumber(9); // slot 1, then the selection moves to slot 2
    scene.PressSlot(0);
    scene.PressNumber(9);
    scene.PressNumber(9); // slot 1 again
    scene.PressNumber(9); // slot 2; the selection is back on 0 ...
    scene.PressSlot(1);   // ... and now on 1
    scene.Press(scene.MinusButton());
    scene.Press(scene.PlusButton());
    // 9 + 9 = 9 is false whatever story was asked, so the test need not look up the numbers.
    ASSERT_EQ(scene.Slots(), (Slots{"9", "＋", "9", "9"}));
    scene.MarkSounds();
    scene.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 1);
    EXPECT_EQ(mode().m_nFalseCount, 1);
    EXPECT_EQ(scene.Slots(), (Slots{"", "", "", ""}));
    EXPECT_EQ(mode().m_nSelectNumber, 1);
    EXPECT_EQ(scene.CursorSlot(), 1);
    // One wrong check is below the three that open the hint, so the keypad must still be there.
    EXPECT_TRUE(Shown(scene.Keypad()));
}

// --- the right-answer rules ----------------------------------------------------------------

struct EquationCase {
    // Also becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    bool addition; // the story's operation
    bool swapped;  // the first two numbers entered the other way round
    bool plus;     // the sign entered
    bool right;
};

// Has no scene of its own. The test builds one from its parameter, so the cases share nothing.
class Menu14_1RightAnswers : public ::testing::TestWithParam<EquationCase> {};

TEST_P(Menu14_1RightAnswers, TheCheckJudgesNumbersOrderAndSign) {
    const EquationCase c = GetParam();
    EquationScene scene(5);
    scene.Enter();
    scene.StartLevel(1);
    auto& mode = scene.StoryMode();
    // An addition with two different addends, or a subtraction.
    for (int i = 0; i < 200 && (mode.IsAddition() != c.addition || mode.m_nLeftNumber == mode.m_nRightNumber); ++i)
        mode.SetQuestion();
    // The loop above gives up after 200 draws. If the wanted operation never comes, the test fails
    // here and does not hang.
    ASSERT_EQ(mode.IsAddition(), c.addition);
    // Swapping needs two different numbers: 4 + 4 reads the same both ways, while 2 + 5 becomes 5
    // + 2. The result slot gets the story's result in both orders.
    const int a = c.swapped ? mode.m_nRightNumber : mode.m_nLeftNumber;
    const int b = c.swapped ? mode.m_nLeftNumber : mode.m_nRightNumber;
    scene.EnterEquation(a, b, mode.m_nAnswerNumber, c.plus);
    // Asked before the button is pressed, because a wrong check empties the slots and there would
    // be nothing left to judge.
    EXPECT_EQ(mode.CheckAnswer(), c.right);
    scene.MarkSounds();
    scene.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/ok"), c.right ? 1 : 0);
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), c.right ? 0 : 1);
    // The star is looked up after this wait. A value of -1 means that none was saved for the
    // level.
    scene.app().Wait(1.4f);
    EXPECT_EQ(scene.Pref(scene.StarKey(1)), c.right ? 1 : -1);
}

// Covers the order and the sign for both operations. Addends may change places, so 5 + 2 is right
// for 2 + 5, but 3 - 7 is wrong for 7 - 3 even with the right result. The wrong sign fails
// although all three numbers fit.
INSTANTIATE_TEST_SUITE_P(
    Menu14_1, Menu14_1RightAnswers,
    ::testing::Values(EquationCase{"AdditionInOrder", true, false, true, true},
                      EquationCase{"AdditionSwapped", true, true, true, true},
                      EquationCase{"AdditionWithMinus", true, false, false, false},
                      EquationCase{"SubtractionInOrder", false, false, false, true},
                      EquationCase{"SubtractionSwapped", false, true, false, false},
                      EquationCase{"SubtractionWithPlus", false, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the hint ------------------------------------------------------------------------------

TEST_F(Menu14_1FourSlotEntry, TheThirdWrongCheckShowsTheEquationWithItsSignAndCounters) {
    scene.PressSlot(2); // the selection stays where it was through the hint
    for (int i = 0; i < 3; ++i) {
        // Looked at before each of the three wrong checks, so the counters are known to stay
        // hidden after the first and the second one too.
        for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(scene.ShownCounters(slot), 0) << "hidden until the hint";
        CheckWrong();
    }
    ASSERT_TRUE(mode().m_bShowHint);
    const int l = mode().m_nLeftNumber, r = mode().m_nRightNumber, answer = mode().m_nAnswerNumber;
    // The hint writes the right equation into the slots, replacing the wrong result that was just
    // entered.
    EXPECT_EQ(scene.Slots(), (Slots{std::to_string(l), mode().IsAddition() ? "＋" : "－", std::to_string(r),
                                    std::to_string(answer)}));
    // Each row shows as many counters as its number: 3 + 5 = 8 shows 3, 5 and 8 of them.
    EXPECT_EQ(scene.ShownCounters(0), l);
    EXPECT_EQ(scene.ShownCounters(1), r);
    EXPECT_EQ(scene.ShownCounters(2), answer);
    // childCount() counts hidden counters too, so the row sizes hold for any story: room for 10 in
    // each operand row and for 20 in the result row.
    EXPECT_EQ(scene.CounterRow(0).childCount(), 10);
    EXPECT_EQ(scene.CounterRow(1).childCount(), 10);
    EXPECT_EQ(scene.CounterRow(2).childCount(), 20);
    // Gives the change from the keypad to the next button time to finish before either is looked
    // at.
    scene.app().Wait(0.2f);
    EXPECT_TRUE(Hidden(scene.Keypad()));
    EXPECT_TRUE(Shown(scene.NextButton()));
    EXPECT_EQ(mode().m_nSelectNumber, 2);
}

TEST_F(Menu14_1FourSlotEntry, InTheHintStateOnlySlotTapsSpeakAndTheCheckMovesOnWithoutAStar) {
    for (int i = 0; i < 3; ++i) CheckWrong();
    ASSERT_TRUE(mode().m_bShowHint);
    // A copy of the texts, to compare with after the keys have been tried.
    const Slots shown = scene.Slots();
    const int selected = mode().m_nSelectNumber;

    // Keys and sign buttons do nothing (their actions run although the keypad is away).
    scene.MarkSounds();
    // Runs the key's action directly, as a hidden key cannot be tapped. That also leaves out the
    // click, so the sound list must stay completely empty.
    scene.Key("7").GetComponent<sansu::CModeButtonBase>()->ClickAnimationComplete();
    scene.PlusButton().GetComponent<sansu::CModeButtonBase>()->ClickAnimationComplete();
    scene.MinusButton().GetComponent<sansu::CModeButtonBase>()->ClickAnimationComplete();
    EXPECT_EQ(scene.Slots(), shown);
    EXPECT_TRUE(scene.SoundsSinceMark().empty());

    // A slot tap speaks its number and moves nothing.
    scene.PressSlot(1);
    // Slot 1 holds the second number of the equation, which the hint has filled in.
    EXPECT_EQ(scene.CountSince("Raw/" + std::to_string(mode().m_nRightNumber)), 1);
    EXPECT_EQ(mode().m_nSelectNumber, selected);

    // The check: the right sound and the next story, no star.
    scene.MarkSounds();
    scene.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/ok"), 1);
    EXPECT_FALSE(mode().m_bShowHint);
    EXPECT_EQ(scene.Slots(), (Slots{"", "", "", ""}));
    // The same wait after which a normal right answer has saved its star. Reading the value
    // earlier could miss a star that comes late.
    scene.app().Wait(1.4f);
    EXPECT_EQ(scene.Pref(scene.StarKey(1)), -1);
    EXPECT_TRUE(Shown(scene.Keypad()));
    EXPECT_TRUE(Hidden(scene.NextButton()));
}

TEST_F(Menu14_1FourSlotEntry, TheNextButtonAsksTheNextStory) {
    for (int i = 0; i < 3; ++i) CheckWrong();
    scene.app().Wait(0.2f);
    // Kept as a plain number, because the mode overwrites its own when the next story is asked.
    const int story = mode().m_nMondaiNumber;
    scene.Press(scene.NextButton());
    EXPECT_NE(mode().m_nMondaiNumber, story);
    // The story on the screen and the number in the mode must change together, or the player would
    // be judged on another story than the one shown.
    EXPECT_EQ(scene.Story().story, mode().m_nMondaiNumber);
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(scene.ShownCounters(slot), 0);
    EXPECT_EQ(scene.CursorSlot(), 0);
    EXPECT_EQ(scene.Pref(scene.StarKey(1)), -1);
}

} // namespace
