// The real scenes at the window shapes a child may meet (phones, a tablet, a landscape
// desktop window, the narrowest window and the smallest one): everything that takes
// presses lies inside the screen and takes a tap at its centre, texts are on screen, and a
// resize in the middle of a scene keeps it so.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/headless/headless_app.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/canvas.h"
#include "shell/congratulation_dialog_manager.h"
#include "support/game_app.h"
#include "support/screen_layout_check.h"

namespace {

struct Shape {
    const char* name;
    eng::Vec2 pixels;
};

const Shape kShapes[] = {
    {"reference", {750, 1334}}, {"phone", {616, 1334}},    {"tall phone", {1080, 2400}}, {"tablet", {1536, 2048}},
    {"landscape", {1334, 750}}, {"narrow", {400, 1400}},   {"smallest window", {360, 600}},
};

using Prefs = std::map<std::string, int>;

std::unique_ptr<eng::HeadlessApp> Open(const std::string& scene, eng::Vec2 screen, const Prefs& prefs = {}) {
    eng::HeadlessOptions options;
    auto store = eng::PrefStore::InMemory();
    for (const auto& [key, value] : prefs) store->SetInt(key, value);
    options.prefs = std::move(store);
    options.screenPixels = screen;
    auto app = std::make_unique<eng::HeadlessApp>(testsupport::GameOptions(std::move(options)));
    if (!app->LoadScene(scene)) ADD_FAILURE() << "cannot load " << scene;
    app->Frame();
    return app;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += "\n  " + line;
    return all;
}

// Checks the screen as it is and that each of `expected` is among what can be pressed.
void ExpectUsable(eng::HeadlessApp& app, std::initializer_list<const char*> expected) {
    const testsupport::ScreenLayoutReport report = testsupport::CheckScreenLayout(app.runtime());
    EXPECT_TRUE(report.problems.empty()) << Lines(report.problems);
    for (const char* name : expected)
        EXPECT_TRUE(testsupport::HasPressable(report, name)) << name << " is not pressable; pressable:"
                                                             << Lines(report.pressable);
}

class ScreenShapes : public ::testing::TestWithParam<Shape> {};

TEST_P(ScreenShapes, StartSceneAndItsModeQuestion) {
    auto app = Open("StartScene", GetParam().pixels);
    app->Wait(1.0f);
    ExpectUsable(*app, {"StartButton", "Setting_icon"});
    app->Tap("StartButton");
    app->Wait(0.8f);
    ExpectUsable(*app, {"YesButton", "NoButton"});
}

TEST_P(ScreenShapes, MainMenuPagesAndQuitQuestion) {
    auto app = Open("MainMenuScene", GetParam().pixels, {{"PlayModeNumber", 1}});
    app->Wait(2.0f);
    ExpectUsable(*app, {"Next_Button", "Menu_1_StartButton", "Menu_2_StartButton", "Menu_1_ResetIcon", "1", "8"});
    app->Back();
    app->Wait(0.8f);
    ExpectUsable(*app, {"YesButton", "NoButton"});
}

TEST_P(ScreenShapes, MainMenuOnTheLastPage) {
    auto app = Open("MainMenuScene", GetParam().pixels, {{"PlayModeNumber", 0}, {"SelectMainMenuNumber", 16}});
    app->Wait(2.5f);
    ExpectUsable(*app, {"Prev_Button", "Menu_15_StartButton", "Menu_16_StartButton"});
}

// Whether any part of `object` (in the layer of its root canvas) is on the screen.
bool OnScreen(eng::HeadlessApp& app, const eng::GameObject& object) {
    const eng::GameObject* root = &object;
    while (root->parent()) root = root->parent();
    const float match = root->GetComponent<eng::Canvas>()->Match();
    const eng::Transform& t = object.transform();
    eng::Screen& screen = app.runtime().screen();
    const eng::Vec2 lo = screen.CanvasToPixel(t.LocalToWorld().Apply(t.RectMin()), match);
    const eng::Vec2 hi = screen.CanvasToPixel(t.LocalToWorld().Apply(t.RectMax()), match);
    const eng::Vec2 size = screen.SizePixels();
    return std::max(lo.x, hi.x) > 0 && std::min(lo.x, hi.x) < size.x && std::max(lo.y, hi.y) > 0 &&
           std::min(lo.y, hi.y) < size.y;
}

// Tiles fly in from beyond the screen's edge and slide in from beyond its side.
TEST_P(ScreenShapes, MainMenuTilesArriveFromOffScreen) {
    auto app = Open("MainMenuScene", GetParam().pixels, {{"PlayModeNumber", 0}});
    EXPECT_FALSE(OnScreen(*app, *app->runtime().Find("Menu1")));
    EXPECT_FALSE(OnScreen(*app, *app->runtime().Find("Menu2")));
    app->Wait(2.0f);
    EXPECT_TRUE(OnScreen(*app, *app->runtime().Find("Menu1")));
    app->Tap("Next_Button");
    // The slide begins when the press animation ends: page 2 is shown, its tiles aside.
    const eng::GameObject* page2 = app->runtime().Find("Page2");
    for (int frame = 0; frame < 60 && !page2->transform().VisibleByScale(); ++frame) app->Frame();
    ASSERT_TRUE(page2->transform().VisibleByScale());
    EXPECT_FALSE(OnScreen(*app, *app->runtime().Find("Menu3")));
    app->Wait(1.0f);
    EXPECT_TRUE(OnScreen(*app, *app->runtime().Find("Menu3")));
    EXPECT_FALSE(OnScreen(*app, *app->runtime().Find("Menu1")) &&
                 app->runtime().Find("Page1")->transform().VisibleByScale());
}

TEST_P(ScreenShapes, SubMenuWithFourItems) {
    auto app = Open("SubMenuScene", GetParam().pixels, {{"SelectMainMenuNumber", 1}});
    app->Wait(3.0f);
    ExpectUsable(*app, {"ModoruButton", "Menu1_Button", "Menu4_Button", "1PlayButton"});
}

// The level-select menu, a level, and the congratulation dialog over it.
void WalkExerciseScene(const std::string& scene, eng::Vec2 screen, bool hasPen = true) {
    SCOPED_TRACE(scene);
    auto app = Open(scene, screen);
    app->Wait(1.5f);
    ExpectUsable(*app, {"StartButton", "NextButton", "ModoruButton"});
    app->Tap("StartButton");
    app->Wait(1.5f);
    if (hasPen)
        ExpectUsable(*app, {"ModeModoruButton", "FreeDrawButton"});
    else
        ExpectUsable(*app, {"ModeModoruButton"});
    auto* dialog = sansu::CCongratulationDialogManager::Instance();
    ASSERT_NE(dialog, nullptr);
    dialog->ShowDialog("すべてクリアーしました。");
    app->Wait(1.5f);
    ExpectUsable(*app, {"CloseButton"});
}

TEST_P(ScreenShapes, ExerciseScenesOfEachFrameVariant) {
    const eng::Vec2 screen = GetParam().pixels;
    WalkExerciseScene("Menu5_1ContentsScene", screen);  // three levels
    WalkExerciseScene("Menu15_2ContentsScene", screen); // four levels
    WalkExerciseScene("Menu4_3ContentsScene", screen);  // two levels
    WalkExerciseScene("Menu9_2ContentsScene", screen);  // the clock
    WalkExerciseScene("Menu3_1ContentsScene", screen);  // a single content
    WalkExerciseScene("Menu1_2ContentsScene", screen, false); // ten levels, no scratch pad
}

TEST_P(ScreenShapes, ExplanationScene) {
    auto app = Open("Menu4_1ContentsScene", GetParam().pixels);
    app->Wait(2.0f);
    ExpectUsable(*app, {"ModeModoruButton", "FreeDrawButton"});
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapes, ::testing::ValuesIn(kShapes), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
});

// The screen changes while a level is played, and back.
TEST(ScreenResize, InTheMiddleOfALevel) {
    auto app = Open("Menu5_1ContentsScene", {750, 1334});
    app->Wait(1.5f);
    app->Tap("StartButton");
    app->Wait(0.4f); // the level's entry is still moving
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        app->runtime().screen().SetSizePixels(shape.pixels);
        app->Wait(1.0f);
        ExpectUsable(*app, {"ModeModoruButton", "FreeDrawButton"});
    }
}

// The top bar's title is read at the top of every shape, also after the window became
// narrow (taller than twice its width) and wide again during the entry.
TEST(ScreenResize, MainMenuBarsFollowTheWindow) {
    auto app = Open("MainMenuScene", {750, 1334}, {{"PlayModeNumber", 0}});
    app->Wait(0.2f);
    const eng::Vec2 steps[] = {{400, 1400}, {750, 1334}, {616, 1334}, {1334, 750}, {400, 1400}, {750, 1334}};
    for (const eng::Vec2 step : steps) {
        SCOPED_TRACE(std::to_string(step.x) + " x " + std::to_string(step.y));
        app->runtime().screen().SetSizePixels(step);
        app->Wait(0.8f);
        ExpectUsable(*app, {"Next_Button", "8", "Menu_1_StartButton"});
        // It rests 71 units below the top edge, 66 on screens more than twice as tall as wide.
        const eng::GameObject* topBar = app->runtime().Find("TopBar");
        EXPECT_NEAR(topBar->transform().localPosition().y, step.y / step.x > 2.0f ? 667 - 66 : 667 - 71, 0.01f);
        const eng::GameObject* title = topBar->ChildOrNull(1);
        ASSERT_NE(title, nullptr);
        const float titleY = app->ToPixel(app->CentreOf(*title)).y;
        EXPECT_GT(titleY, 0.0f);
        EXPECT_LT(titleY, step.y * 0.12f) << "the title is not in the top bar at the top";
        const eng::GameObject* label = app->runtime().Find("8");
        ASSERT_NE(label, nullptr);
        EXPECT_GT(app->ToPixel(app->CentreOf(*label)).y, step.y * 0.88f) << "the page numbers are not on the bottom bar";
        // The arrows stand just above the bar, beside the lower tile.
        const eng::GameObject* next = app->runtime().Find("Next_Button");
        ASSERT_NE(next, nullptr);
        EXPECT_GT(app->ToPixel(app->CentreOf(*next)).y, step.y * 0.8f) << "the page arrow is not above the bottom bar";
    }
}

} // namespace
