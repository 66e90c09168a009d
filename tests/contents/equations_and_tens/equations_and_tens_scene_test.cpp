// The three scenes played end to end through the real hit test, reading every question off
// the screen: 14_1 from the main menu and back, its first level cleared by five stories
// answered with the whole equation and its last level with the adaptive keypad; 16_1 and
// 16_2 each cleared on their first and last levels by typing the result.
#include <gtest/gtest.h>

#include <string>

#include "contents/common/mode_button.h"
#include "contents/equations_and_tens/equations_and_tens_fixture.h"
#include "shell/progress_keys.h"
#include "support/scene_validation.h"

namespace {

using equationstest::EquationScene;
using equationstest::TensScene;

// Reads the story on the screen and enters its equation with the keys it shows.
void AnswerStory(EquationScene& scene) {
    const auto story = scene.Story();
    scene.EnterEquation(story.left, story.right, story.Answer(), story.addition);
    scene.PressCheck();
    scene.app().Wait(1.4f); // the star lands
}

TEST(Menu14_1Scene, OpensFromTheMainMenuClearsLevelOneAndLeavesBackToTheMainMenu) {
    EquationScene scene(141);
    scene.SetPref("SelectMainMenuNumber", 14);
    ASSERT_TRUE(scene.app().LoadScene("MainMenuScene"));
    scene.app().Wait(2.0f); // the menu opens on the page of topics 13 and 14
    ASSERT_TRUE(scene.app().Tap("Menu_14_StartButton"));
    scene.app().Wait(3.0f); // the press, the cover, the load
    ASSERT_EQ(scene.runtime().ActiveSceneName(), "Menu14_1ContentsScene");
    scene.app().Wait(1.1f); // the reveal
    scene.StartLevel(1);

    for (int star = 1; star <= 5; ++star) {
        ASSERT_FALSE(scene.DialogOpen()) << "before star " << star;
        AnswerStory(scene);
        ASSERT_EQ(scene.Pref("Menu14_1_1_Unlock_Count"), star);
    }
    ASSERT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.DialogMessage(), "次の練習ができるようになりました。");
    EXPECT_EQ(scene.Pref("Menu14_1_1_Unlock"), 1);
    EXPECT_EQ(scene.Pref("Menu14_1_Unlock"), 1);
    EXPECT_EQ(scene.Pref("Menu14_1_2_Unlock"), -1);

    ASSERT_TRUE(scene.app().Tap("CloseButton"));
    scene.app().Wait(0.6f);
    scene.ReturnToMenu();
    EXPECT_TRUE(scene.StoryMode(1).m_strReibun.empty()) << "the return cleans the modes up";
    ASSERT_TRUE(scene.app().Tap("ModoruButton"));
    scene.app().Wait(0.2f + 1.2f + 0.05f); // the press, the cover, at most a frame or two
    EXPECT_EQ(scene.runtime().ActiveSceneName(), "MainMenuScene");
}

TEST(Menu14_1Scene, TheLastLevelIsClearedWithTheAdaptiveKeypad) {
    EquationScene scene(143);
    scene.OpenAllLevels(3);
    scene.SetPref(scene.StarKey(3), 3);
    scene.Enter();
    scene.StartLevel(3);
    for (int star = 4; star <= 5; ++star) {
        AnswerStory(scene);
        ASSERT_EQ(scene.Pref(scene.StarKey(3)), star);
    }
    ASSERT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.DialogMessage(), "すべてクリアーしました。");
    EXPECT_EQ(scene.Pref("Menu14_1_3_Unlock"), 1);
    EXPECT_FALSE(scene.SceneLock());
}

TEST(Menu14_1Scene, TheSceneFileFitsTheModes) {
    testsupport::ExpectSceneValid("Menu14_1ContentsScene");
    EquationScene scene(1);
    scene.Enter();
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        eng::GameObject& panel = scene.Panel(level);
        const std::string mode = "CMenu14_1ContentsScene" + std::string(contentstest::ModeObjectOfLevel(level));
        EXPECT_EQ(panel.GetComponent<sansu::CAnswerMode>()->TypeName(), mode);
        for (const char* name : {"KakuninnButton", "PluseButton", "MinuseButton", "LeftText", "RightText", "AnswerText"}) {
            eng::GameObject* button = panel.FindInSubtree(name);
            ASSERT_NE(button, nullptr) << name;
            ASSERT_NE(button->GetComponent<sansu::CModeButtonBase>(), nullptr) << name;
            EXPECT_EQ(button->GetComponent<sansu::CModeButtonBase>()->TypeName(), mode + "Button") << name;
        }
        EXPECT_EQ(panel.FindInSubtree("PluseButton")->Child(0)->GetComponent<eng::Text>()->text(), "＋");
        EXPECT_EQ(panel.FindInSubtree("MinuseButton")->Child(0)->GetComponent<eng::Text>()->text(), "－");
        EXPECT_EQ(panel.Child(4)->name(), panel.GetComponent<sansu::CAnswerMode>()->NextButtonName());
        EXPECT_EQ(panel.ResolvePath("#3/#0/#1")->childCount(), level == 1 ? 10 : 20);
        EXPECT_EQ(panel.ResolvePath("#3/#1/#1")->childCount(), 10);
        EXPECT_EQ(panel.ResolvePath("#3/#2/#1")->childCount(), 20);
        for (int key = 0; key < 10; ++key) EXPECT_EQ(panel.Child(2)->Child(key)->name(), std::to_string(key));
    }
}

class Menu16Scene : public ::testing::TestWithParam<int> {};

TEST_P(Menu16Scene, TheFirstAndTheLastLevelAreClearedByTypingTheResult) {
    const int content = GetParam();
    TensScene scene(content, 160 + content);
    scene.Enter();
    scene.StartLevel(1);
    for (int star = 1; star <= 5; ++star) {
        ASSERT_FALSE(scene.DialogOpen());
        scene.Type(scene.ScreenAnswer());
        scene.PressCheck();
        scene.app().Wait(1.4f);
        ASSERT_EQ(scene.Pref(scene.StarKey(1)), star);
    }
    ASSERT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.Pref(sansu::LevelClearedKey(16, content, 1)), 1);
    EXPECT_EQ(scene.Pref(sansu::ContentClearedKey(16, content)), 1);
    ASSERT_TRUE(scene.app().Tap("CloseButton"));
    scene.app().Wait(0.6f);
    scene.ReturnToMenu();

    // Level 3 (level 2 marked cleared), typed with the three-digit entry.
    scene.SetPref(sansu::LevelClearedKey(16, content, 2), 1);
    scene.SetPref(scene.StarKey(3), 4);
    scene.app().Wait(0.1f);
    scene.StartLevel(3);
    EXPECT_EQ(scene.Object("ModeNameText").GetComponent<eng::Text>()->text(), content == 1 ? "むずかしい1" : "むずかしい");
    scene.Type(scene.ScreenAnswer());
    scene.PressCheck();
    scene.app().Wait(0.5f);
    EXPECT_EQ(scene.Pref(scene.StarKey(3)), 5);
    ASSERT_TRUE(scene.DialogOpen());
    eng::GameObject* message = scene.Object("CongratulationDialog").FindInSubtree("Message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetComponent<eng::Text>()->text(), "すべてクリアーしました。");
    EXPECT_EQ(scene.Pref(sansu::LevelClearedKey(16, content, 3)), 1);
}

INSTANTIATE_TEST_SUITE_P(Menu16, Menu16Scene, ::testing::Values(1, 2),
                         [](const auto& info) { return "Menu16_" + std::to_string(info.param); });

} // namespace
