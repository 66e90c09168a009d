// The three scenes of the size comparisons: their scene data, every level played to its
// end by reading the figures off the screen, and the last level of 13_1 cleared whichever
// of its four figures holds the answer.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "contents/common/mode_button.h"
#include "contents/common/number_text.h"
#include "contents/size_compare/size_compare_fixture.h"
#include "support/scene_validation.h"

namespace {

using contentstest::Hidden;
using sizetest::SizeScene;

// Plays and inspects the three size-comparison scenes headless. One suite loads each scene and
// checks its panels without starting a level; the next plays all levels in order, each answer read
// off the figures on the screen. The last starts one star short of the end of 13_1 and finishes on
// each of its four bars in turn. Two kinds of level run through all this: those where a figure is
// tapped, and level 3 of 13_2 and 13_3, where the difference is typed. The star counts and cleared
// flags in the preferences show the progress.
bool IsChoiceLevel(int content, int level) { return content == 1 || level < 3; }

// --- scene data ------------------------------------------------------------------------------

class SizeCompareSceneData : public ::testing::TestWithParam<int> {};

TEST_P(SizeCompareSceneData, PanelsCarryTheirModesButtonsAndFigures) {
    const int content = GetParam();
    testsupport::ExpectSceneValid(sizetest::SceneOf(content));
    SizeScene scene(content);
    ASSERT_TRUE(scene.app().LoadScene(sizetest::SceneOf(content)));
    const std::string prefix = "CMenu13_" + std::to_string(content) + "ContentsScene";
    for (int level = 1; level <= 3; ++level) {
        const std::string modeName = contentstest::ModeObjectOfLevel(level);
        SCOPED_TRACE(modeName);
        eng::GameObject& panel = scene.Panel(level);
        EXPECT_EQ(panel.SiblingIndex(), level - 1);
        auto* mode = panel.GetComponent<sansu::CAnswerMode>();
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->TypeName(), prefix + modeName);

        // Collects the names of the mode buttons in the whole panel, however deep they sit. The
        // set makes the order of the walk irrelevant, and comparing it for equality below also
        // catches a button that should not be there.
        std::set<std::string> actions;
        std::vector<eng::GameObject*> pending{&panel};
        while (!pending.empty()) {
            eng::GameObject* object = pending.back();
            pending.pop_back();
            for (const auto& child : object->Children()) pending.push_back(child.get());
            auto* button = object->GetComponent<sansu::CModeButtonBase>();
            if (!button) continue;
            EXPECT_EQ(button->TypeName(), prefix + modeName + "Button") << object->name();
            actions.insert(object->name());
        }
        if (IsChoiceLevel(content, level)) {
            // Only the last level of 13_1 compares four figures, so five names are expected there
            // and three in the other choice levels: the choices plus the next button.
            const int choices = content == 1 && level == 3 ? 4 : 2;
            std::set<std::string> expected{mode->NextButtonName()};
            for (int i = 0; i < choices; ++i) {
                EXPECT_EQ(panel.Child(2)->Child(i)->name(), sansu::kChoiceNames[i]);
                expected.insert(std::string(sansu::kChoiceNames[i]));
            }
            EXPECT_EQ(actions, expected) << "the choices and the next button, nothing else";
            EXPECT_EQ(panel.Child(3)->name(), mode->NextButtonName());
            EXPECT_NE(panel.Child(4)->GetComponent<eng::Image>(), nullptr) << "the result image";
        } else {
            // Twelve names in all: these two and the ten keys. There is no zero key, because the
            // two figures of a typed question are never equal.
            std::set<std::string> expected{"KakuninnButton", "DifficultNextButton"};
            for (int key = 1; key <= 10; ++key) {
                expected.insert(std::to_string(key));
                eng::GameObject* object = panel.ResolvePath("#2/#2")->FindChild(std::to_string(key));
                ASSERT_NE(object, nullptr) << "key " << key;
                EXPECT_EQ(object->Child(0)->GetComponent<eng::Text>()->text(), std::to_string(key));
            }
            EXPECT_EQ(actions, expected) << "keys 1 to 10, the check and the next button";
            EXPECT_EQ(panel.Child(3)->name(), "DifficultNextButton");
            EXPECT_TRUE(Hidden(*panel.ResolvePath("#2/#2"))) << "the keypad pops in with the first question";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SizeCompare, SizeCompareSceneData, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Menu13_" + std::to_string(info.param); });

// --- played to the end -------------------------------------------------------------------------

// One right answer read off the screen; waits until the star has landed and, in the
// choice levels, moves on with the next button (unless the level was just cleared).
void AnswerRight(SizeScene& scene, int level) {
    if (IsChoiceLevel(scene.content(), level)) {
        // The choice buttons stand in the same order as the sizes FigureSizes returns, so the
        // index of the largest figure is also the index of the button to tap.
        scene.Press(scene.ChoiceButton(scene.LargestFigure(level)));
        scene.app().Wait(1.4f);
        // After the fifth star the dialog is open and the next button is left alone;
        // PlayLevelToItsEnd expects to find that dialog.
        if (!scene.DialogOpen()) scene.PressAndSettle(scene.Next());
        return;
    }
    // One key is the whole entry, so the difference on the screen has to lie between 1 and 10. A
    // right check brings up the next question by itself, which is why no next button follows here.
    scene.Press(scene.TypedKey(scene.ScreenDifference()));
    scene.Press(scene.Check());
    scene.app().Wait(1.4f);
}

// Expects a level that has been started and has no stars yet. A failed ASSERT leaves only this
// helper, not the test that called it.
void PlayLevelToItsEnd(SizeScene& scene, int level) {
    const int content = scene.content();
    const std::string starKey = sansu::StarCountKey(13, content, level);
    for (int star = 1; star <= 5; ++star) {
        // The dialog may come with the fifth star only; an earlier one would end the level too
        // soon.
        ASSERT_FALSE(scene.DialogOpen()) << "before star " << star;
        AnswerRight(scene, level);
        // Read after every answer, so an answer that earns nothing or counts twice fails at its
        // own star and not only at the end.
        ASSERT_EQ(scene.Pref(starKey), star);
    }
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.DialogMessage(), level == 3 ? "すべてクリアーしました。" : "次の練習ができるようになりました。");
    EXPECT_EQ(scene.Pref(sansu::LevelClearedKey(13, content, level)), 1);
}

class SizeCompareScene : public ::testing::TestWithParam<int> {};

TEST_P(SizeCompareScene, EveryLevelIsPlayedToItsEndFromTheLevelMenu) {
    const int content = GetParam();
    SizeScene scene(content, 130 + static_cast<uint64_t>(content));
    // Enter is used and not EnterAt, which would set the cleared flags beforehand. Levels 2 and 3
    // can thus be started only because the level before them was really played to its end.
    scene.Enter();
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        scene.StartLevel(level);
        PlayLevelToItsEnd(scene, level);
        if (level == 1) {
            EXPECT_EQ(scene.Pref("Menu13_" + std::to_string(content) + "_Unlock"), 1);
        }
        // The dialog has to be closed and the scene lock released before the way back to the level
        // menu is taken; the wait covers the closing.
        ASSERT_TRUE(scene.app().Tap("CloseButton"));
        scene.app().Wait(0.6f);
        EXPECT_FALSE(scene.DialogOpen());
        EXPECT_FALSE(scene.SceneLock());
        scene.ReturnToMenu();
    }
    // Leaving the scene from the level menu.
    ASSERT_TRUE(scene.app().Tap("ModoruButton"));
    scene.app().Wait(2.2f);
    EXPECT_EQ(scene.runtime().ActiveSceneName(), "SubMenuScene");
}

INSTANTIATE_TEST_SUITE_P(SizeCompare, SizeCompareScene, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Menu13_" + std::to_string(info.param); });

class Menu13_1LastStar : public ::testing::TestWithParam<int> {};

TEST_P(Menu13_1LastStar, ClearsTheContentWhicheverFigureIsRight) {
    const int figure = GetParam();
    SizeScene scene(1, 77 + static_cast<uint64_t>(figure));
    // With four stars stored, a single right answer is the fifth and clears the level.
    scene.SetPref(sansu::StarCountKey(13, 1, 3), 4);
    scene.EnterAt(3);
    // Wrong taps earn nothing; they move on until the longest bar is the wanted one.
    for (int i = 0; i < 100 && scene.LargestFigure(3) != figure; ++i) {
        // The button after the largest is wrong for certain: 0 gives 1, and 3 wraps round to 0.
        // The four lengths come from separate ranges, so no two bars tie for the longest.
        scene.PressAndSettle(scene.ChoiceButton((scene.LargestFigure(3) + 1) % 4));
        scene.PressAndSettle(scene.Next());
    }
    // Tells a found question from a loop that ran out after 100 tries.
    ASSERT_EQ(scene.LargestFigure(3), figure);
    // Still four stars, so the fifth below can come only from the right tap and not from the wrong
    // ones before it.
    ASSERT_EQ(scene.Pref(sansu::StarCountKey(13, 1, 3)), 4);
    scene.Press(scene.ChoiceButton(figure));
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.DialogMessage(), "すべてクリアーしました。");
    EXPECT_EQ(scene.Pref(sansu::StarCountKey(13, 1, 3)), 5);
    EXPECT_EQ(scene.Pref(sansu::LevelClearedKey(13, 1, 3)), 1);
    scene.app().Wait(0.6f);
    EXPECT_FALSE(scene.SceneLock()) << "the back key can close the dialog";
}

INSTANTIATE_TEST_SUITE_P(SizeCompare, Menu13_1LastStar, ::testing::Values(0, 1, 2, 3),
                         [](const auto& info) { return std::string(sansu::kChoiceNames[info.param]); });

} // namespace
