// A whole visit of an exercise scene through taps and the back key, with stand-in modes.
#include "frame/frame_fixture.h"

#include "engine/ui/text.h"

namespace frametest {
namespace {

TEST(FrameEndToEndTest, AVisitFromEntryToTheSubMenu) {
    FrameHarness h(4, 2);
    h.Enter();
    ASSERT_EQ(h.ScreenMode(), 1);

    // Page 2 is locked on a fresh install.
    h.Tap("NextButton");
    h.WaitAfterPress(0.7);
    h.MarkSounds();
    h.Tap("StartButton");
    h.WaitAfterPress(0.3);
    EXPECT_EQ(h.SoundsSinceMark(), (std::vector<std::string>{"Raw/warning"}));
    EXPECT_TRUE(ModeJournal().empty());

    // Level 1: five right answers clear it.
    h.Tap("PrevButton");
    h.WaitAfterPress(0.7);
    h.Tap("StartButton");
    h.WaitAfterPress(0.7);
    ASSERT_EQ(ModeJournal(), (std::vector<std::string>{"EasyMode.StartMode"}));
    StandInMode& easy = h.Mode("EasyMode");
    for (int answer = 1; answer <= 5; ++answer) {
        ASSERT_TRUE(easy.AnswerRight());
        EXPECT_EQ(h.Pref(h.StarKey(1)), answer);
        h.app().Wait(1.3f);
    }
    auto* dialog = sansu::CCongratulationDialogManager::Instance();
    ASSERT_TRUE(dialog->m_bDialogShow);
    EXPECT_EQ(dialog->gameObject().ResolvePath("#1/#1")->GetComponent<eng::Text>()->text(),
              "次の練習ができるようになりました。");
    EXPECT_EQ(h.Pref("Menu4_2_1_Unlock"), 1);
    EXPECT_EQ(h.Pref("Menu4_2_Unlock"), 1);

    // The dialog's own close button, then back to the menu.
    h.Tap("CloseButton");
    h.app().Wait(0.6f);
    ASSERT_FALSE(dialog->m_bDialogShow);
    h.ReturnToMenu();
    EXPECT_EQ(h.ScreenMode(), 1);
    EXPECT_TRUE(Hidden(h.LockIcon(2)));

    // Level 2 is open now; the back key brings the menu back and then leaves.
    h.StartLevelOnPage(2);
    EXPECT_EQ(h.ScreenMode(), 3);
    EXPECT_EQ(h.Object("ModeNameText").GetComponent<eng::Text>()->text(), "ふつう");
    h.Back();
    h.app().Wait(0.5f);
    EXPECT_EQ(h.ScreenMode(), 1);
    EXPECT_EQ(h.Menu().m_nSelectMenu, 2);
    h.Back();
    h.app().Wait(2.0f);
    EXPECT_EQ(h.runtime().SceneLoadHistory(),
              (std::vector<std::string>{"Menu4_2ContentsScene", "SubMenuScene"}));
}

} // namespace
} // namespace frametest
