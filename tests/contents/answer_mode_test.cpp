// The common structure of the answer modes, on level 1 of one-digit addition: the check
// step, the third-wrong hint, the press locks, the run's end and the kept memories.
#include <gtest/gtest.h>

#include "contents/addsub10/menu5_1_modes.h"
#include "contents/common/mode_button.h"
#include "contents/contents_fixture.h"
#include "shell/progress_keys.h"

namespace {

using contentstest::ContentsScene;
using contentstest::Hidden;
using contentstest::Shown;

// False is what the scene helpers take for an addition question.
constexpr bool kAddition = false;
const std::string kStarKey = sansu::StarCountKey(5, 1, 1);

// Every test of this fixture begins inside a freshly started level 1 with no star stored, which
// Pref reports as -1.
class AnswerModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Enter();
        scene.StartLevel(1);
    }
    // Types a key before checking, because a check of an empty entry would not count as a wrong
    // answer.
    void PressWrongCheck() {
        scene.PressKey(scene.WrongKey(kAddition));
        scene.PressCheck();
    }
    // The running mode's own answer number, used to tell whether the question has changed.
    int CurrentSum() { return scene.Mode().m_nAnswerNumber; }

    ContentsScene scene{"Menu5_1ContentsScene"};
};

TEST_F(AnswerModeTest, EmptyChecksOnlySoundWrongAndDoNotCountTowardsTheHint) {
    scene.MarkSounds();
    // Three checks would be enough for the hint if empty ones counted, so this number matters.
    for (int i = 0; i < 3; ++i) scene.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 3);
    EXPECT_EQ(scene.Mode().m_nFalseCount, 0);
    EXPECT_FALSE(scene.Mode().m_bShowHint);
    EXPECT_TRUE(Hidden(scene.NextButton()));

    // The hint needs three checks of a typed answer.
    PressWrongCheck();
    // This is the fifth check in all but only the second with a typed answer, so the hint must
    // still be off.
    PressWrongCheck();
    EXPECT_FALSE(scene.Mode().m_bShowHint);
    PressWrongCheck();
    EXPECT_TRUE(scene.Mode().m_bShowHint);
}

TEST_F(AnswerModeTest, WrongChecksEmptyTheEntryAndTheThirdShowsTheHint) {
    // Read before the wrong checks, so the answer the hint fills in can be compared with the
    // question as first shown.
    const int answer = scene.ScreenAnswer(kAddition);
    for (int i = 1; i <= 2; ++i) {
        PressWrongCheck();
        EXPECT_EQ(scene.Entry(), "") << "wrong check " << i;
        EXPECT_EQ(scene.Mode().m_nFalseCount, i);
    }
    scene.PressKey(scene.WrongKey(kAddition));
    // The third wrong check is tapped by hand instead of through PressCheck, so that the waits
    // below can follow the animation: the action has run by 0.2 s, the keypad is gone by 0.3 s and
    // the next button is up by 0.4 s.
    ASSERT_TRUE(scene.Tap(scene.CheckButton()));
    scene.app().Wait(0.2f); // the action has just run
    EXPECT_EQ(scene.Entry(), std::to_string(answer));
    EXPECT_TRUE(scene.Mode().m_bShowHint);
    scene.app().Wait(0.1f); // keypad away in 0.1 s; the next button grows from 0.1 s to 0.2 s
    EXPECT_TRUE(Hidden(scene.Keypad()));
    scene.app().Wait(0.1f);
    EXPECT_TRUE(Shown(scene.NextButton()));
}

TEST_F(AnswerModeTest, RightCheckInTheHintStateGivesNoStarAndANewQuestion) {
    for (int i = 0; i < 3; ++i) PressWrongCheck();
    ASSERT_TRUE(scene.Mode().m_bShowHint);
    scene.app().Wait(0.2f);
    scene.MarkSounds();
    // No key is typed first: the hint has already put the right answer in the entry, so checking
    // it counts as right.
    scene.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/ok"), 1);
    EXPECT_EQ(scene.Pref(kStarKey), -1) << "no star was stored";
    EXPECT_FALSE(scene.SceneLock()) << "no star flies";
    EXPECT_FALSE(scene.Mode().m_bShowHint);
    EXPECT_EQ(scene.Mode().m_nFalseCount, 0);
    EXPECT_EQ(scene.Entry(), "");
    EXPECT_TRUE(Hidden(scene.NextButton()));
    // The keypad needs this time to grow back after the new question appears.
    scene.app().Wait(0.2f);
    EXPECT_TRUE(Shown(scene.Keypad()));
}

TEST_F(AnswerModeTest, NextButtonInTheHintStateMovesOnWithoutAStar) {
    for (int i = 0; i < 3; ++i) PressWrongCheck();
    scene.app().Wait(0.2f);
    const int sumBefore = CurrentSum();
    scene.MarkSounds();
    scene.Press(scene.NextButton());
    EXPECT_EQ(scene.CountSince("Raw/ok"), 0);
    EXPECT_FALSE(scene.Mode().m_bShowHint);
    // Comparing sums works as a test for a new question because the mode does not give the same
    // sum twice in a row.
    EXPECT_NE(CurrentSum(), sumBefore);
    EXPECT_EQ(scene.Pref(kStarKey), -1);
}

TEST_F(AnswerModeTest, KeysInTheHintStateAreSilentAndChangeNothing) {
    for (int i = 0; i < 3; ++i) PressWrongCheck();
    scene.app().Wait(0.2f);
    // Holds the answer filled in by the hint, which the key's action must leave as it is.
    const std::string shown = scene.Entry();
    scene.MarkSounds();
    // The keypad is scaled away; the key's action itself must also refuse.
    auto* button = scene.Key("7").GetComponent<sansu::CModeButtonBase>();
    // Runs the action that normally follows the press animation, without going through a tap.
    button->ClickAnimationComplete();
    EXPECT_EQ(scene.Entry(), shown);
    EXPECT_EQ(scene.CountSince("Raw/7"), 0);
}

TEST_F(AnswerModeTest, TwoTapsWithinThePressAnimationActOnlyOnce) {
    scene.MarkSounds();
    ASSERT_TRUE(scene.Tap(scene.Key("3")));
    scene.app().Wait(0.1f);
    // At 0.1 s the first key's action is still pending, so the tap reaches the key but its press
    // is refused: no second click and no sound for 5.
    ASSERT_TRUE(scene.Tap(scene.Key("5")));
    scene.app().Wait(0.3f);
    EXPECT_EQ(scene.Entry(), "3");
    EXPECT_EQ(scene.CountSince("Raw/click2"), 1);
    EXPECT_EQ(scene.CountSince("Raw/5"), 0);
    // Free again once the first action is done.
    scene.PressKey(5);
    // The new digit replaces the old entry, giving 5 and not 35.
    EXPECT_EQ(scene.Entry(), "5");
}

TEST_F(AnswerModeTest, TapsWhileAStarFliesAreIgnored) {
    scene.PressKey(scene.ScreenAnswer(kAddition));
    scene.PressCheck();
    // The star is already stored while it is still flying, so the scene lock, not the stored
    // count, tells when input is free again.
    ASSERT_EQ(scene.Pref(kStarKey), 1);
    ASSERT_TRUE(scene.SceneLock());
    scene.MarkSounds();
    // The tap itself must land on the key; only then does the empty entry prove that the lock
    // refused it.
    ASSERT_TRUE(scene.Tap(scene.Key("4")));
    scene.app().Wait(0.3f);
    EXPECT_EQ(scene.Entry(), "");
    EXPECT_EQ(scene.CountSince("Raw/click2"), 0);
    scene.app().Wait(1.0f); // the star has landed
    ASSERT_FALSE(scene.SceneLock());
    scene.PressKey(4);
    EXPECT_EQ(scene.Entry(), "4");
}

// Does not use the fixture, because the four stars must be stored before the scene is entered and
// the level started.
TEST(AnswerModeDialog, TapsWhileTheClearedDialogIsOpenAreIgnored) {
    ContentsScene scene("Menu5_1ContentsScene");
    scene.SetPref(kStarKey, 4);
    scene.Enter();
    scene.StartLevel(1);
    // One right answer takes the stars from 4 to 5, which clears the level and opens the dialog.
    scene.AnswerRight(kAddition);
    ASSERT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.Pref(sansu::LevelClearedKey(5, 1, 1)), 1);
    scene.MarkSounds();
    ASSERT_FALSE(scene.Tap(scene.Key("2"))) << "the dialog's dimmer covers the keypad";
    auto* key = scene.Key("2").GetComponent<sansu::CModeButtonBase>();
    // Calls the key directly, past the dimmer, to show that the button refuses the press by
    // itself.
    key->OnPointerDown(); // a press that got through would still be refused
    scene.app().Wait(0.3f);
    EXPECT_EQ(scene.Entry(), "");
    EXPECT_EQ(scene.CountSince("Raw/click2"), 0);

    ASSERT_TRUE(scene.app().Tap("CloseButton"));
    // Gives the dialog time to close before the keypad is tried again.
    scene.app().Wait(0.6f);
    ASSERT_FALSE(scene.DialogOpen());
    scene.PressKey(2);
    EXPECT_EQ(scene.Entry(), "2");
}

TEST_F(AnswerModeTest, RestartingTheLevelKeepsTheNoRepeatMemoryAndShowsTheStoredStars) {
    scene.AnswerRight(kAddition);
    scene.AnswerRight(kAddition);
    // A single different sum could be luck; ten restarts make a lost memory likely to show up as a
    // repeat.
    for (int round = 0; round < 10; ++round) {
        const int lastSum = CurrentSum();
        scene.ReturnToMenu();
        scene.StartLevel(1);
        EXPECT_NE(CurrentSum(), lastSum) << "round " << round;
        EXPECT_EQ(scene.Mode().m_nFalseCount, 0);
    }
    auto& stars = scene.Object("StarUnlockManager");
    // Two right answers were given, so the stars in slots 0 and 1 must show and those in 2 to 4
    // must not.
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(Shown(*stars.Child(slot)->Child(0)), slot < 2) << "slot " << slot;
}

TEST_F(AnswerModeTest, BackKeyDuringThePressAnimationDropsTheAction) {
    using EasyButton = sansu::CMenu5_1ContentsSceneEasyModeButton;
    // A right answer typed, then the check pressed and the back key at once: no star may
    // be granted behind the level menu.
    scene.PressKey(scene.ScreenAnswer(kAddition));
    ASSERT_TRUE(scene.Tap(scene.CheckButton()));
    EXPECT_TRUE(EasyButton::m_bIsAnimation);
    // The back key comes before the check's action has run, while the press lock is still held.
    scene.app().Back();
    scene.MarkSounds();
    // Longer than the 0.2 s press animation, so an action that had survived the back key would
    // have run by now.
    scene.app().Wait(0.3f);
    EXPECT_EQ(scene.CountSince("Raw/ok"), 0);
    EXPECT_EQ(scene.Pref(kStarKey), -1);
    // The lock is a static of the button class, so if the dropped action left it set, the mode's
    // buttons would refuse presses after the restart.
    EXPECT_FALSE(EasyButton::m_bIsAnimation) << "the press lock is released";
    EXPECT_FALSE(scene.Mode().IsRunning());

    // The level starts again and answers normally.
    scene.app().Wait(0.5f);
    scene.StartLevel(1);
    scene.PressKey(scene.ScreenAnswer(kAddition));
    scene.PressCheck();
    EXPECT_EQ(scene.Pref(kStarKey), 1);
}

// m_bIsAnimation belongs to the button class, so buttons of one mode block each other but not
// those of another mode.
TEST_F(AnswerModeTest, EachModesButtonsHaveTheirOwnPressLock) {
    using EasyButton = sansu::CMenu5_1ContentsSceneEasyModeButton;
    using NomalButton = sansu::CMenu5_1ContentsSceneNomalModeButton;
    ASSERT_TRUE(scene.Tap(scene.Key("1")));
    ASSERT_TRUE(EasyButton::m_bIsAnimation);
    EXPECT_FALSE(NomalButton::m_bIsAnimation);
    // A Nomal button still takes a press; its mode is not running, so its action only
    // releases its lock.
    auto* nomalKey = scene.Panel(2).Child(2)->FindChild("1")->GetComponent<sansu::CModeButtonBase>();
    // Pressed directly, since level 1 is the one being played and this key sits in the panel of
    // mode 2.
    nomalKey->OnPointerDown();
    EXPECT_TRUE(NomalButton::m_bIsAnimation);
    scene.app().Wait(0.3f);
    EXPECT_FALSE(NomalButton::m_bIsAnimation);
    EXPECT_FALSE(EasyButton::m_bIsAnimation);
    // A single 1: the Easy key's action went through, and the Nomal key's action added nothing.
    EXPECT_EQ(scene.Entry(), "1");
}

TEST_F(AnswerModeTest, DestoryObjectOnModesNeverStartedIsHarmless) {
    // The log's line count is the measure of harm: any message logged by the calls below would
    // raise it.
    const size_t logLines = scene.app().log()->Lines().size();
    scene.ReturnToMenu(); // calls it on all three modes; two never ran
    scene.Mode(2).DestoryObject();
    scene.Mode(3).DestoryObject();
    EXPECT_EQ(scene.app().log()->Lines().size(), logLines);
    // Starting level 1 again shows that the extra calls left the scene usable.
    scene.StartLevel(1);
    EXPECT_TRUE(scene.Mode().IsRunning());
}

} // namespace
