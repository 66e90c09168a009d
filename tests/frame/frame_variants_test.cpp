// The two-level, four-level, ten-level and single-content forms of the frame: entry,
// start, clear, return and leave with stand-in modes.
#include "frame/frame_fixture.h"

#include "engine/ui/text.h"

namespace frametest {
namespace {

constexpr double kFrame = eng::HeadlessApp::kFrame;

// The entry and the exit title share this one text object, so the answer depends on when it is
// asked: just after the load, or once a leave has begun.
std::string CoverTitle(FrameHarness& h) {
    return h.Object("FadeScreenManager").Child(0)->GetComponent<eng::Text>()->text();
}
int CoverTitleSize(FrameHarness& h) {
    return h.Object("FadeScreenManager").Child(0)->GetComponent<eng::Text>()->fontSize();
}
std::string DialogText() {
    return sansu::CCongratulationDialogManager::Instance()->gameObject().ResolvePath("#1/#1")->GetComponent<eng::Text>()->text();
}
// Fills a level's stars from zero to five, which clears it and opens the dialog. The 1.3 s let
// each star land, because an answer given too early would not be taken and AnswerRight would
// return false. A failed ASSERT_TRUE ends this helper, not the test that called it.
void ClearByFiveAnswers(FrameHarness& h, const std::string& mode) {
    for (int answer = 0; answer < 5; ++answer) {
        ASSERT_TRUE(h.Mode(mode).AnswerRight()) << "answer " << answer;
        h.app().Wait(1.3f);
    }
}
void CloseDialog(FrameHarness& h) {
    sansu::CCongratulationDialogManager::Instance()->CloseDialog();
    h.app().Wait(0.3f);
}

struct VariantCase {
    int topic, content;
    const char* startCall;
    int screenMode;
    // The mode calls expected on the return to the menu, in order. The whole journal is compared,
    // so an empty list means that the return must call no mode at all.
    std::vector<std::string> cleanUp;
    const char* nextScene;
    double loadAfterLeave; // seconds from the start of the leave
};

TEST(FrameVariantsTest, EntryStartClearReturnAndLeave) {
    using V = std::vector<std::string>;
    // The return cleans up all the listed modes although only the first was played. 1_2 has a
    // single mode that is told its page, hence "StartMode(1)". 3_1 and 14_1 both leave for the
    // main menu after 1.2 s, yet only 14_1 cleans up on the return, so the exit and the clean-up
    // are separate choices.
    const VariantCase cases[] = {
        {4, 2, "EasyMode.StartMode", 2,
         V{"EasyMode.DestoryObject", "NomalMode.DestoryObject", "DifficultMode.DestoryObject"}, "SubMenuScene", 1.9},
        {4, 3, "EasyMode.StartMode", 2, V{"EasyMode.DestoryObject", "NomalMode.DestoryObject"}, "SubMenuScene", 1.9},
        {10, 2, "EasyMode.StartMode", 2,
         V{"EasyMode.DestoryObject", "NomalMode.DestoryObject", "DifficultMode.DestoryObject", "Difficult1Mode.DestoryObject"},
         "SubMenuScene", 1.9},
        {15, 1, "EasyMode.StartMode", 2,
         V{"EasyMode.DestoryObject", "NomalMode.DestoryObject", "DifficultMode.DestoryObject", "Difficult1Mode.DestoryObject"},
         "SubMenuScene", 1.9},
        {1, 2, "EasyMode.StartMode(1)", 2, V{"EasyMode.DestoryObject"}, "SubMenuScene", 1.9},
        {3, 1, "EasyMode.StartMode", 2, V{}, "MainMenuScene", 1.2},
        {14, 1, "EasyMode.StartMode", 2,
         V{"EasyMode.DestoryObject", "NomalMode.DestoryObject", "DifficultMode.DestoryObject"}, "MainMenuScene", 1.2},
    };
    for (const VariantCase& c : cases) {
        const std::string id = std::to_string(c.topic) + "_" + std::to_string(c.content);
        SCOPED_TRACE(id);
        FrameHarness h(c.topic, c.content);
        const sansu::ExerciseSceneRow& row = h.row();
        h.Load();
        // Load and a single frame are used here in place of Enter, because Enter would also wait
        // out the reveal, and the entry title is to be read while the cover is still up.
        h.app().Frame();
        EXPECT_EQ(CoverTitle(h), row.entryTitle);
        h.app().Wait(1.0f);
        EXPECT_EQ(h.ScreenMode(), 1);
        EXPECT_EQ(h.Object("LevelSelectMenuSliderList").childCount(), row.LevelCount());
        // Starts at page 2 because page 1 depends on no earlier level. Nothing has been cleared
        // yet, so the other pages must all show their locks.
        for (int page = 2; page <= row.LevelCount(); ++page) EXPECT_TRUE(Shown(h.LockIcon(page))) << "page " << page;

        h.StartLevelOnPage(1);
        EXPECT_EQ(ModeJournal(), V{c.startCall});
        EXPECT_EQ(h.ScreenMode(), c.screenMode);
        ClearByFiveAnswers(h, "EasyMode");
        EXPECT_EQ(h.Pref(h.LevelKey(1)), 1);
        // One cleared level is enough to mark the whole content as cleared. Pref returns -1 for a
        // key that was not written, so a 1 here shows that the clear stored it.
        EXPECT_EQ(h.Pref(sansu::ContentClearedKey(c.topic, c.content)), 1);
        EXPECT_EQ(DialogText(), "次の練習ができるようになりました。");
        CloseDialog(h);

        ModeJournal().clear();
        h.ReturnToMenu();
        EXPECT_EQ(ModeJournal(), c.cleanUp);
        EXPECT_TRUE(Hidden(h.LockIcon(2)));
        // A two-level scene has no page 3 to look at. Elsewhere clearing level 1 opens page 2 and
        // nothing further, so the lock on page 3 stays.
        if (row.LevelCount() > 2) {
            EXPECT_TRUE(Shown(h.LockIcon(3)));
        }

        h.Tap("ModoruButton");
        // The button acts 0.2 s after the press, when its animation ends. The leave is timed from
        // that moment and not from the tap.
        h.WaitAfterPress(0.2);
        const double leave = h.Time();
        EXPECT_EQ(CoverTitle(h), row.exitTitle);
        EXPECT_EQ(CoverTitleSize(h), 66);
        // One frame short of the load the old scene must still be active; for 4_2 that is 1.9 s
        // less a frame after the leave began.
        h.WaitUntil(leave, c.loadAfterLeave - kFrame);
        EXPECT_EQ(h.runtime().ActiveSceneName(), row.SceneName());
        h.MarkSounds();
        // A back key during the leave must neither make a sound nor start a second leave. Back
        // runs a frame itself and the next line runs another, which together end one frame past
        // the expected load time.
        h.Back();
        h.app().Frame();
        EXPECT_EQ(h.runtime().ActiveSceneName(), c.nextScene) << "at most one frame after the expected moment";
        EXPECT_TRUE(h.SoundsSinceMark().empty());
    }
}

TEST(FrameVariantsTest, ClockSettingTitleSizeAndTwoLineTitles) {
    {
        FrameHarness h(9, 3);
        h.Load();
        h.app().Frame();
        EXPECT_EQ(CoverTitle(h), "じこく の あらわしかた");
        // This entry title is set at 60 and the exit title of the same scene at 66. As both use
        // one text object, the size has to be set along with each text.
        EXPECT_EQ(CoverTitleSize(h), 60);
        h.app().Wait(1.0f);
        h.Back();
        EXPECT_EQ(CoverTitle(h), "なんじ なんぷん");
        EXPECT_EQ(CoverTitleSize(h), 66);
    }
    {
        FrameHarness h(1, 3);
        h.Load();
        h.app().Frame();
        EXPECT_EQ(CoverTitle(h), "かずの かぞえかた\r\nれんしゅう");
    }
}

TEST(FrameVariantsTest, TwoLevelScene) {
    FrameHarness h(4, 3);
    h.Enter();
    h.Tap("NextButton");
    h.WaitAfterPress(0.7);
    h.MarkSounds();
    // Pressed directly, since on the last page the next arrow is scaled to zero and a tap could
    // not hit it. The click comes with the press, the warning 0.2 s later when the slide is
    // refused.
    h.Object("NextButton").GetComponent<sansu::CExerciseLevelSelectMenuButtons>()->OnPress();
    h.app().Wait(0.25f);
    EXPECT_EQ(h.SoundsSinceMark(), (std::vector<std::string>{"Raw/click1", "Raw/warning"}));
    EXPECT_EQ(h.Menu().m_nSelectMenu, 2);
    h.Tap("StartButton");
    h.WaitAfterPress(0.3);
    EXPECT_TRUE(ModeJournal().empty()) << "level 2 is locked";
    // Written while the scene runs: the start button reads the key at each press, so the same page
    // that was just refused now starts. The key names level 1 but opens level 2.
    h.app().prefs().SetInt("Menu4_3_1_Unlock", 1);
    h.Tap("StartButton");
    h.WaitAfterPress(0.7);
    EXPECT_EQ(ModeJournal(), (std::vector<std::string>{"NomalMode.StartMode"}));
    EXPECT_EQ(h.ScreenMode(), 3);
    ClearByFiveAnswers(h, "NomalMode");
    EXPECT_EQ(DialogText(), "すべてクリアーしました。");
    EXPECT_EQ(h.Pref("Menu4_3_2_Unlock"), 1);
}

TEST(FrameVariantsTest, FourLevelScenes) {
    {
        FrameHarness h(10, 2);
        h.Enter();
        // Every start is refused, so the menu stays down and each round slides one page on from
        // the last. The journal must still be empty after page 4.
        for (int page = 2; page <= 4; ++page) {
            h.StartLevelOnPage(page);
            EXPECT_TRUE(ModeJournal().empty()) << "page " << page << " is locked";
            EXPECT_EQ(h.ScreenMode(), 1);
        }
    }
    {
        FrameHarness h(10, 1);
        // Stored before Enter, so that the lock icons are already right when the scene opens. Page
        // 4 needs the key of level 3.
        h.ClearLevel(1);
        h.ClearLevel(2);
        h.ClearLevel(3);
        h.Enter();
        EXPECT_TRUE(Hidden(h.LockIcon(4)));
        h.StartLevelOnPage(4);
        EXPECT_EQ(h.Object("ModeNameText").GetComponent<eng::Text>()->text(), "ぶんしょう");
        EXPECT_EQ(ModeJournal(), (std::vector<std::string>{"Difficult1Mode.StartMode"}));
        EXPECT_EQ(h.ScreenMode(), 5);
        ClearByFiveAnswers(h, "Difficult1Mode");
        EXPECT_EQ(DialogText(), "すべてクリアーしました。");
        CloseDialog(h);
        h.Back();
        h.app().Wait(0.5f);
        EXPECT_EQ(h.Menu().m_nSelectMenu, 4);
        EXPECT_EQ(h.ScreenMode(), 1);
    }
    {
        FrameHarness h(15, 3);
        h.ClearLevel(1);
        h.ClearLevel(2);
        h.Enter();
        h.StartLevelOnPage(3);
        EXPECT_EQ(h.Object("ModeNameText").GetComponent<eng::Text>()->text(), "むずかしい1");
        ClearByFiveAnswers(h, "DifficultMode");
        EXPECT_EQ(DialogText(), "次の練習ができるようになりました。");
        CloseDialog(h);
        // Clearing level 3 stores its key at once, but the icon on page 4 is refreshed only by the
        // return to the menu, as the next two lines show.
        EXPECT_TRUE(Shown(h.LockIcon(4)));
        h.ReturnToMenu();
        EXPECT_TRUE(Hidden(h.LockIcon(4)));
        h.StartLevelOnPage(4);
        EXPECT_EQ(h.Object("ModeNameText").GetComponent<eng::Text>()->text(), "むずかしい2");
    }
}

TEST(FrameVariantsTest, DigitWritingScene) {
    FrameHarness h(1, 2);
    // Levels 1 to 8 cleared open page 9, whose key is that of level 8, and leave page 10 locked
    // until level 9 is cleared below.
    for (int level = 1; level <= 8; ++level) h.ClearLevel(level);
    h.Enter();
    EXPECT_TRUE(Hidden(h.LockIcon(9)));
    EXPECT_TRUE(Shown(h.LockIcon(10)));
    EXPECT_TRUE(Hidden(h.Object("FreeDrawButton"))) << "no scratch-pad button in this scene";
    EXPECT_EQ(h.Object("FreeDrawButton").GetComponent<sansu::CExerciseLevelSelectMenuButtons>(), nullptr);

    h.StartLevelOnPage(9);
    EXPECT_EQ(ModeJournal(), (std::vector<std::string>{"EasyMode.StartMode(9)"}));
    EXPECT_TRUE(Shown(h.ModePanel(0)));
    StandInMode& mode = h.Mode("EasyMode");
    for (int digit = 0; digit < 5; ++digit) {
        mode.AnswerRightIgnoringLocks("次の練習ができるようになりました。");
        h.app().Wait(1.3f);
    }
    EXPECT_EQ(h.Pref("Menu1_2_9_Unlock"), 1);
    CloseDialog(h);
    // The reference stays usable after the return: the clean-up call does not remove the
    // background, which goes on turning behind the menu.
    eng::GameObject& background = *mode.Background();
    ModeJournal().clear();
    h.ReturnToMenu();
    EXPECT_EQ(ModeJournal(), (std::vector<std::string>{"EasyMode.DestoryObject"}));
    EXPECT_TRUE(Hidden(h.LockIcon(10)));
    const float turning = background.transform().localRotationZ();
    h.app().Wait(0.2f);
    EXPECT_NE(background.transform().localRotationZ(), turning) << "the background keeps moving behind the menu";

    h.StartLevelOnPage(10);
    // The journal was last cleared before the first return, so it holds that return's clean-up
    // followed by the new start. All ten pages share one mode, and the page number is its
    // argument.
    EXPECT_EQ(ModeJournal(), (std::vector<std::string>{"EasyMode.DestoryObject", "EasyMode.StartMode(10)"}));
    for (int digit = 0; digit < 5; ++digit) {
        // The text handed over is the star rule, yet the dialog must end up with the closing text,
        // because level 10 is the last.
        mode.AnswerRightIgnoringLocks(std::string(h.row().StarRuleText(10)));
        h.app().Wait(1.3f);
    }
    EXPECT_EQ(h.Pref("Menu1_2_10_Unlock"), 1);
    EXPECT_EQ(DialogText(), "すべてクリアーしました。");
    CloseDialog(h);
    h.ReturnToMenu();

    // Leaving freezes everything that moves, before the cover comes in.
    bool completed = false;
    eng::GameObject& probe = h.Object("LevelSelectMenuSliderList");
    // Needs 5 s, far more than is waited, so the callback could run early only if the leave
    // finished the tween instead of stopping it where it was.
    eng::tween::Scale(probe, 2.0f, 5.0f).OnComplete([&completed] { completed = true; });
    h.Back();
    const float frozen = background.transform().localRotationZ();
    const eng::Vec3 probeScale = probe.transform().localScale();
    // The leave loads the next scene after 1.9 s. The objects are compared at 1.0 s, while they
    // still exist; after the second wait only the scene name may be read.
    h.app().Wait(1.0f);
    EXPECT_EQ(background.transform().localRotationZ(), frozen);
    EXPECT_EQ(probe.transform().localScale(), probeScale);
    EXPECT_FALSE(completed);
    h.app().Wait(1.0f);
    EXPECT_EQ(h.runtime().ActiveSceneName(), "SubMenuScene");
}

TEST(FrameVariantsTest, SingleContentSceneRestartsALevelAfreshAfterTheReturn) {
    FrameHarness h(3, 1);
    h.Enter();
    h.StartLevelOnPage(1);
    h.ReturnToMenu();
    h.StartLevelOnPage(1);
    // Two starts with nothing between them: this scene's return makes no clean-up call, and the
    // second start still calls StartMode again.
    EXPECT_EQ(ModeJournal(), (std::vector<std::string>{"EasyMode.StartMode", "EasyMode.StartMode"}));
    EXPECT_EQ(h.ScreenMode(), 2);
}

TEST(FrameVariantsTest, SingleContentLeaveByTheBackKeyAndWithoutItsReturnComponent) {
    {
        FrameHarness h(14, 1);
        h.Enter();
        h.Back();
        // The back key has no press animation, so the leave counts from the key itself, without
        // the 0.2 s of the on-screen button.
        const double leave = h.LastPress();
        EXPECT_EQ(CoverTitle(h), "もの と ひと の かず");
        h.WaitUntil(leave, 1.2);
        h.app().Frame();
        EXPECT_EQ(h.runtime().ActiveSceneName(), "MainMenuScene");
    }
    {
        FrameHarness h(3, 1);
        h.Enter();
        // With the object gone the leave has to fall back to loading the main menu itself, and the
        // log must name what was not found.
        h.runtime().Destroy(h.Object("AdmobManager"));
        h.Back();
        h.app().Wait(1.3f);
        EXPECT_EQ(h.runtime().ActiveSceneName(), "MainMenuScene") << "the child is never kept in the scene";
        EXPECT_TRUE(h.app().LogContains("\"AdmobManager\""));
    }
}

} // namespace
} // namespace frametest
