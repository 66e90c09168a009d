// 14_1 levels 2 and 3: a number key pressed just before the back button relabels the keypad
// while the level menu slides down; that relabel does not free the scene, and the level
// started after the return shows its panel and takes keys.
#include <gtest/gtest.h>

#include <string>

#include "contents/equations_and_tens/equations_and_tens_fixture.h"

namespace {

using contentstest::Shown;
using equationstest::EquationScene;

constexpr double kFrame = eng::HeadlessApp::kFrame;

void WaitUntil(eng::HeadlessApp& app, double time) {
    while (app.Time() < time - 1e-6) app.Frame();
}

TEST(Menu14_1KeypadDuringTheReturn, TheRelabelDoesNotFreeTheSceneAndTheNextStartPlays) {
    struct Case {
        int level;
        int backAfterKeyFrames;  // the back button, frames after the key's press
        double startAfterBack;   // はじめる, seconds after the back press
    };
    // The key acts 0.2 s after its press and its relabel ends 0.2 s later, inside the
    // return (0.2 s to 0.6 s after the back press); はじめる comes after the relabel's end.
    const Case cases[] = {{2, 2, 0.40}, {2, 4, 0.36}, {2, 6, 0.32}, {3, 3, 0.38}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", back " + std::to_string(c.backAfterKeyFrames) +
                     " frames after the key");
        EquationScene scene(9);
        scene.OpenAllLevels(3);
        scene.Enter();
        scene.StartLevel(c.level);
        eng::HeadlessApp& app = scene.app();
        ASSERT_FALSE(scene.SceneLock());

        const double keyPress = app.Time() + kFrame;
        ASSERT_TRUE(scene.Tap(*scene.Keypad().Child(1)));
        WaitUntil(app, keyPress + c.backAfterKeyFrames * kFrame - kFrame);
        const double backPress = app.Time() + kFrame;
        ASSERT_TRUE(app.Tap("ModeModoruButton"));
        WaitUntil(app, backPress + c.startAfterBack - kFrame);
        ASSERT_TRUE(app.Time() > keyPress + 0.4) << "the relabel has ended";
        scene.MarkSounds();
        ASSERT_TRUE(app.Tap("StartButton"));
        EXPECT_TRUE(scene.SoundsSinceMark().empty()) << "はじめる is ignored while the menu slides down";
        EXPECT_TRUE(scene.SceneLock());
        WaitUntil(app, backPress + 0.6 + kFrame);
        EXPECT_FALSE(scene.SceneLock());
        EXPECT_EQ(scene.Object("EventScript").GetComponent<sansu::CExerciseEventScript>()->m_nScreenModeNumber, 1);

        scene.StartLevel(c.level);
        app.Wait(0.5f);
        EXPECT_TRUE(Shown(scene.Panel())) << "the level's panel is shown";
        EXPECT_FALSE(scene.SceneLock());
        auto& mode = scene.AdaptiveMode();
        scene.PressNumber(mode.m_nLeftNumber);
        EXPECT_EQ(scene.BoxText(0).text(), std::to_string(mode.m_nLeftNumber)) << "the level's keys answer";
    }
}

} // namespace
