// What every explanation mode shares, on the real scenes 4_1 and 6_1: the start of the
// mode, the background in both forms, the page turn, the presses and their locks, number
// tiles, the leave from the last page and the back key, which stop every running tween.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "explanation_tables.h"
#include "frame/exercise_event_script.h"

namespace explanationtest {
namespace {

// The two scenes are not interchangeable in the tests below. 4_1 has the rotating background and
// names page 1's demonstration button AwaseruButton; 6_1 has the sliding background and names it
// AwaseruButton1. Step times differ too, so a test moved to the other scene needs its names and
// waits changed.
constexpr const char* k4_1 = "Menu4_1ContentsScene";
constexpr const char* k6_1 = "Menu6_1ContentsScene";

// --- the start -------------------------------------------------------------------------

struct StoredStars {
    int stored; // -1: absent
    // The row has five slots, so this stops at 5 even where the stored count is higher.
    int shown;
};

class ExplanationStartTest : public ::testing::TestWithParam<StoredStars> {};

// Uses Load() instead of Enter(), because Enter() runs past the moment the mode starts and the
// last frame before it has to be seen with an empty star row.
TEST_P(ExplanationStartTest, MakesLevel1CurrentAndShowsItsStars) {
    ExplanationScene scene(k4_1);
    // For -1 the key is left unwritten, so the store has to come up with 0 by itself.
    if (GetParam().stored >= 0) scene.SetPref("Menu4_1_1_Unlock_Count", GetParam().stored);
    scene.Load();
    scene.WaitUntil(scene.RevealEnd() - kFrame);
    EXPECT_EQ(scene.ShownStars(), 0);
    scene.WaitUntil(scene.RevealEnd());
    EXPECT_EQ(scene.Store().m_nLevelNumber, 1);
    EXPECT_EQ(scene.Store().m_nStarUnlockCount, GetParam().stored < 0 ? 0 : GetParam().stored);
    EXPECT_EQ(scene.ShownStars(), GetParam().shown);
}

// The last case separates the two expectations: with 8 stored, the store keeps 8 while the row
// shows 5.
INSTANTIATE_TEST_SUITE_P(Stars, ExplanationStartTest,
                         ::testing::Values(StoredStars{-1, 0}, StoredStars{3, 3}, StoredStars{5, 5}, StoredStars{8, 5}));

// Both scenes are sampled at the turning points of the swing, one frame late so that the tween has
// reached its end. In 4_1 the first object takes 4 s each way and the second 5 s, hence turns at
// 4, 8 and 12 s against 5 and 10 s.
TEST(ExplanationMachineryTest, ABackgroundThatSwingsWithoutEndInBothForms) {
    {
        SCOPED_TRACE("rotating (4_1)");
        ExplanationScene scene(k4_1);
        scene.Enter();
        eng::GameObject& first = scene.Object("BGObject1");
        eng::GameObject& second = scene.Object("BGObject2");
        const float startAngle = first.transform().localRotationZ();
        const float startY = second.transform().position().y;
        const double start = scene.RevealEnd();
        scene.WaitUntil(start + 4.0 + kFrame);
        EXPECT_NEAR(first.transform().localRotationZ(), 330.0f, 0.5f);
        scene.WaitUntil(start + 5.0 + kFrame);
        EXPECT_NEAR(second.transform().position().y, -550.0f, 0.5f);
        scene.WaitUntil(start + 8.0 + kFrame);
        EXPECT_NEAR(first.transform().localRotationZ(), startAngle, 0.5f) << "and back";
        scene.WaitUntil(start + 10.0 + kFrame);
        EXPECT_NEAR(second.transform().position().y, startY, 0.5f);
        scene.WaitUntil(start + 12.0 + kFrame);
        EXPECT_NEAR(first.transform().localRotationZ(), 330.0f, 0.5f) << "again";
    }
    {
        SCOPED_TRACE("sliding (6_1)");
        ExplanationScene scene(k6_1);
        scene.Enter();
        eng::GameObject& first = scene.Object("BGObject1");
        const float startX = first.transform().position().x;
        const double start = scene.RevealEnd();
        // Halfway through the 4 s slide the test asks just for a place strictly between the two
        // ends, so it does not depend on the easing curve.
        scene.WaitUntil(start + 2.0);
        const float halfway = first.transform().position().x;
        EXPECT_GT(halfway, startX);
        EXPECT_LT(halfway, 200.0f);
        scene.WaitUntil(start + 4.0 + kFrame);
        EXPECT_NEAR(first.transform().position().x, 200.0f, 0.5f);
        scene.WaitUntil(start + 8.0 + kFrame);
        EXPECT_NEAR(first.transform().position().x, startX, 0.5f);
    }
}

// --- the page turn ---------------------------------------------------------------------

// The number tiles below an object (named by a decimal number).
void CollectTiles(eng::GameObject& object, std::vector<eng::GameObject*>& tiles) {
    const std::string& name = object.name();
    // The empty check matters: find_first_not_of also returns npos for an empty name, which would
    // then count as a tile. "12" gives npos and is taken; "NextButton1" gives 0 and is not.
    if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos) tiles.push_back(&object);
    for (const auto& child : object.Children()) CollectTiles(*child, tiles);
}

// Window sizes in pixels: the reference shape at two sizes, the desktop window of a
// 1080-line display, a narrower and a wider shape.
class PageTurnTest : public ::testing::TestWithParam<eng::Vec2> {};

// Opens the scratch pad and taps a tile before the turn, so that the checks after it show a
// change: the pad goes at the press action, the page fades and slides for 0.5 s, and its tiles
// then no longer answer.
TEST_P(PageTurnTest, FadesAndSlidesTheOldPageAWholeCanvasWidthOutAndSilencesIt) {
    const eng::Vec2 window = GetParam();
    ExplanationScene scene(k6_1, {1, window});
    scene.Enter();
    scene.WaitUntil(scene.FirstPageStart() + 7.5);
    scene.Press(scene.OnPage(1, "AwaseruButton1"));
    scene.WaitUntil(scene.LastAction() + 4.4);
    scene.Press("FreeDrawButton");
    ASSERT_TRUE(scene.Drawing());
    std::vector<eng::GameObject*> tiles;
    CollectTiles(scene.Page(1), tiles);
    ASSERT_FALSE(tiles.empty());
    ASSERT_TRUE(scene.Tap(*tiles.front())) << "the page's tiles answer before the turn";
    // Outlasts the 0.2 s press of the tile. A tap on the next button during that press would be
    // ignored.
    scene.app().Wait(0.3f);

    eng::GameObject& page1 = scene.Page(1);
    ASSERT_TRUE(scene.Tap(scene.OnPage(1, "NextButton1")));
    scene.WaitUntil(scene.LastAction() + kFrame);
    EXPECT_FALSE(scene.Drawing()) << "the scratch pad is cleared";
    // Half of the 0.5 s turn: alpha has to be strictly between its ends and the page already left
    // of centre.
    scene.WaitUntil(scene.LastAction() + 0.25);
    const float alpha = page1.GetComponent<eng::CanvasGroup>()->alpha();
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    EXPECT_LT(page1.transform().position().x, 0.0f);
    scene.WaitUntil(scene.LastAction() + 0.5 + kFrame);
    EXPECT_EQ(page1.GetComponent<eng::CanvasGroup>()->alpha(), 0.0f);
    // The page's layer spans the window; the page, as wide as its layer, has left it.
    const eng::GameObject* layer = &page1;
    while (layer->parent()) layer = layer->parent();
    // Taken from the topmost parent at run time, as the test runs with five window shapes and must
    // not assume one width.
    const float canvasWidth = layer->transform().size().x;
    EXPECT_NEAR(page1.transform().position().x, -canvasWidth, 1e-3f) << "minus the canvas width";
    // Position is the page's centre, so half its width is added to get the right edge. With page
    // and canvas both 750 wide that is -750 + 375 = -375, exactly the left edge of the screen; the
    // small slack absorbs float rounding.
    EXPECT_LE(page1.transform().position().x + page1.transform().size().x / 2, -canvasWidth / 2 + 1e-3f)
        << "off the screen's left edge";
    EXPECT_FALSE(page1.GetComponent<eng::CanvasGroup>()->blocksRaycasts());

    scene.MarkSounds();
    for (eng::GameObject* tile : tiles) EXPECT_FALSE(scene.Tap(*tile)) << "tile " << tile->name();
    scene.app().Wait(0.3f);
    EXPECT_TRUE(scene.SoundsSinceMark().empty()) << "the turned page is silent";
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, PageTurnTest,
                         ::testing::Values(eng::Vec2{750, 1334}, eng::Vec2{1080, 1920}, eng::Vec2{558, 992},
                                           eng::Vec2{400, 1000}, eng::Vec2{900, 1000}),
                         [](const auto& info) {
                             // The casts drop the fraction: to_string of a float gives
                             // "750.000000", and a dot is not allowed in a test name. The first
                             // case becomes 750x1334.
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

// --- presses ---------------------------------------------------------------------------

// 4_1 with the result of page 1 shown: its number tiles can be tapped.
void ToPage1sResult(ExplanationScene& scene) {
    // Enters the scene itself, so the caller passes a freshly built one and must not call Enter()
    // first.
    scene.Enter();
    scene.WaitUntil(scene.FirstPageStart() + 7.5);
    scene.Press(scene.OnPage(1, "AwaseruButton"));
    // The next button, shown at 7.3 s, is the last step the tests here rely on; 7.4 s leaves a
    // margin behind it.
    scene.WaitUntil(scene.LastAction() + 7.4);
}

TEST(ExplanationMachineryTest, ANumberTileSpeaksItsNumberWhileThePageGoesOn) {
    ExplanationScene scene(k4_1);
    scene.Enter();
    scene.WaitUntil(scene.FirstPageStart() + 7.5);
    scene.Press(scene.OnPage(1, "AwaseruButton"));
    const double demonstration = scene.LastAction();
    scene.WaitUntil(demonstration + 5.6); // the equation has faded in; the rest follows
    // Marked after the demonstration's own press, so its click is not counted with the tile's
    // sounds.
    scene.MarkSounds();
    scene.Press(scene.OnPage(1, "3"));
    EXPECT_EQ(scene.SoundsSinceMark(), (std::vector<std::string>{"Raw/click2", "Raw/3"}));
    // Measured from the demonstration's action and not from the tile's press, so a tile that
    // paused or restarted the timeline would make the next button late and fail here.
    scene.WaitUntil(demonstration + 7.3 + kSlack);
    EXPECT_TRUE(Shown(scene.OnPage(1, "NextButton1"))) << "the demonstration went on";
    EXPECT_EQ(scene.Page(1).GetComponent<eng::CanvasGroup>()->alpha(), 1.0f) << "a tile turns no page";
}

TEST(ExplanationMachineryTest, TilesNotYetFadedInDoNotAnswer) {
    ExplanationScene scene(k4_1);
    scene.Enter();
    scene.WaitUntil(scene.FirstPageStart() + 7.5);
    scene.MarkSounds();
    EXPECT_FALSE(scene.Tap(scene.OnPage(1, "2"))) << "the invisible equation lets taps through";
    scene.app().Wait(0.3f);
    EXPECT_TRUE(scene.SoundsSinceMark().empty());
}

// The second tap falls 0.05 s into the first one's 0.2 s press. The hit test still reaches the
// tile, which is why the Tap is asserted, but the press itself is dropped.
TEST(ExplanationMachineryTest, TwoTapsWithinThePressAnimationActOnce) {
    ExplanationScene scene(k4_1);
    ToPage1sResult(scene);
    scene.MarkSounds();
    ASSERT_TRUE(scene.Tap(scene.OnPage(1, "2")));
    scene.app().Wait(0.05f);
    ASSERT_TRUE(scene.Tap(scene.OnPage(1, "1")));
    scene.app().Wait(0.4f);
    EXPECT_EQ(scene.SoundsSinceMark(), (std::vector<std::string>{"Raw/click2", "Raw/2"}));
    scene.Press(scene.OnPage(1, "1"));
    // Counts from the mark before the first two taps, so a result of 1 also shows that the dropped
    // tap was not kept and played later.
    EXPECT_EQ(scene.CountSince("Raw/1"), 1) << "the press lock is off again after the action";
}

// Sets the controller's lock by hand and tries both a tile and a page button, then lifts it to
// show that the lock alone held them back.
TEST(ExplanationMachineryTest, TheSceneLockHoldsEveryPress) {
    ExplanationScene scene(k4_1);
    ToPage1sResult(scene);
    scene.Controller().m_bIsAnimation = true;
    scene.MarkSounds();
    scene.Tap(scene.OnPage(1, "2"));
    scene.Tap(scene.OnPage(1, "NextButton1"));
    // Longer than a press (0.2 s) and a page turn (0.5 s) together, so a turn that slipped through
    // would show in the alpha below.
    scene.app().Wait(0.8f);
    EXPECT_TRUE(scene.SoundsSinceMark().empty());
    EXPECT_EQ(scene.Page(1).GetComponent<eng::CanvasGroup>()->alpha(), 1.0f);
    scene.Controller().m_bIsAnimation = false;
    scene.Press(scene.OnPage(1, "2"));
    // One and not two: the tap made under the lock is discarded, not postponed.
    EXPECT_EQ(scene.CountSince("Raw/2"), 1);
}

TEST(ExplanationMachineryTest, APageOrDemonstrationButtonActsOnce) {
    ExplanationScene scene(k6_1);
    scene.Enter();
    scene.WaitUntil(scene.FirstPageStart() + 7.5);
    scene.MarkSounds();
    eng::GameObject& demonstration = scene.OnPage(1, "AwaseruButton1");
    scene.Press(demonstration);
    ASSERT_EQ(scene.CountSince("Raw/boing"), 1);
    scene.app().Wait(0.05f); // the button is still shrinking, and can be hit
    scene.Tap(demonstration);
    scene.app().Wait(1.0f);
    EXPECT_EQ(scene.CountSince("Raw/boing"), 1) << "the demonstration is not replayed";
    EXPECT_EQ(scene.CountSince("Raw/click2"), 1) << "the second tap is not taken at all";
    EXPECT_TRUE(Hidden(demonstration));

    // Brings the time since the demonstration's action to a little over 4.5 s, when the next
    // button can be pressed.
    scene.app().Wait(3.5f);
    eng::GameObject& next = scene.OnPage(1, "NextButton1");
    scene.Press(next);
    scene.Tap(next); // the page is sliding out under the finger
    scene.app().Wait(0.6f);
    // The count still runs from the first mark: one click for the demonstration and one for the
    // next button, none for the repeated taps.
    EXPECT_EQ(scene.CountSince("Raw/click2"), 2);
}

TEST(ExplanationMachineryTest, APageButtonWaitsWhileTheClearedDialogIsOpen) {
    ExplanationScene scene(k6_1);
    scene.Enter();
    const double demonstration = Play6_1ToDemonstration2(scene);
    // The clear is due 4.0 s into this demonstration, so the dialog has had 0.6 s to open.
    scene.WaitUntil(demonstration + 4.6);
    ASSERT_TRUE(scene.DialogOpen());
    scene.MarkSounds();
    // The dialog covers the screen; the press is handed to the button as a tap would be.
    scene.OnPage(2, "NextButton2").GetComponent<sansu::CExplanationButtonBase>()->OnPointerDown();
    // Twice the press delay, so an accepted press would have acted by now.
    scene.app().Wait(0.4f);
    EXPECT_FALSE(scene.Leaving());
    EXPECT_EQ(scene.CountSince("Raw/click2"), 0);
    scene.Press("CloseButton");
    scene.app().Wait(0.4f);
    scene.Press(scene.OnPage(2, "NextButton2"));
    EXPECT_TRUE(scene.Leaving());
}

// --- leaving ---------------------------------------------------------------------------

TEST(ExplanationMachineryTest, TheLastPagesButtonClearsTheScratchPadAndLeaves) {
    ExplanationScene scene(k6_1);
    scene.Enter();
    const double demonstration = Play6_1ToDemonstration2(scene);
    scene.WaitUntil(demonstration + 4.6);
    // The dialog covers the screen and has to be closed before the scratch pad button or the page
    // button can be reached.
    scene.Press("CloseButton");
    scene.app().Wait(0.4f);
    scene.Press("FreeDrawButton");
    ASSERT_TRUE(scene.Drawing());
    scene.Press(scene.OnPage(2, "NextButton2"));
    EXPECT_FALSE(scene.Drawing());
    EXPECT_TRUE(scene.Leaving());
    EXPECT_TRUE(scene.Controller().m_bIsAnimation);
    const double leave = scene.LastAction();
    // The sub menu is due 1.9 s after the leave. The two checks bracket that moment, one frame
    // before it and two frames after it.
    scene.WaitUntil(leave + 1.2 + 0.7 - kFrame);
    EXPECT_EQ(scene.runtime().ActiveSceneName(), k6_1);
    scene.WaitUntil(leave + 1.2 + 0.7 + 2 * kFrame);
    EXPECT_EQ(scene.runtime().ActiveSceneName(), "SubMenuScene");
}

// Back key or the frame's back button in the middle of the second demonstration of 6_1,
// while its first result fades in and 1.3 s before its clear is due (the sub menu comes
// 1.9 s after the leave).
class LeaveEarlyTest : public ::testing::TestWithParam<bool> {};

TEST_P(LeaveEarlyTest, FreezesEveryTweenAndClearsNothing) {
    const bool backKey = GetParam();
    ExplanationScene scene(k6_1);
    scene.Enter();
    const double demonstration = Play6_1ToDemonstration2(scene);
    // The leave at 2.7 s: the key acts in the frame of its press, the button 0.2 s later.
    scene.WaitUntil(demonstration + 2.7 - (backKey ? 0.0 : 0.2) - kFrame);
    // Both ways leave at 2.7 s. The key is pressed in the frame at 2.7 s and acts there; the
    // button is pressed at 2.5 s and acts 0.2 s later.
    if (backKey)
        scene.Back();
    else
        ASSERT_TRUE(scene.Tap(scene.Object("ModeModoruButton")));
    // One frame past the leave, so the values read next are those at which the tweens were
    // stopped.
    scene.WaitUntil(scene.LastPress() + (backKey ? 0.0 : 0.2) + kFrame);
    ASSERT_TRUE(scene.Leaving());

    eng::CanvasGroup& result = *scene.At("#1/#3").GetComponent<eng::CanvasGroup>();
    eng::GameObject& background = scene.Object("BGObject1");
    const float resultAlpha = result.alpha();
    const float backgroundX = background.transform().position().x;
    // Without these bounds the freeze check would prove nothing, since a fade resting at 0 or 1
    // would also stay unchanged.
    EXPECT_GT(resultAlpha, 0.0f) << "the result was fading in";
    EXPECT_LT(resultAlpha, 1.0f);
    // Six frames after the clear was due at 4.0 s, yet before the sub menu replaces the scene at
    // 2.7 + 1.9 = 4.6 s.
    scene.WaitUntil(demonstration + 4.0 + 3 * kSlack);
    // Has to hold before the reads below, because result and background refer to objects of this
    // scene.
    ASSERT_EQ(scene.runtime().ActiveSceneName(), k6_1);
    EXPECT_EQ(result.alpha(), resultAlpha) << "frozen where it stood";
    EXPECT_EQ(background.transform().position().x, backgroundX);
    EXPECT_EQ(scene.At("#1/#4").GetComponent<eng::CanvasGroup>()->alpha(), 0.0f) << "a later fade never starts";
    EXPECT_TRUE(Hidden(scene.OnPage(2, "NextButton2")));
    EXPECT_FALSE(scene.DialogOpen());
    // Pref() gives -1 for an absent key, so these check that nothing was written at all.
    EXPECT_EQ(scene.Pref("Menu6_1_1_Unlock"), -1);
    EXPECT_EQ(scene.Pref("Menu6_1_Unlock"), -1);
    EXPECT_EQ(scene.Pref("Menu6_1_1_Unlock_Count"), -1);
    scene.app().Wait(1.0f);
    EXPECT_EQ(scene.runtime().ActiveSceneName(), "SubMenuScene");
}

INSTANTIATE_TEST_SUITE_P(BackKeyOrBackButton, LeaveEarlyTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "BackKey" : "BackButton"; });

TEST(ExplanationMachineryTest, BackKeyDuringPage1LeavesTheContentUncleared) {
    ExplanationScene scene(k4_1);
    scene.Enter();
    scene.WaitUntil(scene.FirstPageStart() + 2.5);
    scene.Back();
    // One frame is enough, as the back key acts without the 0.2 s press delay of a button.
    scene.app().Frame();
    ASSERT_TRUE(scene.Leaving());
    // Kept as a copy, so that it can be compared with the live text one second later.
    const std::string typed = scene.At("#0/#0").GetComponent<eng::Text>()->text();
    EXPECT_FALSE(typed.empty());
    scene.app().Wait(1.0f);
    EXPECT_EQ(scene.At("#0/#0").GetComponent<eng::Text>()->text(), typed) << "the typing stopped";
    // Together with the wait above this makes 2.0 s, just past the 1.9 s until the sub menu.
    scene.app().Wait(1.0f);
    EXPECT_EQ(scene.runtime().ActiveSceneName(), "SubMenuScene");
    EXPECT_EQ(scene.Pref("Menu4_1_1_Unlock"), -1);
    EXPECT_EQ(scene.Pref("Menu4_1_1_Unlock_Count"), -1);
}

TEST(ExplanationMachineryTest, LeavingBeforePage1StillStartsItUnderTheCover) {
    // Page 1 is called by name, which the leave does not stop.
    ExplanationScene scene(k4_1);
    scene.Enter();
    // Midway between the start of the mode and that of page 1. Counted from the reveal, the leave
    // comes at 0.5 s, page 1 at 1.0 s, the check at 1.5 s and the sub menu not before 2.4 s.
    scene.WaitUntil(scene.RevealEnd() + 0.5);
    scene.Back();
    scene.WaitUntil(scene.FirstPageStart() + 0.5);
    ASSERT_EQ(scene.runtime().ActiveSceneName(), k4_1);
    EXPECT_FALSE(scene.At("#0/#0").GetComponent<eng::Text>()->text().empty());
}

} // namespace
} // namespace explanationtest
