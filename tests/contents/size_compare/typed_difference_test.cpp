// The typed difference of 13_2 and 13_3 level 3: the question that names the larger
// figure first, the one-press entry and check, and the hint with the scene lock held
// while it pops in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contents/clock_size/area_modes.h"
#include "contents/clock_size/volume_modes.h"
#include "contents/size_compare/size_compare_fixture.h"
#include "frame/exercise_event_script.h"

namespace {

using contentstest::Hidden;
using contentstest::Shown;
using sizetest::SizeScene;

// Checks the wording of the typed question by itself, then drives level 3 of 13_2 and 13_3 through
// keys and checks. A key fills the answer box and the check judges it: a right entry earns a star
// and brings the next question, while the third wrong one opens the hint, which the check or the
// next button leaves again. Opening a question or a hint holds the scene lock for a fixed time, so
// the tests count frames or wait before they press on. What the screen shows is compared with the
// numbers the mode holds.
const std::string kBottleFirst =
    "<color=#ff0000>ペットボトル</color>は <color=#0000ff>やかん</color> より コップ なんばいぶん おおい でしょうか";
// The names change places but keep their colours: red belongs to the left number and blue to the
// right one, in the area texts as well.
const std::string kKettleFirst =
    "<color=#0000ff>やかん</color>は <color=#ff0000>ペットボトル</color> より コップ なんばいぶん おおい でしょうか";
const std::string kAFirst = "<color=#ff0000>「あ」</color>は <color=#0000ff>「い」</color> より なんます ぶん ひろい でしょうか";
const std::string kIFirst = "<color=#0000ff>「い」</color>は <color=#ff0000>「あ」</color> より なんます ぶん ひろい でしょうか";

TEST(TypedDifferenceText, TheLargerContainerOrFigureIsNamedFirst) {
    struct Case {
        int left, right;
        const std::string& cups;
        const std::string& areas;
    };
    // Every pair appears both ways round, and 8 against 7 shows that a difference of 1 is enough.
    // The texts depend only on which number is larger, so the cup text is asked for 16 against 6
    // too, although no more than 8 cups are drawn.
    const std::vector<Case> table = {
        {3, 1, kBottleFirst, kAFirst}, {1, 3, kKettleFirst, kIFirst},
        {16, 6, kBottleFirst, kAFirst}, {6, 16, kKettleFirst, kIFirst},
        {8, 7, kBottleFirst, kAFirst}, {7, 8, kKettleFirst, kIFirst},
    };
    for (const Case& c : table) {
        EXPECT_EQ(sansu::CupQuestionText(c.left, c.right), c.cups) << c.left << ", " << c.right;
        EXPECT_EQ(sansu::AreaQuestionText(c.left, c.right), c.areas) << c.left << ", " << c.right;
    }
}

// Draws new questions straight through the mode, without taps, until the wanted pair comes up; if
// the first question already fits, it is kept. The closing wait of 0.4 s outlasts the 0.3 s pop-in
// of the keypad, so the caller can press keys at once.
template <class Found>
void AskUntil(SizeScene& scene, Found found) {
    auto& mode = scene.Typed();
    for (int i = 0; i < 3000 && !found(mode); ++i) {
        mode.SetQuestion();
        scene.app().Frame(); // the area shuffle is seeded from the clock
    }
    ASSERT_TRUE(found(mode));
    scene.app().Wait(0.4f);
}

TEST(Menu13_2Difficult, ThreeCupsAgainstOneIsARightAnswerOfTwo) {
    SizeScene scene(2, 23);
    scene.EnterAt(3);
    AskUntil(scene, [](auto& m) { return m.m_nLeftNumber == 3 && m.m_nRightNumber == 1; });
    EXPECT_EQ(scene.QuestionText(), kBottleFirst);
    // Counted from the cups visible on the screen, so the picture is checked apart from the mode's
    // own numbers.
    EXPECT_EQ(scene.ShownCups("#1"), 3);
    EXPECT_EQ(scene.ShownCups("#2"), 1);
    EXPECT_EQ(scene.Typed().m_nAnswerNumber, 2);
    EXPECT_EQ(scene.ScreenDifference(), 2);

    scene.MarkSounds();
    scene.Press(scene.TypedKey(2));
    EXPECT_EQ(scene.SoundsSinceMark(), (std::vector<std::string>{"Raw/click2", "Raw/2"}));
    EXPECT_EQ(scene.AnswerText().text(), "2");
    scene.MarkSounds();
    scene.Press(scene.Check());
    EXPECT_EQ(scene.CountSince("Raw/ok"), 1);
    EXPECT_EQ(scene.Pref(sansu::StarCountKey(13, 2, 3)), 1);
    // The next question is shown at once, while the star flies in.
    EXPECT_EQ(scene.AnswerText().text(), "");
    EXPECT_FALSE(scene.Typed().m_bShowHint);
}

// The result image tells the two contents apart: in 13_3 the hint also shows a cross and two
// further figures, in 13_2 it does not.
struct TypedLevel {
    int content;
    bool resultImage;
};

class TypedLevels : public ::testing::TestWithParam<TypedLevel> {
protected:
    // Each test gets a scene of its own, with seed 62 for 13_2 and 63 for 13_3, already standing
    // at the first question of level 3.
    void SetUp() override { scene.EnterAt(3); }
    // Always a key that exists and is never the answer: an answer of 2 gives 9, an answer of 9
    // gives 8.
    int WrongKey() { return scene.Typed().m_nAnswerNumber == 9 ? 8 : 9; }
    void PressWrongCheck() {
        scene.Press(scene.TypedKey(WrongKey()));
        scene.Press(scene.Check());
    }
    SizeScene scene{GetParam().content, 60 + static_cast<uint64_t>(GetParam().content)};
};

TEST_P(TypedLevels, TheQuestionTextNamesTheLargerFigureFirst) {
    auto& mode = scene.Typed();
    for (int i = 0; i < 20; ++i) {
        // The two numbers are never equal, so one comparison settles which text is due.
        const bool leftLarger = mode.m_nRightNumber < mode.m_nLeftNumber;
        const std::string& expected = GetParam().content == 2 ? (leftLarger ? kBottleFirst : kKettleFirst)
                                                              : (leftLarger ? kAFirst : kIFirst);
        EXPECT_EQ(scene.QuestionText(), expected);
        EXPECT_EQ(scene.ScreenDifference(), mode.m_nAnswerNumber);
        mode.SetQuestion();
        // 20 frames are more than the 18 the keypad needs, so each question is fully in before the
        // next is set.
        scene.app().RunFrames(20);
    }
}

TEST_P(TypedLevels, EmptyChecksOnlySoundWrong) {
    scene.MarkSounds();
    // Three is the number of wrong entries that opens the hint. With the count still at 0
    // afterwards, an empty check is shown not to be counted.
    for (int i = 0; i < 3; ++i) scene.Press(scene.Check());
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 3);
    EXPECT_EQ(scene.Typed().m_nFalseCount, 0);
    EXPECT_FALSE(scene.Typed().m_bShowHint);
}

TEST_P(TypedLevels, TheKeypadPopsInUnderTheSceneLock) {
    auto& mode = scene.Typed();
    mode.SetQuestion();
    EXPECT_TRUE(scene.SceneLock());
    // At 60 frames a second 0.3 s is 18 frames: the lock must still hold after 17 and be gone
    // after one more.
    scene.app().RunFrames(17);
    EXPECT_TRUE(scene.SceneLock());
    scene.app().RunFrames(1);
    EXPECT_FALSE(scene.SceneLock()) << "0.3 s: the keypad is in";
    EXPECT_TRUE(Shown(scene.TypedKeypad()));
}

TEST_P(TypedLevels, TheThirdWrongCheckShowsTheDifferenceAndHoldsEveryPressWhileTheHintPopsIn) {
    auto& mode = scene.Typed();
    const int difference = mode.m_nAnswerNumber;
    PressWrongCheck();
    EXPECT_EQ(scene.AnswerText().text(), "") << "a wrong entry below the hint is emptied";
    PressWrongCheck();
    scene.Press(scene.TypedKey(WrongKey()));
    // Tapped without the settling of the earlier presses, so that the hint is caught while it is
    // still popping in.
    ASSERT_TRUE(scene.Tap(scene.Check()));
    scene.app().Wait(0.2f); // the third check's action has just run
    ASSERT_TRUE(mode.m_bShowHint);
    // On the third wrong check the box is filled with the right difference and not emptied as
    // before.
    EXPECT_EQ(scene.AnswerText().text(), std::to_string(difference));
    EXPECT_TRUE(scene.SceneLock());
    scene.app().RunFrames(3);
    EXPECT_TRUE(Hidden(scene.TypedKeypad())) << "the keypad is away within 0.05 s";
    EXPECT_TRUE(Hidden(scene.Next()));

    // Nothing answers meanwhile: keys, the check button, the back button, the back key.
    scene.MarkSounds();
    EXPECT_TRUE(scene.Tap(scene.Check()));
    EXPECT_TRUE(scene.Tap(scene.Object("ModeModoruButton")));
    scene.app().Back();
    scene.app().Wait(0.2f);
    EXPECT_EQ(scene.SoundsSinceMark(), std::vector<std::string>{});
    EXPECT_TRUE(scene.SceneLock());

    // The waits since the action add up to 0.05 + 0.2 + 0.28 = 0.53 s, just past the 0.5 s for
    // which the lock is held.
    scene.app().Wait(0.28f); // 0.5 s after the action
    EXPECT_FALSE(scene.SceneLock());
    EXPECT_TRUE(Shown(scene.Next()));
    if (GetParam().resultImage) {
        EXPECT_TRUE(Shown(scene.Result()));
        EXPECT_EQ(scene.ResultPicture(), "Object/cross");
        EXPECT_TRUE(Shown(scene.Figure("#2")));
        EXPECT_TRUE(Shown(scene.Figure("#3")));
    }

    // In the hint state a key is silent; the check gives the right sound and the next
    // question, without a star.
    EXPECT_FALSE(scene.Reachable(scene.TypedKey(WrongKey()))) << "the keypad is away";
    // The hidden keypad cannot be tapped, so the key is handed to the mode directly: the mode
    // itself has to ignore it while the hint is shown.
    mode.EnterKey(scene.TypedKey(WrongKey()));
    EXPECT_EQ(scene.AnswerText().text(), std::to_string(difference));
    scene.Press(scene.Check());
    EXPECT_EQ(scene.CountSince("Raw/ok"), 1);
    // The count still reads -1, as before any star; a right check outside the hint would have made
    // it 1.
    EXPECT_EQ(scene.Pref(sansu::StarCountKey(13, GetParam().content, 3)), -1);
    EXPECT_FALSE(mode.m_bShowHint);
    EXPECT_EQ(scene.AnswerText().text(), "");
    if (GetParam().resultImage) {
        EXPECT_TRUE(Hidden(scene.Result()));
    }
}

TEST_P(TypedLevels, TheNextButtonOfTheHintAsksTheNextQuestion) {
    for (int i = 0; i < 3; ++i) PressWrongCheck();
    // The next button can be reached only once the hint has popped in and the lock is gone, 0.5 s
    // after the check.
    scene.app().Wait(0.5f);
    scene.PressAndSettle(scene.Next());
    EXPECT_FALSE(scene.Typed().m_bShowHint);
    EXPECT_TRUE(Shown(scene.TypedKeypad()));
    EXPECT_TRUE(Hidden(scene.Next()));
    EXPECT_FALSE(scene.SceneLock());
    EXPECT_EQ(scene.Pref(sansu::StarCountKey(13, GetParam().content, 3)), -1);
}

INSTANTIATE_TEST_SUITE_P(SizeCompare, TypedLevels, ::testing::Values(TypedLevel{2, false}, TypedLevel{3, true}),
                         [](const auto& info) { return "Menu13_" + std::to_string(info.param.content) + "_3"; });

TEST(Menu13_3Difficult, SixteenAgainstSixIsADifferenceOfTen) {
    SizeScene scene(3, 31);
    scene.EnterAt(3);
    // Areas are the picture number plus 5, so this pair is picture 11 against picture 1. Its
    // difference needs the highest key of the keypad.
    AskUntil(scene, [](auto& m) { return m.m_nLeftNumber == 16 && m.m_nRightNumber == 6; });
    EXPECT_EQ(scene.QuestionText(), kAFirst);
    EXPECT_EQ(scene.Typed().m_nAnswerNumber, 10);
    EXPECT_EQ(scene.ScreenDifference(), 10);
    // Ten is a single key, so one press enters both digits.
    scene.Press(scene.TypedKey(10));
    EXPECT_EQ(scene.AnswerText().text(), "10");
    scene.Press(scene.Check());
    EXPECT_EQ(scene.Pref(sansu::StarCountKey(13, 3, 3)), 1);
}

} // namespace
