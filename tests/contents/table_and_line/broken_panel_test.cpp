// The modes of 15_2 and 15_3 on mode panels that lack every part they reach: each missing
// part is logged and the level still starts, asks, checks and hints without a crash.
#include <gtest/gtest.h>

#include <string>

#include "contents/common/answer_mode.h"
#include "engine/core/game_object.h"
#include "engine/headless/headless_app.h"
#include "frame/event_script.h"
#include "support/fixture_assets.h"
#include "support/game_app.h"

namespace {

// Each run writes a fixture scene whose four mode panels get nothing but their mode component on
// top of the shared templates, then drives the Easy level from its start button back to the menu.
// The parameter, "15_2" or "15_3", picks the scene name and, through it, the classes under test.
// Between the two taps the test calls the mode's steps directly, so they run whether or not a
// panel has buttons for them.
class TableAndLineBrokenPanel : public ::testing::TestWithParam<const char*> {};

TEST_P(TableAndLineBrokenPanel, MissingPartsAreLoggedAndNothingBreaks) {
    const std::string content = GetParam();
    const std::string scene = "Menu" + content + "ContentsScene";
    // Declared before the app so that it is destroyed after it; the app reads its scene from this
    // object's directory.
    testsupport::FixtureAssets assets;
    std::string panels;
    for (const std::string name : {"Easy", "Nomal", "Difficult", "Difficult1"}) {
        panels += (panels.empty() ? "" : ",") + std::string(R"({"template": "Prefabs/FrameModePanel", "name": ")") +
                  name + R"(Mode", "scale": 0, "components": [{"type": "C{scene})" + name + R"(Mode"}]})";
    }
    assets.WriteScene(scene, R"({"objects": [{"template": "Prefabs/FrameFourLevel"},
        {"template": "Prefabs/FrameModeCanvas", "children": [)" + panels + "]}]}");
    eng::HeadlessOptions options;
    options.assetsDir = assets.Dir();
    eng::HeadlessApp app(testsupport::GameOptions(std::move(options)));
    ASSERT_TRUE(app.LoadScene(scene));
    app.Wait(1.1f);
    ASSERT_TRUE(app.Tap("StartButton"));
    app.Wait(0.8f);
    auto* mode = app.runtime().Find("EasyMode")->GetComponent<sansu::CAnswerMode>();
    ASSERT_NE(mode, nullptr);
    EXPECT_TRUE(mode->IsRunning());
    EXPECT_TRUE(app.LogContains("'EasyMode' has no child #"));
    for (int i = 0; i < 4; ++i) mode->CheckStep();
    mode->ShowHint();
    mode->CheckStep();
    mode->SetQuestion();
    EXPECT_FALSE(mode->CheckAnswer());
    // The second argument is the default, so -1 means that none of the checks above wrote a star
    // count.
    EXPECT_EQ(app.prefs().GetInt("Menu" + content + "_1_Unlock_Count", -1), -1);
    // The frame still takes the child back to the level menu.
    ASSERT_TRUE(app.Tap("ModeModoruButton"));
    app.Wait(0.7f);
    auto* frame = app.runtime().Find("EventScript")->GetComponent<sansu::CEventScript>();
    EXPECT_EQ(frame->m_nScreenModeNumber, 1);
    EXPECT_FALSE(frame->m_bIsAnimation);
}

// Erasing the one character at index 2 turns "15_2" into "Menu152", which keeps the underscore out
// of the test name. It relies on two digits before the underscore.
INSTANTIATE_TEST_SUITE_P(Scenes, TableAndLineBrokenPanel, ::testing::Values("15_2", "15_3"),
                         [](const auto& info) { return "Menu" + std::string(info.param).replace(2, 1, ""); });

} // namespace
