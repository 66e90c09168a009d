// Entry, return to the level-select menu and leave of a standard exercise scene, with
// their timelines (seconds from each step's start).
#include "frame/frame_fixture.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace frametest {
namespace {

// One step of the headless app. The timelines below probe one step before an event and then the
// event's own time, so an event that comes too early fails as surely as one that comes too late.
// At entry, for example, the lock must still hold at 1.0 minus a step and be free at 1.0.
constexpr double kFrame = eng::HeadlessApp::kFrame;

std::string CoverTitle(FrameHarness& h) {
    return h.Object("FadeScreenManager").Child(0)->GetComponent<eng::Text>()->text();
}
int CoverTitleSize(FrameHarness& h) {
    return h.Object("FadeScreenManager").Child(0)->GetComponent<eng::Text>()->fontSize();
}

// The first play of a clip, or null.
const eng::AudioEvent* FirstPlay(FrameHarness& h, const std::string& clip, std::vector<eng::AudioEvent>& plays) {
    // The returned pointer points into this vector, so the list belongs to the caller: it must
    // outlive the pointer and stay unchanged while the pointer is in use.
    plays = h.app().audio().Plays();
    for (const auto& play : plays)
        if (play.clip == clip) return &play;
    return nullptr;
}

TEST(FrameControllerTest, EntryTimeline) {
    FrameHarness h(4, 2);
    h.Load();
    h.app().Frame();
    const double entry = h.Time();
    EXPECT_TRUE(h.SceneLock());
    EXPECT_EQ(h.ScreenMode(), 0);
    EXPECT_EQ(CoverTitle(h), "あわせて いくつ");
    EXPECT_EQ(CoverTitleSize(h), 66);
    auto* store = sansu::CUnlockStateManager::Instance();
    EXPECT_EQ(store->m_nCategoryNumber, 4);
    EXPECT_EQ(store->m_nSubMenuNumber, 2);

    h.WaitUntil(entry, 1.0 - kFrame);
    EXPECT_TRUE(h.SceneLock());
    EXPECT_EQ(h.ScreenMode(), 0);
    h.WaitUntil(entry, 1.0);
    EXPECT_FALSE(h.SceneLock());
    EXPECT_EQ(h.ScreenMode(), 1);
    EXPECT_TRUE(ModeJournal().empty()) << "a level exercise starts no mode at the end of the reveal";

    std::vector<eng::AudioEvent> plays;
    const eng::AudioEvent* music = FirstPlay(h, "Raw/bgm2", plays);
    ASSERT_NE(music, nullptr);
    // The music starts in the step that frees the scene, silent, and reaches its volume of 0.2 by
    // 1.7, which is 0.7 s later. The first volume check has the wider tolerance because the rise
    // may already have begun.
    EXPECT_NEAR(music->time, entry + 1.0, 1e-6);
    EXPECT_TRUE(music->loop);
    const eng::SourceId source = music->source;
    EXPECT_NEAR(h.app().audio().Volume(source), 0.0f, 0.02f);
    h.WaitUntil(entry, 1.7);
    EXPECT_NEAR(h.app().audio().Volume(source), 0.2f, 1e-4f);
}

TEST(FrameControllerTest, LockIconsFollowTheStoredProgress) {
    struct Case {
        const char* what;
        std::vector<int> clearedBefore;
        bool page2Locked, page3Locked;
    };
    // The icon on a page depends on the key of the level just before it and on nothing else. The
    // third case shows it: with only level 2 stored, page 3 is open while page 2 stays locked.
    const Case cases[] = {
        {"fresh install", {}, true, true},
        {"level 1 cleared", {1}, false, true},
        {"level 2 cleared only", {2}, true, false},
        {"every level cleared", {1, 2, 3}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs storage of its own, since level 1 cleared in the second case would
        // otherwise open page 2 in the third.
        FrameHarness h(4, 2);
        for (int level : c.clearedBefore) h.ClearLevel(level);
        h.Enter();
        EXPECT_TRUE(Hidden(*h.Page(1).Child(0)->Child(0))) << "level 1 never shows a lock";
        EXPECT_EQ(Shown(h.LockIcon(2)), c.page2Locked);
        EXPECT_EQ(Shown(h.LockIcon(3)), c.page3Locked);
    }
}

TEST(FrameControllerTest, AStoredValueOtherThanOneDoesNotOpenALevel) {
    FrameHarness h(4, 2);
    // Only the integer 1 counts as cleared. Neither the integer 2 nor the string "1" may open the
    // page that follows.
    h.app().prefs().SetInt(h.LevelKey(1), 2);
    h.app().prefs().SetString(h.LevelKey(2), "1");
    h.Enter();
    EXPECT_TRUE(Shown(h.LockIcon(2)));
    EXPECT_TRUE(Shown(h.LockIcon(3)));
}

TEST(FrameControllerTest, ReturnTimelineAndCleanUpOfEveryMode) {
    FrameHarness h(4, 2);
    h.Enter();
    h.StartLevelOnPage(1);
    ASSERT_EQ(h.ScreenMode(), 2);
    ASSERT_TRUE(Shown(h.ModePanel(0)));
    // Starting the level has already written to the journal; emptying it leaves only the calls
    // made by the return.
    ModeJournal().clear();
    h.MarkSounds();

    h.Tap("ModeModoruButton");
    EXPECT_EQ(h.SoundsSinceMark(), (std::vector<std::string>{"Raw/click2"}));
    // The click sounds at once, but the button's action follows 0.2 s later, so the return is
    // timed from here and not from the tap.
    h.WaitAfterPress(0.2);
    const double start = h.Time();
    EXPECT_TRUE(h.SceneLock());
    EXPECT_EQ(h.ScreenMode(), 1);
    // All three modes are cleaned up, in level order, although only EasyMode was started.
    EXPECT_EQ(ModeJournal(),
              (std::vector<std::string>{"EasyMode.DestoryObject", "NomalMode.DestoryObject", "DifficultMode.DestoryObject"}));

    h.WaitUntil(start, 0.1 - kFrame);
    EXPECT_EQ(h.SoundsSinceMark(), (std::vector<std::string>{"Raw/click2"}));
    h.WaitUntil(start, 0.1);
    EXPECT_EQ(h.SoundsSinceMark(), (std::vector<std::string>{"Raw/click2", "Raw/boing"}));

    h.WaitUntil(start, 0.4 - kFrame);
    EXPECT_TRUE(h.SceneLock());
    EXPECT_TRUE(Shown(h.ModePanel(0))) << "the level's panel stays until the menu is in place";
    h.WaitUntil(start, 0.4);
    EXPECT_FALSE(h.SceneLock());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Hidden(h.ModePanel(i))) << "panel " << i;
    EXPECT_FLOAT_EQ(h.Object("LevelSelectMenu").transform().position().y, 0.0f);
    EXPECT_EQ(h.Menu().m_nSelectMenu, 1);
}

TEST(FrameControllerTest, LevelClearedDuringTheVisitOpensTheNextPageOnReturn) {
    FrameHarness h(4, 2);
    h.Enter();
    h.StartLevelOnPage(1);
    StandInMode& mode = h.Mode("EasyMode");
    // Starting from no stars, the first four answers each send a star flying and hold the scene
    // lock for 1.3 s. AnswerRight refuses while the lock holds, so without the wait the second
    // answer would fail. The fifth answer clears the level.
    for (int answer = 0; answer < 5; ++answer) {
        ASSERT_TRUE(mode.AnswerRight()) << "answer " << answer;
        h.app().Wait(1.3f);
    }
    ASSERT_EQ(h.Pref(h.LevelKey(1)), 1);
    // The key is already stored, yet the icon still shows: the return refreshes the icons, not the
    // star rule.
    EXPECT_TRUE(Shown(h.LockIcon(2)));
    sansu::CCongratulationDialogManager::Instance()->CloseDialog();
    h.app().Wait(0.3f);
    h.Back();
    EXPECT_TRUE(Hidden(h.LockIcon(2))) << "hidden at the start of the return";
    EXPECT_TRUE(Shown(h.LockIcon(3)));
}

TEST(FrameControllerTest, LeaveTimeline) {
    FrameHarness h(4, 2);
    h.Enter();
    h.MarkSounds();
    h.Tap("ModoruButton");
    EXPECT_EQ(h.SoundsSinceMark(), (std::vector<std::string>{"Raw/click2"}));
    h.WaitAfterPress(0.2);
    const double leave = h.Time();
    EXPECT_TRUE(h.SceneLock());
    EXPECT_TRUE(h.Controller().IsLeaving());
    EXPECT_EQ(h.ScreenMode(), 1) << "the screen mode reads 1 during the whole leave";
    EXPECT_EQ(CoverTitle(h), "たしざん１－１");
    EXPECT_EQ(CoverTitleSize(h), 66);
    EXPECT_FALSE(h.Object("LevelSelectMenu").GetComponent<eng::CanvasGroup>()->blocksRaycasts());

    h.WaitUntil(leave, 1.0);
    std::vector<eng::AudioEvent> plays;
    const eng::AudioEvent* music = FirstPlay(h, "Raw/bgm2", plays);
    ASSERT_NE(music, nullptr);
    // The music is faded to nothing and also stopped by 1.0, well before the scene is replaced at
    // 1.9.
    EXPECT_NEAR(h.app().audio().Volume(music->source), 0.0f, 1e-4f);
    EXPECT_FALSE(h.app().audio().IsPlaying(music->source));

    h.WaitUntil(leave, 1.9 - kFrame);
    EXPECT_EQ(h.runtime().ActiveSceneName(), "Menu4_2ContentsScene");
    EXPECT_TRUE(h.SceneLock());
    h.WaitUntil(leave, 1.9);
    h.app().Frame(); // the load requested in that frame happens at its end
    EXPECT_EQ(h.runtime().ActiveSceneName(), "SubMenuScene");
}

TEST(FrameControllerTest, ALeaveToAMissingSceneLogsAndKeepsTheScene) {
    // The fixture leaves out the scene that the leave wants to load, so the load at 1.9 fails
    // inside the 2.0 s wait below.
    FrameHarness h(4, 2, {.writeNextScenes = false});
    h.Enter();
    h.Back();
    h.app().Wait(2.0f);
    EXPECT_EQ(h.runtime().ActiveSceneName(), "Menu4_2ContentsScene");
    EXPECT_TRUE(h.app().LogContains("cannot load scene 'SubMenuScene'"));
    EXPECT_TRUE(h.SceneLock());
}

TEST(FrameControllerTest, AStartPressJustBeforeTheLeaveStartsNoLevelUnderTheCover) {
    FrameHarness h(4, 2);
    h.Enter();
    h.Tap("StartButton");      // accepted: its action would come 0.2 s later
    h.Back();                  // the leave starts before that
    ASSERT_TRUE(h.Controller().IsLeaving());
    // The start button's action was due 0.2 s after its press, so by now it would have run and
    // left a StartMode entry in the journal.
    h.WaitAfterPress(0.5);
    EXPECT_TRUE(ModeJournal().empty());
    EXPECT_EQ(h.ScreenMode(), 1);
    EXPECT_FLOAT_EQ(h.Object("LevelSelectMenu").transform().position().y, 0.0f);
    h.app().Wait(1.0f);
    EXPECT_TRUE(h.SceneLock()) << "nothing clears the lock before the scene is replaced";
    // An accepted press clicks at once, so silence after this mark shows that neither the tap nor
    // the back press was taken.
    h.MarkSounds();
    h.app().Tap("ModoruButton");
    h.Back();
    h.app().Wait(0.3f);
    EXPECT_TRUE(h.SoundsSinceMark().empty());
}

TEST(FrameControllerTest, TheReturnStopsASlideUpStillRunning) {
    FrameHarness h(4, 2);
    h.Enter();
    h.Tap("StartButton");
    h.WaitAfterPress(0.2);
    const double levelStart = h.Time();
    // A mode that releases the scene lock before the menu has slid away (0.5 s).
    h.Mode("EasyMode").HoldSceneLock(0.3f);
    // The mode frees the lock at 0.3 but the menu slides until 0.5. At 0.35 the back press is
    // therefore accepted while the slide is still running.
    h.WaitUntil(levelStart, 0.35);
    ASSERT_FALSE(h.SceneLock());
    h.Back();
    const double returnStart = h.Time();
    ASSERT_EQ(h.ScreenMode(), 1);
    // Two steps past the moment the slide up would have ended. The return began at about 0.35 and
    // takes 0.4, so its lock must last until about 0.75; a slide left running would free the scene
    // here.
    h.WaitUntil(levelStart, 0.5 + 2 * kFrame);
    EXPECT_TRUE(h.SceneLock()) << "the end of the slide up must not free the scene mid-return";
    h.MarkSounds();
    h.app().Tap("StartButton");
    EXPECT_TRUE(h.SoundsSinceMark().empty()) << "no level may start under the returning menu";
    h.WaitUntil(returnStart, 0.4);
    EXPECT_FALSE(h.SceneLock());
    EXPECT_FLOAT_EQ(h.Object("LevelSelectMenu").transform().position().y, 0.0f);
    // Looks again 0.1 s after the return has ended, so that a leftover tween still fading or
    // moving the menu would be noticed.
    h.WaitUntil(returnStart, 0.5);
    EXPECT_FLOAT_EQ(h.Object("LevelSelectMenu").GetComponent<eng::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_FALSE(eng::tween::IsTweening(h.Object("LevelSelectMenu")));
}

} // namespace
} // namespace frametest
