// The explanation-scene frame: the single mode starts when the reveal ends, two buttons,
// the back key without a return, and every running tween stopped on leaving.
#include "frame/frame_fixture.h"

#include "engine/ui/text.h"

namespace frametest {
namespace {

constexpr double kFrame = eng::HeadlessApp::kFrame;

// The same text object holds the entry title during the reveal and the exit title once leaving has
// begun, so the result depends on when this is called. The child and its Text are used without a
// null check and must exist.
std::string CoverTitle(FrameHarness& h) {
    return h.Object("FadeScreenManager").Child(0)->GetComponent<eng::Text>()->text();
}

TEST(ExplanationFrameTest, EntryStartsTheModeWhenTheRevealEnds) {
    FrameHarness h(4, 1);
    h.Load();
    h.app().Frame();
    const double entry = h.Time();
    EXPECT_EQ(CoverTitle(h), "せつめい");
    // Both inputs come while the reveal is running and must be dropped, not queued: one frame
    // before 1.0 s nothing has started and the scene is not leaving.
    h.Back();
    h.app().Tap("ModeModoruButton");
    h.WaitUntil(entry, 1.0 - kFrame);
    EXPECT_TRUE(ModeJournal().empty());
    EXPECT_EQ(h.ScreenMode(), 0);
    EXPECT_FALSE(h.Controller().IsLeaving()) << "nothing answers during the reveal";
    h.WaitUntil(entry, 1.0);
    EXPECT_EQ(ModeJournal(), (std::vector<std::string>{"EasyMode.StartMode"}));
    // Screen mode goes from 0 straight to 2; no level-select menu, which is mode 1 in the level
    // scenes, comes in between.
    EXPECT_EQ(h.ScreenMode(), 2);
    EXPECT_FALSE(h.SceneLock());
    EXPECT_EQ(sansu::CUnlockStateManager::Instance()->m_nLevelNumber, 1);
    h.app().Wait(3.0f);
    EXPECT_EQ(ModeJournal().size(), 1u) << "started once per visit";
    EXPECT_EQ(h.ScreenMode(), 2);
}

TEST(ExplanationFrameTest, TitlesOfTheEightScenes) {
    const std::pair<int, const char*> scenes[] = {{1, "かず の きまり"}, {2, "なんばんめ"},     {4, "たしざん１－１"},
                                                  {6, "ひきざん１－１"}, {8, "20まで の かず"}, {9, "なんじなんぷん"},
                                                  {11, "たしざん２"},    {12, "ひきざん２"}};
    // The entry title is the same for all eight scenes, while the exit title belongs to the topic.
    // It is read right after the press because the scene is gone two seconds later.
    for (const auto& [topic, exitTitle] : scenes) {
        SCOPED_TRACE(topic);
        FrameHarness h(topic, 1);
        h.Enter();
        EXPECT_EQ(CoverTitle(h), "せつめい");
        h.Back();
        EXPECT_EQ(CoverTitle(h), exitTitle);
        h.app().Wait(2.0f);
        EXPECT_EQ(h.runtime().ActiveSceneName(), "SubMenuScene");
    }
}

TEST(ExplanationFrameTest, BackButtonLeavesAndFreezesEveryTween) {
    FrameHarness h(4, 1);
    h.Enter();
    StandInMode& mode = h.Mode("EasyMode");
    eng::GameObject& background = *mode.Background();
    bool tweenCompleted = false, delayedCallRan = false;
    eng::GameObject& probe = h.Object("ModeNameText");
    // Two probes that do not belong to the frame: a 2 s scale tween and a call due after 1 s. Both
    // are still pending when the scene starts leaving about 0.5 s later.
    eng::tween::Scale(probe, 3.0f, 2.0f).OnComplete([&] { tweenCompleted = true; });
    eng::tween::DelayedCall(1.0f, [&] { delayedCallRan = true; });
    h.app().Wait(0.3f);

    h.MarkSounds();
    h.Tap("ModeModoruButton");
    EXPECT_EQ(h.SoundsSinceMark(), (std::vector<std::string>{"Raw/click2"}));
    h.WaitAfterPress(0.2);
    const double leave = h.Time();
    ASSERT_TRUE(h.Controller().IsLeaving());
    EXPECT_EQ(h.ScreenMode(), 2);
    EXPECT_EQ(CoverTitle(h), "たしざん１－１");
    // The values are taken once leaving has begun. A probe scale strictly between 1 and 3 shows
    // that the tween was caught midway and was not pushed to its end value.
    const float rotation = background.transform().localRotationZ();
    const eng::Vec3 probeScale = probe.transform().localScale();
    EXPECT_GT(probeScale.x, 1.0f);
    EXPECT_LT(probeScale.x, 3.0f);

    // By now the delayed call is well past its 1 s, so a false flag means it was dropped and is
    // not merely late.
    h.WaitUntil(leave, 1.2);
    EXPECT_EQ(background.transform().localRotationZ(), rotation) << "values freeze";
    EXPECT_EQ(probe.transform().localScale(), probeScale);
    EXPECT_FALSE(tweenCompleted) << "no completion callbacks";
    EXPECT_FALSE(delayedCallRan) << "delayed tween calls die";
    EXPECT_EQ(mode.m_nExplanationSteps, 1) << "a step scheduled by name still runs";
    EXPECT_TRUE(h.SceneLock());
    h.WaitUntil(leave, 1.9);
    h.app().Frame();
    EXPECT_EQ(h.runtime().ActiveSceneName(), "SubMenuScene") << "the cover's own tweens ran on";
}

TEST(ExplanationFrameTest, TheMusicFadeInStillRunningIsStoppedAndTheFadeOutRuns) {
    FrameHarness h(6, 1);
    h.Enter();
    h.app().Wait(0.2f); // the music rises until 0.7 s after the reveal
    h.Back();
    const double leave = h.LastPress();
    std::vector<eng::AudioEvent> plays = h.app().audio().Plays();
    // This points into plays, so the vector has to stay alive and unchanged while it is used. The
    // loop does not stop at a match, so the last start of the music wins.
    const eng::AudioEvent* musicPlay = nullptr;
    for (const auto& play : plays)
        if (play.clip == "Raw/bgm2") musicPlay = &play;
    ASSERT_NE(musicPlay, nullptr);
    const eng::SourceId music = musicPlay->source;
    // The rise still had about 0.5 s to go when the press came. Left running, it would work
    // against the fade-out on the same source, which must be silent and stopped after 1 s.
    h.WaitUntil(leave, 1.0);
    EXPECT_NEAR(h.app().audio().Volume(music), 0.0f, 1e-4f);
    EXPECT_FALSE(h.app().audio().IsPlaying(music));
}

// The leave request comes from within the button's own press callback, so stopping the tweens must
// cope with one that is calling back at that moment.
TEST(ExplanationFrameTest, LeaveFromTheModesLastNextButtonInsideItsOwnCallback) {
    FrameHarness h(2, 1);
    h.Enter();
    StandInMode& mode = h.Mode("EasyMode");
    mode.PressLastNextButton();
    h.app().Wait(0.2f);
    EXPECT_TRUE(mode.m_bLastNextActionRan);
    ASSERT_TRUE(h.Controller().IsLeaving());
    EXPECT_EQ(CoverTitle(h), "なんばんめ");
    h.app().Wait(2.0f);
    EXPECT_EQ(h.runtime().ActiveSceneName(), "SubMenuScene");
}

TEST(ExplanationFrameTest, BackKeyDuringTheLastNextButtonsPressLeavesOnce) {
    FrameHarness h(1, 1);
    h.Enter();
    StandInMode& mode = h.Mode("EasyMode");
    mode.PressLastNextButton();
    // At 0.1 s the button's action has not run yet, whereas the previous test sees it done by 0.2
    // s. The back key therefore gets in first, and the scene history must show a single load of
    // SubMenuScene.
    h.app().Wait(0.1f);
    h.Back();
    ASSERT_TRUE(h.Controller().IsLeaving());
    h.app().Wait(0.3f);
    EXPECT_FALSE(mode.m_bLastNextActionRan) << "the press animation was stopped with everything else";
    h.app().Wait(2.0f);
    EXPECT_EQ(h.runtime().SceneLoadHistory(),
              (std::vector<std::string>{"Menu1_1ContentsScene", "SubMenuScene"}));
}

TEST(ExplanationFrameTest, BackKeyClosesTheDialogFirst) {
    FrameHarness h(8, 1);
    h.Enter();
    h.Mode("EasyMode").FirstViewClear();
    auto* dialog = sansu::CCongratulationDialogManager::Instance();
    ASSERT_TRUE(dialog->m_bDialogShow);
    EXPECT_EQ(h.Pref("Menu8_1_1_Unlock"), 1);
    EXPECT_EQ(h.Pref("Menu8_1_Unlock"), 1);
    // The first viewing stores a count of 5 at once, the same number that five right answers reach
    // in a level scene.
    EXPECT_EQ(h.Pref("Menu8_1_1_Unlock_Count"), 5);
    h.app().Wait(0.6f);
    h.Back();
    const double close = h.LastPress();
    EXPECT_FALSE(h.Controller().IsLeaving());
    // As there is no menu to return to, the next accepted press leaves at once. The two presses
    // fall one frame before 0.5 s and on 0.5 s after the close.
    h.WaitUntil(close, 0.5 - 2 * kFrame);
    h.Back();
    EXPECT_FALSE(h.Controller().IsLeaving()) << "debounced";
    h.Back();
    EXPECT_TRUE(h.Controller().IsLeaving());
}

TEST(ExplanationFrameTest, TheDialogDoesNotHoldTheFramesButtons) {
    FrameHarness again(8, 1);
    again.Enter();
    again.Mode("EasyMode").FirstViewClear();
    ASSERT_TRUE(sansu::CCongratulationDialogManager::Instance()->m_bDialogShow);
    // OnPress() is called directly, so the outcome depends on the button's handler and not on
    // whether the dialog covers it on screen.
    again.Object("ModeModoruButton").GetComponent<sansu::CExerciseLevelSelectMenuButtons>()->OnPress();
    again.app().Wait(0.2f);
    EXPECT_TRUE(again.Controller().IsLeaving()) << "the frame's buttons do not consult the dialog";
}

TEST(ExplanationFrameTest, ScratchPadButtonTogglesAndLeavingEarlyStoresNothing) {
    FrameHarness h(12, 1);
    h.Enter();
    h.Tap("FreeDrawButton");
    h.WaitAfterPress(0.2);
    EXPECT_TRUE(sansu::CLineList::Instance()->IsDrawing());
    h.Tap("FreeDrawButton");
    h.WaitAfterPress(0.2);
    EXPECT_FALSE(sansu::CLineList::Instance()->IsDrawing());
    h.Back();
    h.app().Wait(2.0f);
    // -1 is the reading for a key that was not stored, so opening and leaving the explanation
    // unlocks nothing.
    EXPECT_EQ(h.Pref("Menu12_1_1_Unlock"), -1);
    EXPECT_EQ(h.Pref("Menu12_1_Unlock"), -1);
}

TEST(ExplanationFrameTest, ASecondLeaveRequestIsIgnored) {
    FrameHarness h(9, 1);
    h.Enter();
    h.Controller().ChangeSceneFadeInAnimationStart();
    h.app().Wait(0.5f);
    // The second request comes 0.5 s into the first. If it restarted the sequence, SubMenuScene
    // would not be active yet at 1.9 s plus a frame, the time a single leave takes.
    h.Controller().ChangeSceneFadeInAnimationStart();
    h.app().Wait(1.4f);
    h.app().Frame();
    EXPECT_EQ(h.runtime().ActiveSceneName(), "SubMenuScene");
}

} // namespace
} // namespace frametest
