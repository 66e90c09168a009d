// The back key of a level exercise in every state of the scene, its 0.5 s debounce and
// several GUI passes per frame.
#include "frame/frame_fixture.h"

#include <functional>

namespace frametest {
namespace {

constexpr double kFrame = eng::HeadlessApp::kFrame;

enum class Step { Nothing, Leave, Return, CloseDialog };

// Reduces the state after a press to one step, judged against the values taken before it. Leaving
// is tested first, then a change to screen mode 1, then the dialog. A closing dialog is recognised
// by its second child having shrunk below full scale, so the dialog must have reached scale 1
// before the press.
Step WhatHappened(FrameHarness& h, int screenModeBefore, bool dialogBefore) {
    auto* dialog = sansu::CCongratulationDialogManager::Instance();
    if (h.Controller().IsLeaving()) return Step::Leave;
    if (screenModeBefore != 1 && h.ScreenMode() == 1) return Step::Return;
    if (dialogBefore && dialog->gameObject().Child(1)->transform().localScale().x < 1.0f) return Step::CloseDialog;
    return Step::Nothing;
}

struct StateCase {
    const char* state;
    std::function<void(FrameHarness&)> reach;
    Step expected;
};

// Stores four stars before the scene is entered, so the one right answer is the fifth and opens
// the dialog. The 0.6 s wait lets it reach the full scale that WhatHappened relies on. A failed
// ASSERT_TRUE ends this function but not the calling test.
void OpenDialog(FrameHarness& h) {
    h.app().prefs().SetInt(h.StarKey(1), 4);
    h.Enter();
    h.StartLevelOnPage(1);
    ASSERT_TRUE(h.Mode("EasyMode").AnswerRight());
    h.app().Wait(0.6f);
}

TEST(BackKeyTest, OnePressInEveryStateOfTheScene) {
    const StateCase cases[] = {
        {"revealing", [](FrameHarness& h) { h.Load(); h.app().Wait(0.5f); }, Step::Nothing},
        {"level-select menu", [](FrameHarness& h) { h.Enter(); }, Step::Leave},
        {"page slide (press lock only)", [](FrameHarness& h) { h.Enter(); h.Tap("NextButton"); h.WaitAfterPress(0.4); },
         Step::Leave},
        {"menu sliding up", [](FrameHarness& h) { h.Enter(); h.Tap("StartButton"); h.WaitAfterPress(0.4); }, Step::Nothing},
        {"level running", [](FrameHarness& h) { h.Enter(); h.StartLevelOnPage(1); }, Step::Return},
        {"star flying", [](FrameHarness& h) { h.Enter(); h.StartLevelOnPage(1); h.Mode("EasyMode").AnswerRight(); h.app().Wait(1.0f); },
         Step::Nothing},
        {"a mode holding the lock", [](FrameHarness& h) { h.Enter(); h.StartLevelOnPage(1); h.Mode("EasyMode").HoldSceneLock(1.0f); },
         Step::Nothing},
        {"dialog up in a level", OpenDialog, Step::CloseDialog},
        {"dialog up in the menu", [](FrameHarness& h) {
             h.Enter();
             sansu::CCongratulationDialogManager::Instance()->ShowDialog("x");
             h.app().Wait(0.6f);
         }, Step::CloseDialog},
        {"menu sliding down", [](FrameHarness& h) {
             h.Enter();
             h.StartLevelOnPage(1);
             h.Back();
             h.app().Wait(0.2f);
             h.KeyManager().m_bDelay = false; // only the scene lock holds the next press
         }, Step::Nothing},
        {"leaving", [](FrameHarness& h) { h.Enter(); h.Back(); h.app().Wait(0.6f); }, Step::Nothing},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.state);
        FrameHarness h(4, 2);
        c.reach(h);
        const bool leavingBefore = h.Controller().IsLeaving();
        const int screenModeBefore = h.ScreenMode();
        const bool dialogBefore = sansu::CCongratulationDialogManager::Instance()->m_bDialogShow;
        const bool armedBefore = h.KeyManager().m_bDelay;
        // Reaching the state may have logged mode calls, so the journal is emptied to hold just
        // what this press causes.
        ModeJournal().clear();
        h.Back();
        h.app().Frame();
        // WhatHappened would report Leave for a scene that was already leaving, so that case is
        // judged apart: still leaving counts as Nothing.
        const Step step = leavingBefore ? (h.Controller().IsLeaving() ? Step::Nothing : Step::Leave)
                                        : WhatHappened(h, screenModeBefore, dialogBefore);
        EXPECT_EQ(step, c.expected);
        // The flag may already be up from reaching the state, so a refused press has to leave it
        // as it was, which is not necessarily false.
        EXPECT_EQ(h.KeyManager().m_bDelay, c.expected != Step::Nothing || armedBefore)
            << "only an accepted press arms the debounce";
        if (c.expected == Step::CloseDialog) {
            EXPECT_EQ(h.ScreenMode(), screenModeBefore) << "a close does nothing else";
            EXPECT_FALSE(h.Controller().IsLeaving());
        }
        // A return cleans up the three modes in this order, although EasyMode alone was started.
        if (c.expected == Step::Return) {
            EXPECT_EQ(ModeJournal(), (std::vector<std::string>{"EasyMode.DestoryObject", "NomalMode.DestoryObject",
                                                                "DifficultMode.DestoryObject"}));
        }
    }
}

// Back() moves the clock on by one frame. After the wait to two frames before 1.0 s, the first
// press falls one frame short and the second lands on 1.0 s. The first must not arm the debounce,
// or the second would be swallowed.
TEST(BackKeyTest, RightAfterTheRevealOnePressLeaves) {
    FrameHarness h(4, 2);
    h.Load();
    h.app().Frame();
    const double entry = h.Time();
    h.WaitUntil(entry, 1.0 - 2 * kFrame);
    h.Back(); // the last frame of the reveal
    EXPECT_FALSE(h.KeyManager().m_bDelay);
    h.Back(); // the reveal ends in this frame, before the GUI passes
    EXPECT_TRUE(h.Controller().IsLeaving());
}

// With several GUI passes in a frame, one press must still count once. One return logs three
// journal entries, one per mode, so a size of 3 rules out a repeated return.
TEST(BackKeyTest, DebounceOfHalfASecondAndOneStepPerPress) {
    for (int passes : {2, 5}) {
        SCOPED_TRACE(std::to_string(passes) + " GUI passes per frame");
        FrameHarness h(4, 2);
        h.runtime().SetGuiPassesPerFrame(passes);
        h.Enter();
        h.StartLevelOnPage(1);
        ModeJournal().clear();
        h.Back();
        const double first = h.LastPress();
        EXPECT_EQ(h.ScreenMode(), 1);
        EXPECT_EQ(ModeJournal().size(), 3u) << "one return";
        h.WaitUntil(first, 0.5 - 2 * kFrame);
        // The lock has to be gone here, otherwise the refusal below could come from it and not
        // from the debounce. The refused press must not restart the 0.5 s either, since the next
        // one, a frame later, is accepted.
        ASSERT_FALSE(h.SceneLock()) << "the menu is down at 0.4 s";
        h.Back(); // 0.5 s minus a frame
        EXPECT_FALSE(h.Controller().IsLeaving());
        h.Back(); // 0.5 s

        EXPECT_TRUE(h.Controller().IsLeaving());
    }
}

// The closing press starts the 0.5 s: at 0.3 s the dialog is gone but a press is still refused,
// and at 0.5 s after the close the next one returns to the menu.
TEST(BackKeyTest, DialogFirstThenTheReturn) {
    FrameHarness h(4, 2);
    OpenDialog(h);
    h.Back();
    const double close = h.LastPress();
    EXPECT_EQ(h.ScreenMode(), 2) << "the level keeps running";
    h.WaitUntil(close, 0.3);
    EXPECT_FALSE(sansu::CCongratulationDialogManager::Instance()->m_bDialogShow);
    h.Back(); // 0.3 s: debounced
    EXPECT_EQ(h.ScreenMode(), 2);
    h.WaitUntil(close, 0.5);
    h.Back();
    EXPECT_EQ(h.ScreenMode(), 1);
}

TEST(BackKeyTest, WithoutEventScriptEachPressLogsOneLine) {
    FrameHarness h(4, 2);
    h.Enter();
    eng::GameObject& keys = h.runtime().CreateObject("Keys");
    // This key component sits on an object of its own, so it outlives the EventScript object
    // destroyed next.
    keys.Attach(h.runtime().registry().Create("CMenu4_2ContentsSceneKeyManeger"), "");
    h.runtime().Destroy(h.Object("EventScript"));
    h.app().Frame();
    eng::LogCapture log;
    h.Back();
    EXPECT_EQ(log.Count("\"EventScript\""), 1);
    // 0.6 s is past the debounce, so the second press is not held back by it. The log count is
    // cumulative, hence 2.
    h.app().Wait(0.6f);
    h.Back();
    EXPECT_EQ(log.Count("\"EventScript\""), 2);
}

} // namespace
} // namespace frametest
