// The plus/minus counter of "Menu1_3ContentsScene": its limits, the slot that pops and the
// count spoken at each step, the check (no empty entry, the wrong count kept), the hint at
// the third wrong check, and "TugiheButton".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contents/common/mode_button.h"
#include "contents/counting/counting_fixture.h"
#include "contents/numbers/menu1_3_modes.h"

namespace countingtest {
namespace {

// Plays the counter by taps and checks three things after each step: the mode's count, the lit
// slots and the clips played. Each fixture test begins on a fresh level 1 question with the
// counter at 0. Marking the sounds before a step limits the clip checks to that step. Waits matter
// throughout, since a button acts 0.2 s after its press and the slot animation follows that. The
// star count under this key reads as -1 until a first star is stored.
const std::string kEasyStars = sansu::StarCountKey(1, 3, 1);

class CounterTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Enter();
        scene.StartLevel(1);
    }
    sansu::CPlusMinusCounterMode& mode() { return scene.Counter(); }
    // One wrong check on the current question; three in a row bring up the hint, as a new question
    // starts with no wrong checks.
    void PressWrongCheck() {
        scene.SetCounterTo(scene.WrongCount());
        scene.PressCheck();
    }

    CounterScene scene{41};
};

TEST_F(CounterTest, EachPlusLightsTheNextSlotAndSpeaksTheNewCount) {
    for (int count = 1; count <= sansu::kCounterMax; ++count) {
        scene.MarkSounds();
        // Tap is used because Press would wait 0.25 s, past the moment looked at next.
        ASSERT_TRUE(scene.Tap(scene.Plus()));
        scene.app().Wait(0.2f); // the action has just run: the slot starts to shrink
        EXPECT_EQ(mode().m_nSelectCount, count);
        EXPECT_EQ(scene.CountSince("Raw/" + std::to_string(count)), 1) << "count " << count;
        scene.app().Wait(0.15f); // shrunk in 0.1 s: it shows the star now and grows back
        EXPECT_EQ(scene.LitSlots(), count);
        scene.app().Wait(0.15f);
        // By now 0.5 s have passed since the tap, and the slot must be back at exactly full scale.
        EXPECT_TRUE(Shown(*scene.Slots().Child(count - 1)));
    }
}

TEST_F(CounterTest, PlusAtNineAndMinusAtZeroChangeNothingAndSayNothing) {
    scene.MarkSounds();
    scene.Press(scene.Minus());
    EXPECT_EQ(mode().m_nSelectCount, 0);
    EXPECT_EQ(scene.LitSlots(), 0);
    EXPECT_EQ(scene.CountSince("Raw/0"), 0);
    EXPECT_EQ(scene.CountSince("Raw/click2"), 1) << "the press itself clicks";

    scene.SetCounterTo(9);
    // Lets the pop of the ninth slot end, so that a tween found later could only come from the
    // refused plus.
    scene.app().Wait(0.3f);
    ASSERT_EQ(scene.LitSlots(), 9);
    scene.MarkSounds();
    scene.Press(scene.Plus());
    EXPECT_EQ(mode().m_nSelectCount, 9);
    EXPECT_EQ(scene.LitSlots(), 9);
    for (const auto& clip : scene.SoundsSinceMark()) EXPECT_EQ(clip, "Raw/click2");
    // Press returns about 0.05 s after the action, so a pop begun by it would still be running
    // here.
    for (const auto& slot : scene.Slots().Children()) EXPECT_FALSE(eng::tween::IsTweening(*slot)) << "no slot pops";
}

TEST_F(CounterTest, MinusClearsTheSlotJustLitAndAMinusFromOneSpeaksZero) {
    scene.SetCounterTo(3);
    scene.app().Wait(0.3f);
    scene.Press(scene.Minus());
    scene.app().Wait(0.2f);
    EXPECT_EQ(mode().m_nSelectCount, 2);
    EXPECT_EQ(scene.LitSlots(), 2);
    // Children count from zero, so child 2 is the third slot; it must hold the empty picture, not
    // just be shrunk.
    auto* third = scene.Slots().Child(2)->GetComponent<eng::Image>();
    EXPECT_EQ(third->sprite()->resourcePath, "Object/empty");
    scene.SetCounterTo(1);
    scene.MarkSounds();
    scene.Press(scene.Minus());
    // Zero is spoken when the count arrives there from 1, unlike a minus pressed at 0, which stays
    // silent.
    EXPECT_EQ(scene.CountSince("Raw/0"), 1);
    scene.app().Wait(0.2f);
    EXPECT_EQ(scene.LitSlots(), 0);
}

TEST_F(CounterTest, ACountOfZeroIsAWrongAnswerAndAWrongCountIsKept) {
    scene.MarkSounds();
    scene.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 1);
    EXPECT_EQ(mode().m_nFalseeCount, 1) << "checking at 0 counts as a wrong check";

    const int wrong = scene.WrongCount();
    scene.SetCounterTo(wrong);
    scene.app().Wait(0.2f);
    scene.PressCheck();
    EXPECT_EQ(mode().m_nFalseeCount, 2);
    EXPECT_FALSE(mode().m_bHintShow);
    EXPECT_EQ(mode().m_nSelectCount, wrong) << "the counter stays as the child left it";
    EXPECT_EQ(scene.LitSlots(), wrong);
    EXPECT_EQ(scene.Pref(kEasyStars), -1);
}

TEST_F(CounterTest, TheThirdWrongCheckShowsTheRightCountAndOnlyTugiheStays) {
    PressWrongCheck();
    PressWrongCheck();
    // Both values are read before the third check, to compare the hint with the question and the
    // counter it came from.
    const int asked = mode().AskedNumber();
    const int left = mode().m_nSelectCount;
    scene.MarkSounds();
    PressWrongCheck();
    EXPECT_TRUE(mode().m_bHintShow);
    // In the hint state the slots and the count part ways: with 3 asked and the counter left at 4,
    // three slots are lit while the count stays 4.
    EXPECT_EQ(scene.LitSlots(), asked) << "the right number of lit slots";
    EXPECT_EQ(mode().m_nSelectCount, left) << "the counter itself is not changed";
    EXPECT_TRUE(Hidden(scene.AnswerControls())) << "at once";
    EXPECT_TRUE(Shown(scene.Tugihe()));
    EXPECT_EQ(scene.CountSince("Raw/" + std::to_string(asked)), 1) << "the number is spoken";
    EXPECT_FALSE(scene.Tap(scene.Plus())) << "the counter's buttons are gone";
    // Tap sends its press even when the hit test misses, so time runs on past the 0.2 s action
    // delay.
    scene.app().Wait(0.3f);
}

TEST_F(CounterTest, CounterButtonsDoNothingInTheHintStateButClick) {
    for (int i = 0; i < 3; ++i) PressWrongCheck();
    ASSERT_TRUE(mode().m_bHintShow);
    const int lit = scene.LitSlots();
    const int count = mode().m_nSelectCount;
    for (const char* name : {"PlusButton", "MinusButton"}) {
        scene.MarkSounds();
        // The buttons are scaled away; a press that got through must still change nothing.
        auto* button = scene.Button(name).GetComponent<sansu::CModeButtonBase>();
        button->OnPointerDown();
        scene.app().Wait(0.25f);
        // The whole list is compared, so a spoken number or a second click would fail too.
        EXPECT_EQ(scene.SoundsSinceMark(), std::vector<std::string>{"Raw/click2"}) << name;
        EXPECT_EQ(mode().m_nSelectCount, count) << name;
        EXPECT_EQ(scene.LitSlots(), lit) << name;
        // The flag is static and shared by the buttons of its class, so it is checked after each
        // one, before the next is pressed.
        EXPECT_FALSE(sansu::CMenu1_3ContentsSceneEasyModeButton::m_bIsAnimation) << "the press lock is released";
    }
}

TEST_F(CounterTest, TugiheMovesOnWithoutAStar) {
    for (int i = 0; i < 3; ++i) PressWrongCheck();
    const int before = mode().AskedNumber();
    scene.MarkSounds();
    scene.Press(scene.Tugihe());
    EXPECT_EQ(scene.CountSince("Raw/ok"), 0);
    EXPECT_EQ(scene.Pref(kEasyStars), -1);
    EXPECT_FALSE(scene.SceneLock()) << "no star flies";
    EXPECT_FALSE(mode().m_bHintShow);
    EXPECT_EQ(mode().m_nFalseeCount, 0);
    EXPECT_EQ(mode().m_nSelectCount, 0);
    EXPECT_EQ(scene.LitSlots(), 0);
    EXPECT_NE(mode().AskedNumber(), before);
    EXPECT_TRUE(Shown(scene.AnswerControls()));
    EXPECT_TRUE(Hidden(scene.Tugihe()));
    // The next question answers normally, with a star.
    scene.AnswerRight();
    // The first star takes the stored value from unset to 1, which also shows that the skipped
    // question added nothing.
    EXPECT_EQ(scene.Pref(kEasyStars), 1);
}

TEST_F(CounterTest, ARightCheckGivesAStarAndANewQuestion) {
    const int before = mode().AskedNumber();
    scene.SetCounterTo(before);
    scene.MarkSounds();
    scene.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/ok"), 1);
    EXPECT_EQ(scene.Pref(kEasyStars), 1);
    // The next question is already set while the star still flies, so the checks below need no
    // further wait.
    EXPECT_TRUE(scene.SceneLock()) << "the star flies in";
    EXPECT_NE(mode().AskedNumber(), before);
    EXPECT_EQ(mode().m_nSelectCount, 0);
    EXPECT_EQ(scene.LitSlots(), 0);
}

TEST_F(CounterTest, LeavingAndRestartingKeepsTheNoRepeatMemoryAndRebuildsTheTables) {
    // Level 1 has only five numbers, so a lost memory would repeat one in about one round of five;
    // a single round could easily miss it.
    for (int round = 0; round < 8; ++round) {
        const int last = mode().AskedNumber();
        // The return drops the picture names and the star sprite, while the mode object and its
        // last number live on; StartLevel must load the tables again.
        scene.ReturnToMenu();
        EXPECT_TRUE(mode().strImageName.empty()) << "dropped on the return";
        EXPECT_EQ(mode().m_sprStar, nullptr);
        scene.StartLevel(1);
        EXPECT_NE(mode().AskedNumber(), last) << "round " << round;
        EXPECT_EQ(mode().strImageName.size(), 9u);
        ASSERT_NE(mode().m_sprStar, nullptr);
        // The counter works as before.
        scene.Press(scene.Plus());
        scene.app().Wait(0.2f);
        EXPECT_EQ(scene.LitSlots(), 1);
    }
}

TEST(Menu1_3Modes, DestoryObjectOnModesNeverStartedIsHarmless) {
    CounterScene scene;
    scene.Enter();
    for (int level = 1; level <= 3; ++level) {
        auto& mode = scene.Counter(level);
        mode.DestoryObject();
        // The second call meets a mode already cleared, so cleaning up must not depend on anything
        // being loaded.
        mode.DestoryObject();
        EXPECT_FALSE(mode.IsRunning());
        // Cleaning up leaves the draw memory at its starting value.
        EXPECT_EQ(mode.m_nMondaiNumber, -1);
    }
    // A level must still start and ask a question after the early clean-up.
    scene.StartLevel(1);
    EXPECT_GE(scene.Counter().AskedNumber(), 1);
}

} // namespace
} // namespace countingtest
