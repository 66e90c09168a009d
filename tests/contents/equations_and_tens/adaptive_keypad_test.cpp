// The adaptive keypad of 14_1 levels 2 and 3: keys 0 to 9 or 10 to 19 for the number the
// selected slot expects, relabelled at every change of the selection under the scene lock,
// and that lock released on every path (also when the frame had set it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contents/common/mode_button.h"
#include "contents/equations_and_tens/equations_and_tens_fixture.h"
#include "frame/level_select_menu.h"

namespace {

using contentstest::Hidden;
using contentstest::Shown;
using equationstest::EquationScene;
using Labels = std::vector<std::string>;
using Slots = std::vector<std::string>;

const Labels kOnes{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
const Labels kTeens{"10", "11", "12", "13", "14", "15", "16", "17", "18", "19"};

class Menu14_1AdaptiveKeypad : public ::testing::Test {
protected:
    void Start(int level) {
        scene.OpenAllLevels(3);
        scene.Enter();
        scene.StartLevel(level);
    }
    sansu::CAdaptiveKeypadStoryMode& mode() { return scene.AdaptiveMode(); }
    bool Locked() { return scene.SceneLock(); }
    // Names and labels of the keys agree, and the keypad is back at full size.
    Labels Keys() {
        // Reads and checks at once, so call it only when a relabelling has ended; tests that look
        // at the keys in between use scene.KeyLabels() instead.
        EXPECT_EQ(scene.KeyNames(), scene.KeyLabels());
        EXPECT_TRUE(Shown(scene.Keypad()));
        return scene.KeyLabels();
    }

    EquationScene scene{9};
};

TEST_F(Menu14_1AdaptiveKeypad, ASubtractionFromATeenTakesThreePresses) {
    Start(2);
    // The story is 12 - 4 = 8. Each number key fills the selected slot and moves the selection on,
    // 0 to 1 to 2 and back to 0, so the labels after a press fit the next number and not the one
    // just entered.
    ASSERT_TRUE(scene.AskUntil(false, 12, 4));
    EXPECT_EQ(Keys(), kTeens) << "slot 0 expects 12";
    scene.PressNumber(12);
    EXPECT_EQ(Keys(), kOnes) << "slot 1 expects 4";
    scene.PressNumber(4);
    EXPECT_EQ(Keys(), kOnes) << "slot 2 expects 8";
    scene.PressNumber(8);
    EXPECT_EQ(Keys(), kTeens) << "back on slot 0";
    EXPECT_EQ(mode().m_nSelectNumber, 0);
    scene.Press(scene.MinusButton());
    // The sign has a slot of its own between the first two numbers, so it can be pressed last and
    // still stand second.
    EXPECT_EQ(scene.Slots(), (Slots{"12", "－", "4", "8"}));
    scene.MarkSounds();
    scene.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/ok"), 1);
    scene.app().Wait(1.4f);
    EXPECT_EQ(scene.Pref(scene.StarKey(2)), 1);
}

TEST_F(Menu14_1AdaptiveKeypad, AnAdditionWithATeenSumRelabelsForTheResultAlsoWhenItsSlotIsTapped) {
    Start(2);
    ASSERT_TRUE(scene.AskUntil(true, 7, 8));
    EXPECT_EQ(Keys(), kOnes);
    scene.PressSlot(2);
    EXPECT_EQ(Keys(), kTeens) << "the result 15 has two digits";
    scene.PressNumber(15);
    EXPECT_EQ(Keys(), kOnes) << "slot 0 again";
    scene.PressNumber(7);
    EXPECT_EQ(Keys(), kOnes);
    scene.PressNumber(8);
    // Slot 2 is selected again although it already holds 15: the selection moves on in order
    // without skipping filled slots, and the labels follow the number expected there.
    EXPECT_EQ(Keys(), kTeens);
    scene.Press(scene.PlusButton());
    EXPECT_EQ(scene.Slots(), (Slots{"7", "＋", "8", "15"}));
    EXPECT_TRUE(mode().CheckAnswer());
}

TEST_F(Menu14_1AdaptiveKeypad, SwappedAddendsCanOnlyBeEnteredWithTheSameNumberOfDigits) {
    Start(3);
    // 12 + 4: slot 0 shows the teens, so 4 cannot go first.
    ASSERT_TRUE(scene.AskUntil(true, 12, 4));
    // Whole labels are compared, so the key 14 does not count as showing 4.
    EXPECT_EQ(scene.KeyShowing(4), nullptr);
    // 9 + 5: both one digit, so 5 + 9 can be entered and is right.
    ASSERT_TRUE(scene.AskUntil(true, 9, 5));
    scene.EnterEquation(5, 9, 14, true);
    EXPECT_EQ(scene.Slots(), (Slots{"5", "＋", "9", "14"}));
    EXPECT_TRUE(mode().CheckAnswer());
}

TEST_F(Menu14_1AdaptiveKeypad, TheRelabellingHoldsTheSceneLockForAFifthOfASecond) {
    Start(2);
    ASSERT_TRUE(scene.AskUntil(true, 6, 5)); // 6 + 5 = 11: slot 2 needs the teens
    ASSERT_FALSE(Locked());
    scene.Press(scene.Box(1)); // a slot tap relabels too
    EXPECT_TRUE(Locked());
    scene.app().Wait(0.2f);
    EXPECT_FALSE(Locked());
    EXPECT_EQ(Keys(), kOnes);
    // Tap only starts the press, so the test can look in between; the key acts 0.2 s later and the
    // extra 0.02 s steps past that moment. Counted from the action, the checks below fall at 0.02
    // s (old labels), 0.12 s (new labels, still locked) and 0.22 s (released).
    ASSERT_TRUE(scene.Tap(*scene.KeyShowing(5)));
    scene.app().Wait(0.2f + 0.02f); // the press animation ends: the key acts
    EXPECT_EQ(scene.BoxText(1).text(), "5");
    EXPECT_TRUE(Locked());
    EXPECT_EQ(scene.KeyLabels(), kOnes) << "relabelled only when the keypad is gone";
    // A press while the keypad changes is dropped.
    scene.MarkSounds();
    ASSERT_TRUE(scene.Tap(scene.Box(0)));
    scene.app().Wait(0.1f);
    EXPECT_EQ(scene.KeyLabels(), kTeens) << "relabelled after 0.1 s";
    EXPECT_TRUE(Locked());
    EXPECT_FLOAT_EQ(scene.PlusButton().transform().lossyScale().x, 1.0f) << "the sign buttons stay while the keys change";
    EXPECT_FLOAT_EQ(scene.MinusButton().transform().lossyScale().x, 1.0f);
    scene.app().Wait(0.1f);
    EXPECT_FALSE(Locked()) << "released 0.2 s after the key acted";
    EXPECT_TRUE(Shown(scene.Keypad()));
    // Longer than the 0.2 s a press needs to act, so a tap that had been accepted would have moved
    // the selection to slot 0 by now.
    scene.app().Wait(0.3f);
    EXPECT_TRUE(scene.SoundsSinceMark().empty()) << "the slot tap during the relabelling did nothing";
    EXPECT_EQ(mode().m_nSelectNumber, 2);
}

TEST_F(Menu14_1AdaptiveKeypad, TheLockIsReleasedAtTheLevelStartWhileTheMenuStillSlides) {
    scene.OpenAllLevels(3);
    scene.Enter();
    auto* menu = scene.Object("LevelSelectMenu").GetComponent<sansu::CExerciseLevelSelectMenu>();
    ASSERT_NE(menu, nullptr);
    // The level is started by single taps so that the test can look in the middle of the slide.
    // Counted from the start action, the checks fall at 0.02 s (locked), 0.27 s (keypad done,
    // slide still running) and 0.67 s (slide over, lock still clear).
    ASSERT_TRUE(scene.app().Tap("NextButton"));
    scene.app().Wait(0.75f);
    ASSERT_TRUE(scene.app().Tap("StartButton"));
    scene.app().Wait(0.2f + 0.02f); // the start press acts: the level starts
    EXPECT_TRUE(Locked());
    scene.app().Wait(0.25f);
    EXPECT_FALSE(Locked()) << "the keypad is back; the menu's 0.5 s slide has not ended";
    EXPECT_TRUE(eng::tween::IsTweening(scene.Object("LevelSelectMenu")));
    scene.app().Wait(0.4f);
    EXPECT_FALSE(Locked());
    EXPECT_EQ(scene.KeyNames(), scene.KeyLabels());
}

TEST_F(Menu14_1AdaptiveKeypad, TheLockIsReleasedWhileAStarStillFliesAndAfterTheLastStar) {
    // With three stars stored before the level starts, the two right answers below bring the count
    // to 4 and 5, and the fifth completes the level.
    scene.SetPref(scene.StarKey(3), 3);
    Start(3);
    for (int star = 4; star <= 5; ++star) {
        SCOPED_TRACE("star " + std::to_string(star));
        auto& m = mode();
        scene.EnterEquation(m.m_nLeftNumber, m.m_nRightNumber, m.m_nAnswerNumber, m.IsAddition());
        ASSERT_TRUE(scene.Tap(scene.CheckButton()));
        scene.app().Wait(0.2f + 0.02f);
        // The star is stored as soon as the check acts, and the next question's relabelling takes
        // the lock while the star is still flying.
        ASSERT_EQ(scene.Pref(scene.StarKey(3)), star);
        EXPECT_TRUE(Locked());
        scene.app().Wait(0.25f);
        EXPECT_FALSE(Locked()) << "the new question's keypad is back";
        scene.app().Wait(1.2f); // the star has landed (the frame releases the lock again)
        EXPECT_FALSE(Locked());
    }
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.DialogMessage(), "すべてクリアーしました。");
}

TEST_F(Menu14_1AdaptiveKeypad, TheHintTakesTheKeypadAwayAndTheNextStoryBringsItBackForSlotZero) {
    Start(2);
    for (int i = 0; i < 3; ++i) {
        auto& m = mode();
        // The result entered has to be wrong: 10 serves unless the answer is 10, and then 11 takes
        // its place.
        scene.EnterEquation(m.m_nLeftNumber, m.m_nRightNumber, m.m_nAnswerNumber == 10 ? 11 : 10, m.IsAddition());
        scene.PressCheck();
        // Until the hint comes, a wrong check empties the slots; the wait lets the keypad settle
        // for slot 0 before the next round looks up its first key.
        if (!m.m_bShowHint) {
            EXPECT_EQ(scene.Slots(), (Slots{"", "", "", ""}));
            scene.app().Wait(0.25f);
        }
    }
    ASSERT_TRUE(mode().m_bShowHint);
    scene.app().Wait(0.25f);
    EXPECT_TRUE(Hidden(scene.Keypad()));
    EXPECT_TRUE(Hidden(scene.At("#5"))) << "the sign buttons leave with the keypad";
    EXPECT_TRUE(Shown(scene.NextButton()));
    EXPECT_FALSE(Locked());
    scene.Press(scene.NextButton());
    EXPECT_TRUE(Locked()) << "the new question relabels the keypad";
    scene.app().Wait(0.25f);
    EXPECT_FALSE(Locked());
    // The test does not choose the next story, so the expected labels are derived from the mode's
    // own numbers.
    EXPECT_EQ(Keys(), mode().SlotTakesOneDigit(0) ? kOnes : kTeens);
    EXPECT_TRUE(Shown(scene.At("#5")));
    EXPECT_EQ(scene.CursorSlot(), 0);
}

TEST_F(Menu14_1AdaptiveKeypad, OnlyTheLatestOfTwoRelabellingsFinishesAndReleases) {
    Start(2);
    ASSERT_TRUE(scene.AskUntil(false, 12, 4));
    mode().m_nSelectNumber = 1;
    // ChangeKeyPad works for the slot selected when it is called. This change would end at 0.2 s;
    // the second, begun at 0.05 s, ends at 0.25 s. The checks at 0.2 s and 0.3 s therefore lie on
    // either side of the second one's end.
    mode().ChangeKeyPad(); // towards 0 to 9 ...
    scene.app().Wait(0.05f);
    mode().m_nSelectNumber = 0;
    mode().ChangeKeyPad(); // ... then back to the teens before the first is done
    scene.app().Wait(0.15f);
    EXPECT_TRUE(Locked()) << "the first relabelling does not release the second's lock";
    scene.app().Wait(0.1f);
    EXPECT_FALSE(Locked());
    EXPECT_EQ(Keys(), kTeens);
}

TEST_F(Menu14_1AdaptiveKeypad, AKeypadShortOfKeysStillReleasesTheLock) {
    Start(2);
    eng::GameObject& keypad = scene.Keypad();
    eng::GameObject* lastKey = keypad.Child(9);
    lastKey->SetParent(nullptr); // the scene data lost key 9: the keypad's child 9 is now a sign button
    mode().ChangeKeyPad();
    scene.app().Wait(0.25f);
    EXPECT_FALSE(Locked());
    // Keys() would not do here, as it reads the labels of children 0 to 9 and would meet the sign
    // button.
    EXPECT_TRUE(Shown(keypad));
}

TEST(Menu14_1AdaptiveKeypadData, TheKeysOfLevelsTwoAndThreeCarryTheirLabelOnThemselves) {
    EquationScene scene(2);
    scene.Enter();
    for (int level = 2; level <= 3; ++level) {
        eng::GameObject& keypad = *scene.Panel(level).Child(2);
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE("level " + std::to_string(level) + ", key " + std::to_string(i));
            eng::GameObject& key = *keypad.Child(i);
            // KeyLabels() also finds a text on a child of the key, so it is this check that
            // requires the text on the key itself, beside the button component.
            ASSERT_NE(key.GetComponent<eng::Text>(), nullptr);
            EXPECT_NE(key.GetComponent<sansu::CModeButtonBase>(), nullptr);
        }
    }
}

} // namespace
