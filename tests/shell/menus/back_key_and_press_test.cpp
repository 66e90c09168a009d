// The back key and a press whose action is still pending (the 0.2 s press animation) never
// both act, in either order: a press that will leave the scene holds the back key off from
// the press on, and a back key that has begun a leave drops the pending press's action.
#include <string>

#include "menu_fixture.h"
#include "shell/sub_menu_scene_event_script.h"

namespace {

using menutest::MenuTest;
using menutest::Prefs;

constexpr double kFrame = eng::HeadlessApp::kFrame;

class BackKeyAndPressTest : public MenuTest {
protected:
    // Waits until `seconds` after the frame of the last tap's press (taps take two frames).
    void WaitAfterTap(double seconds) {
        const double until = m_tapPress + seconds;
        while (app().Time() < until - 1e-6) app().Frame();
    }
    bool TapNow(const std::string& path) {
        m_tapPress = app().Time() + kFrame;
        return TapPath(path);
    }
    double m_tapPress = 0;
};

TEST_F(BackKeyAndPressTest, MainMenuTopicPressThenBackKeyLeavesWithoutTheQuitQuestion) {
    Open("MainMenuScene");
    app().Wait(2.0f);
    ASSERT_TRUE(TapNow("Menu_2_StartButton"));
    WaitAfterTap(0.05 - kFrame);
    app().Back();
    EXPECT_FALSE(BoxOpen()) << "no quit question over the fly-out";
    app().Wait(0.5f);
    EXPECT_FALSE(BoxOpen());
    EXPECT_EQ(Pref("SelectMainMenuNumber"), 2);
    app().Wait(1.0f);
    EXPECT_EQ(Scene(), "SubMenuScene");
    EXPECT_FALSE(app().app().QuitRequested());
}

TEST_F(BackKeyAndPressTest, MainMenuBackKeyThenTopicPressOnlyAsks) {
    Open("MainMenuScene");
    app().Wait(2.0f);
    app().Back();
    ASSERT_TRUE(BoxOpen());
    ClearSounds();
    app().Wait(0.05f);
    TapPath("Menu_2_StartButton");
    app().Wait(1.5f);
    EXPECT_TRUE(Sounds().empty()) << "the press under the question is ignored";
    EXPECT_TRUE(BoxOpen());
    EXPECT_EQ(BoxMessage(), "アプリをおわりますか。");
    EXPECT_EQ(Pref("SelectMainMenuNumber"), -12345);
    EXPECT_EQ(Scene(), "MainMenuScene");
}

class SubMenuBackKeyTest : public BackKeyAndPressTest {
protected:
    sansu::CSubMenuSceneEventScript* Menu() {
        return Obj("SubMenuSceneEventScript")->GetComponent<sansu::CSubMenuSceneEventScript>();
    }
    // Topic 4 with its first content cleared: items 1 and 2 can be played; item 1 is open.
    void OpenTopicFour() {
        Open("SubMenuScene", {{"SelectMainMenuNumber", 4}, {"Menu4_1_Unlock", 1}});
        app().Wait(2.4f);
        ASSERT_FALSE(Menu()->m_bAnimation);
    }
    std::string Item(int item) { return "SubMenu3/#" + std::to_string(item - 1); }
    std::string Opener(int item) { return Item(item) + "/#1"; }
    std::string PlayButton(int item) { return Item(item) + "/#0/#1"; }
};

TEST_F(SubMenuBackKeyTest, PlayPressThenBackKeyOpensTheContentWithoutTheFlyOut) {
    OpenTopicFour();
    const eng::Vec3 backButton = Pos("ModoruButton");
    ASSERT_TRUE(TapNow(PlayButton(1)));
    WaitAfterTap(0.05 - kFrame);
    app().Back();
    WaitAfterTap(1.35); // the fly-out would have begun 1.2 s after the press; the cover closes at 1.4 s
    EXPECT_NEAR(Pos("ModoruButton").y, backButton.y, 0.01) << "the menu does not fly out under the cover";
    EXPECT_NEAR(Pos(Item(1)).x, 0, 0.01);
    ASSERT_NE(rt().Find("FadeScreenManager"), nullptr);
    app().Wait(0.2f);
    EXPECT_TRUE(app().LogContains("cannot load scene 'Menu4_1ContentsScene'")) << "the content was opened";
    EXPECT_EQ(Loads("MainMenuScene"), 0);
}

TEST_F(SubMenuBackKeyTest, BackKeyThenPlayPressOnlyLeaves) {
    OpenTopicFour();
    app().Back();
    ClearSounds();
    app().Wait(0.05f);
    TapPath(PlayButton(1));
    EXPECT_TRUE(Sounds().empty());
    app().Wait(2.1f);
    EXPECT_EQ(Scene(), "MainMenuScene");
    EXPECT_FALSE(app().LogContains("Menu4_1ContentsScene"));
}

TEST_F(SubMenuBackKeyTest, BackKeyDropsAnOpenerPressStillAnimating) {
    OpenTopicFour();
    ASSERT_TRUE(TapNow(Opener(2)));
    WaitAfterTap(0.05 - kFrame);
    app().Back();
    ASSERT_TRUE(Menu()->m_bAnimation) << "the back key leaves";
    WaitAfterTap(1.8);
    EXPECT_EQ(Menu()->m_nSelectSubMenuNumber, 1) << "item 2 does not open during the leave";
    EXPECT_TRUE(Menu()->m_bAnimation) << "nothing frees the menu while it flies out";
    app().Wait(0.4f);
    EXPECT_EQ(Scene(), "MainMenuScene");
    EXPECT_EQ(Loads("MainMenuScene"), 1);
}

} // namespace
