// The start scene driven through the headless app: the mode question on the first start,
// the leave for the main menu and the back key.
#include <string>
#include <tuple>

#include "menu_fixture.h"
#include "shell/progress_keys.h"
#include "shell/start_scene_event_script.h"

namespace {

using menutest::MenuTest;

// Compared with the box text as a whole, so the colour tags and the carriage returns count too.
constexpr const char* kModeText =
    "<color=#00CCDD>通常モード</color>：\r\n-通常プレイ\r\n\r\n<color=#00CCDD>管理モード</color>：\r\n-通常プレイ\r\n"
    "-リセットが可能\r\n";

class StartSceneTest : public MenuTest {
protected:
    // Looks the component up on each call, so a test does not hold on to one from a scene already
    // left; null when the scene has no such object.
    sansu::CStartSceneEventScript* Script() {
        auto* object = Obj("StartSceneEventScript");
        return object ? object->GetComponent<sansu::CStartSceneEventScript>() : nullptr;
    }
};

TEST_F(StartSceneTest, SetsUpTheAppAndPlaysNoMusic) {
    Open("StartScene");
    // Comparing the whole vector checks the number of requests as well: one for 60, and one below
    // for no full screen.
    EXPECT_EQ(app().app().FrameRateRequests(), std::vector<int>{60});
    EXPECT_EQ(app().app().FullScreenRequests(), std::vector<bool>{false});
    eng::GameObject* sound = rt().Find("SoundManager");
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->IsPersistent());
    EXPECT_EQ(rt().Find("BGMManager"), nullptr);
    app().Wait(3.0f);
    EXPECT_TRUE(Sounds().empty());
    // No mode is stored, and -1 keeps that state apart from 0 for the normal mode and 1 for the
    // management mode.
    EXPECT_EQ(Script()->m_nModeNumber, -1);
}

TEST_F(StartSceneTest, TitleLightTurnsAndTitleBobs) {
    Open("StartScene");
    const float logoY = Pos("Logo").y;
    app().Wait(1.0f);
    EXPECT_LT(Pos("Logo").y, logoY);       // on its way down to y 100
    app().Wait(1.0f);
    EXPECT_NEAR(Pos("Logo").y, 100.0f, 1.0f);
    EXPECT_NEAR(Pos("BackLight").y, 100.0f, 1.0f);
    app().Wait(2.0f);
    EXPECT_NEAR(Pos("Logo").y, logoY, 1.0f); // and back
    app().Wait(27.0f);                        // 31 s: half a turn of the light
    EXPECT_NEAR(Obj("BackLight")->transform().localRotationZ(), 180.0f, 1.0f);
}

// First start: either button asks for the mode; either answer stores it and leaves.
class StartSceneFirstStartTest : public StartSceneTest,
                                 public ::testing::WithParamInterface<std::tuple<const char*, bool>> {};

// Runs four times, once for each pair of button and answer. Setting_icon leads to the main menu
// here just as StartButton does, because no mode was stored before.
TEST_P(StartSceneFirstStartTest, AnyAnswerStoresTheModeAndOpensTheMainMenu) {
    const auto [button, normalMode] = GetParam();
    Open("StartScene");
    ASSERT_TRUE(Press(button));
    app().Wait(0.5f);
    ASSERT_TRUE(BoxOpen());
    EXPECT_EQ(BoxTitle(), "モード選択");
    EXPECT_EQ(BoxMessage(), kModeText);
    EXPECT_EQ(TextAt("MessageBox/Window/Buttons/Pair/YesButton"), "通常モード");
    EXPECT_EQ(TextAt("MessageBox/Window/Buttons/Pair/NoButton"), "管理モード");
    EXPECT_FALSE(prefs().HasKey(std::string(sansu::kPlayModeNumberKey)));
    ClearSounds();

    ASSERT_TRUE(TapPath(normalMode ? "MessageBox/Window/Buttons/Pair/YesButton"
                                   : "MessageBox/Window/Buttons/Pair/NoButton"));
    EXPECT_EQ(Pref("PlayModeNumber"), normalMode ? 0 : 1);
    EXPECT_EQ(CountSound("Raw/changescreen"), 1);
    // 0.45 s and then 0.65 s after the answer lie on either side of the 0.6 s delay before the
    // load.
    app().Wait(0.45f);
    EXPECT_EQ(Scene(), "StartScene");
    app().Wait(0.2f);
    EXPECT_EQ(Scene(), "MainMenuScene");
    EXPECT_NE(rt().Find("SoundManager"), nullptr); // survives the scene change
    app().Wait(1.0f);
    // Mode 1 shows the reset icon of each topic, mode 0 of none.
    for (int topic : sansu::LevelCatalogue::Topics())
        EXPECT_EQ(Shown("Menu_" + std::to_string(topic) + "_ResetIcon"), !normalMode) << "topic " << topic;
}

INSTANTIATE_TEST_SUITE_P(StartSceneFirstStart, StartSceneFirstStartTest,
                         ::testing::Combine(::testing::Values("StartButton", "Setting_icon"), ::testing::Bool()));

// The steps count frames at 60 per second: the tap ends on frame 1, ten more make 11, and the
// leave starts on frame 12. From there 0.5 s is 30 frames, 5 more make 35, and the 36th, at 0.6 s,
// loads the scene.
TEST_F(StartSceneTest, LeaveFadesTheTitleAndLoadsTheMainMenuAfterSixTenths) {
    Open("StartScene", {{"PlayModeNumber", 0}});
    ASSERT_TRUE(TapPath("StartButton")); // the press frame and the release frame
    EXPECT_EQ(CountSound("Raw/click2"), 1);
    app().RunFrames(10);                  // the press animation ends 12 frames after the press
    EXPECT_EQ(CountSound("Raw/changescreen"), 0);
    app().Frame();
    EXPECT_FALSE(BoxOpen());
    EXPECT_EQ(CountSound("Raw/changescreen"), 1);
    EXPECT_TRUE(Script()->m_bIsAnimation);
    app().Wait(0.5f);
    EXPECT_NEAR(Obj("ObejctList")->GetComponent<eng::CanvasGroup>()->alpha(), 0.0f, 1e-4);
    app().RunFrames(5);                   // 35 frames after the leave
    EXPECT_EQ(Scene(), "StartScene");
    app().Frame();
    EXPECT_EQ(Scene(), "MainMenuScene");
    EXPECT_EQ(Loads("MainMenuScene"), 1);
}

// With a mode already stored, the answer writes the new value but starts no leave; the wait of 2 s
// is well past the 0.6 s a leave would take.
TEST_F(StartSceneTest, SettingsWithAStoredModeOnlyChangesTheMode) {
    Open("StartScene", {{"PlayModeNumber", 0}});
    ASSERT_TRUE(Press("Setting_icon"));
    app().Wait(0.5f);
    ASSERT_TRUE(BoxOpen());
    Answer(false);
    EXPECT_EQ(Pref("PlayModeNumber"), 1);
    app().Wait(2.0f);
    EXPECT_EQ(Scene(), "StartScene");
    EXPECT_FALSE(BoxOpen());
    ASSERT_TRUE(Press("StartButton"));
    app().Wait(0.6f);
    EXPECT_EQ(Scene(), "MainMenuScene");
    EXPECT_EQ(Pref("PlayModeNumber"), 1);
}

// Since closing leaves the key absent, the next press has to ask again rather than leave.
TEST_F(StartSceneTest, BackKeyClosesTheModeQuestionWithoutStoring) {
    Open("StartScene");
    ASSERT_TRUE(Press("StartButton"));
    app().Wait(0.5f);
    ASSERT_TRUE(BoxOpen());
    app().Back();
    app().Wait(1.0f);
    EXPECT_FALSE(BoxOpen());
    EXPECT_FALSE(prefs().HasKey("PlayModeNumber"));
    EXPECT_EQ(Scene(), "StartScene");
    ASSERT_TRUE(Press("StartButton"));
    app().Wait(0.5f);
    EXPECT_TRUE(BoxOpen());
    EXPECT_EQ(BoxTitle(), "モード選択");
}

TEST_F(StartSceneTest, PressesAreIgnoredWhileABoxIsOpenOrAfterTheLeaveBegan) {
    Open("StartScene", {{"PlayModeNumber", 1}});
    ASSERT_TRUE(Press("Setting_icon"));
    app().Wait(0.5f);
    ASSERT_TRUE(BoxOpen());
    ClearSounds();
    // The box's dimmer covers the buttons; a press that reaches the handler does nothing.
    Script()->OnStartMouseDown();
    Script()->OnSettingMouseDown();
    app().Wait(0.3f);
    EXPECT_TRUE(Sounds().empty());
    app().Back();
    app().Wait(1.0f);
    ASSERT_FALSE(BoxOpen());

    ASSERT_TRUE(Press("StartButton"));
    ClearSounds();
    // Press returns with the leave already under way, unlike TapPath, which returns after the
    // release frame with the button's animation still running.
    ASSERT_TRUE(Script()->m_bIsAnimation);
    // The results are not checked, as it does not matter whether a tap finds its target; what
    // counts is that no sound and no second load follow.
    TapPath("StartButton");
    TapPath("Setting_icon");
    EXPECT_TRUE(Sounds().empty());
    app().Wait(0.6f);
    EXPECT_EQ(Scene(), "MainMenuScene");
    EXPECT_EQ(Loads("MainMenuScene"), 1);
}

// The second tap gets through because the leave, and with it the block on presses, begins only
// when the press animation ends. Each leave sets the load to 36 frames later, and the later one
// replaces the earlier: 12 + 36 = 48 passes without a load, 17 + 36 = 53 loads.
TEST_F(StartSceneTest, TwoQuickPressesLeaveTwiceAndLoadOnceAfterTheSecond) {
    Open("StartScene", {{"PlayModeNumber", 0}});
    ASSERT_TRUE(TapPath("StartButton")); // press at frame 0, released at frame 1
    app().RunFrames(3);
    ASSERT_TRUE(TapPath("StartButton")); // press at frame 5: leaves at frames 12 and 17
    app().RunFrames(11);                  // frame 17
    EXPECT_EQ(CountSound("Raw/changescreen"), 2);
    app().RunFrames(35);                  // the first leave's call would have loaded at frame 48
    EXPECT_EQ(Scene(), "StartScene");
    app().Frame();                        // frame 53: 0.6 s after the second leave
    EXPECT_EQ(Scene(), "MainMenuScene");
    EXPECT_EQ(Loads("MainMenuScene"), 1);
}

TEST_F(StartSceneTest, BackKeyAsksToQuitOncePerPress) {
    Open("StartScene", {{"PlayModeNumber", 0}});
    // With several GUI passes in a frame, one key press can be seen more than once, yet it must
    // open a single box.
    rt().SetGuiPassesPerFrame(4);
    app().Back();
    EXPECT_TRUE(BoxOpen());
    EXPECT_EQ(BoxTitle(), "メッセージ");
    EXPECT_EQ(BoxMessage(), "アプリをおわりますか。");
    EXPECT_EQ(TextAt("MessageBox/Window/Buttons/Pair/YesButton"), "おわる");
    EXPECT_EQ(TextAt("MessageBox/Window/Buttons/Pair/NoButton"), "まだ");
    app().Wait(0.3f);
    app().Back(); // within 0.5 s: nothing
    app().Wait(0.5f);
    EXPECT_TRUE(BoxOpen());
    Answer(false); // "まだ" only closes
    EXPECT_FALSE(BoxOpen());
    EXPECT_FALSE(app().app().QuitRequested());
    app().Wait(0.5f);
    app().Back();
    app().Wait(0.5f);
    Answer(true);
    EXPECT_TRUE(app().app().QuitRequested());
}

// The key neither opens the quit question nor cancels the load, which still comes on time.
TEST_F(StartSceneTest, BackKeyDuringTheLeaveDoesNothing) {
    Open("StartScene", {{"PlayModeNumber", 0}});
    ASSERT_TRUE(Press("StartButton"));
    app().Back();
    EXPECT_FALSE(BoxOpen());
    app().Wait(0.6f);
    EXPECT_EQ(Scene(), "MainMenuScene");
}

} // namespace
