// The return to the level-select menu owns the scene lock: no release that belongs to the
// level being left frees the scene while the menu slides down, a level start stops a return
// still running, and a level started after a return is never left without its panel.
#include "frame/frame_fixture.h"

#include <functional>

#include "engine/ui/canvas.h"

namespace frametest {
namespace {

constexpr double kFrame = eng::HeadlessApp::kFrame;

int StartsOf(const std::string& mode) {
    int starts = 0;
    for (const std::string& call : ModeJournal()) starts += call == mode + ".StartMode";
    return starts;
}

// Level `level` runs and can be played: only its panel is shown, the lock is free and its
// mode takes an answer.
void ExpectPlayable(FrameHarness& h, int level) {
    EXPECT_EQ(h.ScreenMode(), level + 1);
    EXPECT_FALSE(h.SceneLock());
    for (int i = 0; i < h.Object("Canvas").childCount(); ++i)
        EXPECT_EQ(Shown(h.ModePanel(i)), i == level - 1) << "mode panel " << i + 1;
    const std::string mode(h.row().Level(level)->modeObject);
    EXPECT_TRUE(h.Mode(mode).AnswerRight()) << "the level's keys answer";
}

// A right answer in level 1 of 13_1 (the star flies for 1.3 s under the scene lock); then
// the mode's back button 1.0 s after the star rule ran, while something of the level still
// waits to release the lock; then はじめる during the return.
TEST(FrameReturnLockTest, OnlyTheReturnsOwnEndFreesTheScene) {
    struct Case {
        const char* what;
        std::function<void(StandInMode&)> pendingRelease; // started with the answer
        double startAfterBack;                            // はじめる, seconds after the back press
    };
    const Case cases[] = {
        // As topic 13 does: its result pops in and frees the lock 0.5 s into the flight, so the
        // back button is taken, and the star lands 0.3 s after the back press.
        {"star landing, はじめる right after", [](StandInMode& m) { m.HoldSceneLock(0.5f); }, 0.32},
        {"star landing, はじめる late in the slide", [](StandInMode& m) { m.HoldSceneLock(0.5f); }, 0.5},
        // A delayed release of the mode that comes during the slide down.
        {"mode's own late release", [](StandInMode& m) {
             m.HoldSceneLock(0.5f);
             eng::tween::DelayedCall(m, 1.4f, [] {
                 if (sansu::CEventScript* frame = sansu::CEventScript::Find()) frame->m_bIsAnimation = false;
             });
         }, 0.45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameHarness h(13, 1);
        h.Enter();
        h.StartLevelOnPage(1);
        StandInMode& mode = h.Mode("EasyMode");
        ASSERT_TRUE(mode.AnswerRight());
        const double answer = h.Time();
        c.pendingRelease(mode);
        h.WaitUntil(answer, 1.0);
        ASSERT_FALSE(h.SceneLock()) << "the mode freed the lock while the star flies";
        h.Tap("ModeModoruButton");
        const double back = h.LastPress();
        h.WaitUntil(back, c.startAfterBack);
        h.MarkSounds();
        h.app().Tap("StartButton");
        EXPECT_TRUE(h.SoundsSinceMark().empty()) << "はじめる is ignored while the menu slides down";
        h.WaitUntil(back, 0.2 + 0.4 - kFrame);
        EXPECT_TRUE(h.SceneLock()) << "the lock is the return's until the menu is down";
        h.WaitUntil(back, 0.2 + 0.4 + kFrame);
        EXPECT_FALSE(h.SceneLock());
        EXPECT_EQ(h.ScreenMode(), 1);
        EXPECT_EQ(StartsOf("EasyMode"), 1);
        for (int i = 0; i < h.Object("Canvas").childCount(); ++i) EXPECT_TRUE(Hidden(h.ModePanel(i)));

        h.StartLevelOnPage(1);
        h.app().Wait(1.0f);
        ExpectPlayable(h, 1);
    }
}

TEST(FrameReturnLockTest, ALevelStartStopsAReturnStillRunning) {
    FrameHarness h(13, 1);
    h.Enter();
    h.StartLevelOnPage(1);
    h.Tap("ModeModoruButton");
    h.WaitAfterPress(0.2 + 0.15);
    ASSERT_EQ(h.ScreenMode(), 1);
    // A level start that came in under the sliding menu (as a freed lock once let it).
    h.Object("StartButton").GetComponent<sansu::CExerciseLevelSelectMenuButtons>()->ClickAnimationComplete();
    const double start = h.Time();
    h.WaitUntil(start, 0.6);
    ExpectPlayable(h, 1);
    eng::GameObject& menu = h.Object("LevelSelectMenu");
    EXPECT_FLOAT_EQ(menu.transform().position().y, h.runtime().screen().Height());
    EXPECT_FLOAT_EQ(menu.GetComponent<eng::CanvasGroup>()->alpha(), 0.0f);
    EXPECT_FALSE(menu.GetComponent<eng::CanvasGroup>()->blocksRaycasts());
    EXPECT_FALSE(eng::tween::IsTweening(menu));
}

} // namespace
} // namespace frametest
