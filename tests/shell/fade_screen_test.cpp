/*
 * Checks the panel that covers the screen around a scene change. FadeOutScreen starts with the
 * panel covering and moves it aside; FadeInAndMoveNextScene brings it back from the side, then
 * shows the title and runs the callback. Instance() supplies the panel and needs a "TopBarCanvase"
 * in the loaded scene, so each test loads a scene first. Time passes only through Wait and Frame,
 * which lets the tests pin the very frame in which a callback runs.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/fade_screen_manager.h"
#include "tests/shell/shell_fixture.h"

namespace {

using sansu::CFadeScreenManager;

class FadeScreenTest : public ::testing::Test {
protected:
    // "Covered" has both the top bar and the level menu; each of the other two lacks what its name
    // says, and "NoTopBar" has no level menu either.
    FadeScreenTest() : app(shelltest::OptionsFor(assets)) {
        assets.WriteScene("Covered", shelltest::SceneWith(R"({"template": "Prefabs/TopBarCanvase"},
            {"name": "LevelSelectMenu", "components": [{"type": "CanvasGroup"}]})"));
        assets.WriteScene("NoTopBar", shelltest::SceneWith(""));
        assets.WriteScene("NoLevelMenu", shelltest::SceneWith(R"({"template": "Prefabs/TopBarCanvase"})"));
    }
    // A failed ASSERT leaves only this helper, not the test that called it; the test goes on with
    // whatever scene is active.
    void Load(const char* scene) {
        ASSERT_TRUE(app.LoadScene(scene));
        app.Frame();
    }
    // Dereferences without a check, so it is for scenes with a top bar only; without one
    // Instance() returns null.
    CFadeScreenManager& Panel() { return *CFadeScreenManager::Instance(); }
    eng::Transform& PanelTransform() { return Panel().transform(); }
    float PanelAlpha() { return Panel().gameObject().GetComponent<eng::CanvasGroup>()->alpha(); }
    eng::Text& Title() { return *Panel().gameObject().Child(0)->GetComponent<eng::Text>(); }
    // The width of the layer in its own units, not in window pixels. It is read afresh on each
    // call, so after a resize it gives the new width.
    float ScreenWidth() { return app.runtime().Find("TopBarCanvase")->transform().size().x; }

    // The assets come first because the app is built from them and must be destroyed before them.
    shelltest::ShellAssets assets;
    eng::HeadlessApp app;
};

TEST_F(FadeScreenTest, InstanceMakesOnePanelUnderTheTopBar) {
    Load("Covered");
    CFadeScreenManager* panel = CFadeScreenManager::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject().name(), "FadeScreenManager");
    EXPECT_EQ(panel->gameObject().parent(), app.runtime().Find("TopBarCanvase"));
    EXPECT_FALSE(panel->gameObject().IsPersistent());
    EXPECT_EQ(CFadeScreenManager::Instance(), panel);
    // A scene load destroys it; the next scene gets its own.
    Load("NoLevelMenu");
    CFadeScreenManager* next = CFadeScreenManager::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, panel);
}

// The waits add up to one second: 0.3, then 0.7 less one frame, then that frame. The callback must
// be absent just before the end and present on the last frame; the further two seconds show that
// it does not repeat.
TEST_F(FadeScreenTest, RevealCallsBackOnceAfterOneSecond) {
    Load("Covered");
    int calls = 0;
    Panel().FadeOutScreen(sansu::kCoverColor, [&] { ++calls; }, "たしざん１", 66, true);
    // Covered at once, with the title shown.
    EXPECT_EQ(PanelTransform().position(), (eng::Vec3{0, 0, -11}));
    EXPECT_FLOAT_EQ(PanelTransform().size().x, ScreenWidth() * 1.2f);
    EXPECT_EQ(Title().text(), "たしざん１");
    EXPECT_EQ(Title().fontSize(), 66);
    EXPECT_EQ(Title().color(), eng::Color::White());
    EXPECT_EQ(Panel().gameObject().GetComponent<eng::Image>()->color(), sansu::kCoverColor);
    app.Wait(0.3f);
    EXPECT_FLOAT_EQ(PanelTransform().position().x, 0.0f); // still waiting
    app.Wait(0.7f - shelltest::kFrame);
    EXPECT_EQ(calls, 0);
    app.Frame();
    EXPECT_EQ(calls, 1);
    // A centred panel 1.2 widths wide, moved by -1.2 widths, reaches from -1.8 to -0.6, clear of
    // the left edge of the layer at -0.5.
    EXPECT_NEAR(PanelTransform().position().x, -1.2f * ScreenWidth(), 1e-3f);
    EXPECT_NEAR(PanelAlpha(), 0.0f, 1e-5f);
    app.Wait(2.0f);
    EXPECT_EQ(calls, 1);
}

// The reveal runs first and is given 1.5 s, more than its one second, so that the panel rests on
// the left. The cover then takes 0.1 + 0.6 + 0.25 + 0.25 = 1.2 s: the panel is in place at 0.7 s
// with the title still invisible, and the title is partly visible at 0.95 s and opaque at 1.2 s.
TEST_F(FadeScreenTest, CoverCallsBackOnceAfterOnePointTwoSeconds) {
    Load("Covered");
    Panel().FadeOutScreen(sansu::kCoverColor, nullptr, "はじめ", 66, true);
    app.Wait(1.5f);
    int calls = 0;
    Panel().FadeInAndMoveNextScene(sansu::kCoverColor, [&] { ++calls; }, "おわり", 60, true);
    // Comes back from the left with an invisible title.
    EXPECT_NEAR(PanelTransform().position().x, -1.2f * ScreenWidth(), 1e-3f);
    EXPECT_FLOAT_EQ(Title().color().a, 0.0f);
    EXPECT_EQ(Title().fontSize(), 60);
    app.Wait(0.1f);
    EXPECT_NEAR(PanelAlpha(), 1.0f, 1e-5f);
    app.Wait(0.6f);
    EXPECT_NEAR(PanelTransform().position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(Title().color().a, 0.0f, 1e-5f);
    app.Wait(0.25f);
    EXPECT_GT(Title().color().a, 0.2f);
    EXPECT_LT(Title().color().a, 0.95f);
    app.Wait(0.25f - shelltest::kFrame);
    EXPECT_EQ(calls, 0);
    app.Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(Title().color().a, 1.0f);
    app.Wait(1.0f);
    EXPECT_EQ(calls, 1);
}

// With false the panel leaves to the right and returns from there. At 0.35 s it must be on its
// way; the loose bounds do not tie the test to one easing curve.
TEST_F(FadeScreenTest, DirectionFlagsChooseTheSide) {
    Load("Covered");
    Panel().FadeOutScreen(sansu::kCoverColor, nullptr, "", 66, false);
    app.Wait(1.0f);
    EXPECT_NEAR(PanelTransform().position().x, 1.2f * ScreenWidth(), 1e-3f);
    Panel().FadeInAndMoveNextScene(sansu::kCoverColor, nullptr, "", 66, false);
    EXPECT_NEAR(PanelTransform().position().x, 1.2f * ScreenWidth(), 1e-3f);
    app.Wait(0.35f);
    const float midway = PanelTransform().position().x;
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.2f * ScreenWidth());
}

// The reveal leaves the menu open to taps; the cover closes it at the call itself, before any
// frame has run.
TEST_F(FadeScreenTest, CoveringLocksTheLevelMenu) {
    Load("Covered");
    auto* group = app.runtime().Find("LevelSelectMenu")->GetComponent<eng::CanvasGroup>();
    Panel().FadeOutScreen(sansu::kCoverColor, nullptr, "", 66, true);
    EXPECT_TRUE(group->blocksRaycasts());
    Panel().FadeInAndMoveNextScene(sansu::kCoverColor, nullptr, "", 66, true);
    EXPECT_FALSE(group->blocksRaycasts());
}

// The level menu is optional: without one to lock, the cover still arrives and calls back after
// the same 1.2 s.
TEST_F(FadeScreenTest, SceneWithoutLevelMenuIsCoveredTheSameWay) {
    Load("NoLevelMenu");
    int calls = 0;
    Panel().FadeInAndMoveNextScene(sansu::kCoverColor, [&] { ++calls; }, "", 66, true);
    app.Wait(1.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(PanelTransform().position().x, 0.0f, 1e-3f);
}

TEST_F(FadeScreenTest, CoveredPanelTakesTheTaps) {
    assets.WriteScene("Buttons", shelltest::SceneWith(R"({"template": "Prefabs/TopBarCanvase"})"));
    Load("Buttons");
    auto& canvas = *app.runtime().Find("Canvas");
    auto& button = app.runtime().CreateObject("Under", &canvas);
    button.AddComponent<eng::Image>();
    Panel().FadeOutScreen(sansu::kCoverColor, nullptr, "", 66, true);
    // The panel covers from the call on, so the tap does not reach the object below. After the one
    // second of the reveal it has moved aside and the same tap lands.
    EXPECT_FALSE(app.Tap("Under"));
    app.Wait(1.0f);
    EXPECT_TRUE(app.Tap("Under"));
}

TEST_F(FadeScreenTest, MissingTopBarGivesNothingAndLogs) {
    Load("NoTopBar");
    EXPECT_EQ(CFadeScreenManager::Instance(), nullptr);
    EXPECT_TRUE(app.LogContains("no object 'TopBarCanvase'"));
}

// The name tells the two apart: a panel made by Instance() is called "FadeScreenManager", so
// "ScenePanel" shows that the one in the scene was used. Its title and callback must work although
// Instance() did not create it.
TEST_F(FadeScreenTest, PanelFoundInTheSceneBindsOnFirstUse) {
    assets.WriteScene("OwnPanel", shelltest::SceneWith(R"({"template": "Prefabs/TopBarCanvase",
        "children": [{"template": "Prefabs/FadeScreenPrefabs", "name": "ScenePanel"}]})"));
    Load("OwnPanel");
    CFadeScreenManager* panel = CFadeScreenManager::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject().name(), "ScenePanel");
    int calls = 0;
    panel->FadeOutScreen(sansu::kCoverColor, [&] { ++calls; }, "みつけた", 66, true);
    EXPECT_EQ(Title().text(), "みつけた");
    app.Wait(1.0f);
    EXPECT_EQ(calls, 1);
}

// A window resized while the cover rests: covering, it still covers the whole layer;
// moved aside, it stays clear of it.
TEST_F(FadeScreenTest, ResizedWindowKeepsTheCoverCoveringOrClear) {
    Load("Covered");
    Panel().FadeInAndMoveNextScene(sansu::kCoverColor, nullptr, "", 66, true);
    app.Wait(2.0f);
    // The cover must be at rest in the centre before the resize, otherwise the checks below would
    // measure a panel still moving.
    ASSERT_FLOAT_EQ(PanelTransform().position().x, 0);
    app.runtime().screen().SetSizePixels({1334, 750});
    app.Frame();
    EXPECT_FLOAT_EQ(PanelTransform().size().x, ScreenWidth() * 1.2f);
    // The height is in layer units, which is why 1334 appears although the window is now 750
    // pixels high.
    EXPECT_FLOAT_EQ(PanelTransform().size().y, 1334 * 1.2f);
    EXPECT_FLOAT_EQ(PanelTransform().position().x, 0);

    Panel().FadeOutScreen(sansu::kCoverColor, nullptr, "", 66, true);
    app.Wait(2.0f);
    app.runtime().screen().SetSizePixels({2668, 750}); // twice as wide again
    app.Frame();
    // The offset has to grow with the layer. Say it goes from 1000 to 2000 wide: a panel now 2400
    // wide but left at -1200 would reach from -2400 to 0 and hide the left half; at -2400 it ends
    // at -1200, beyond the edge at -1000.
    EXPECT_FLOAT_EQ(PanelTransform().position().x, -ScreenWidth() * 1.2f);
}

} // namespace
