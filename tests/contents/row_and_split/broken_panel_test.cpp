// The modes of 1_4 and 3_1 on mode panels that lack every part they reach: each missing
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

// Runs two different content scenes on generated mode panels whose parts are missing, to show that
// their modes tolerate this. The test writes a small scene with the real frame and three bare
// panels, loads it, starts the easy level by tapping, then calls the mode's steps directly. It
// ends by leaving through the frame, which proves that the mode left no animation flag set.
struct BrokenCase {
    const char* scene;
    const char* frame;
};

class BrokenPanel : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenPanel, MissingPartsAreLoggedAndNothingBreaks) {
    const BrokenCase c = GetParam();
    testsupport::FixtureAssets assets;
    const std::string panel = R"({"template": "Prefabs/FrameModePanel", "name": "NAMEMode", "scale": 0,
        "components": [{"type": "C{scene}NAMEMode"}]})";
    // Only NAME is filled in by this test; "{scene}" goes into the written scene text as it
    // stands.
    std::string panels;
    for (const char* name : {"Easy", "Nomal", "Difficult"}) {
        std::string one = panel;
        // Each pass searches from the start again and replaces one hit, in both the object name
        // and the type name. It ends because none of the three names contains "NAME".
        for (size_t at; (at = one.find("NAME")) != std::string::npos;) one.replace(at, 4, name);
        panels += (panels.empty() ? "" : ",") + one;
    }
    assets.WriteScene(c.scene, std::string(R"({"objects": [{"template": "Prefabs/)") + c.frame +
                                   R"("}, {"template": "Prefabs/FrameModeCanvas", "children": [)" + panels + "]}]}");
    eng::HeadlessOptions options;
    // The assets object is declared before the app and so destroyed after it, which keeps the
    // directory in place while the app runs.
    options.assetsDir = assets.Dir();
    eng::HeadlessApp app(testsupport::GameOptions(std::move(options)));
    ASSERT_TRUE(app.LoadScene(c.scene));
    app.Wait(1.1f);
    ASSERT_TRUE(app.Tap("StartButton"));
    app.Wait(0.8f);
    auto* mode = app.runtime().Find("EasyMode")->GetComponent<sansu::CAnswerMode>();
    ASSERT_NE(mode, nullptr);
    EXPECT_TRUE(mode->IsRunning());
    EXPECT_TRUE(app.LogContains("'EasyMode' has no child #"));
    // One check more than the three wrong ones that bring up the hint in the gap row tests, so the
    // state after the hint is run through too.
    for (int i = 0; i < 4; ++i) mode->CheckStep();
    mode->ShowHint();
    mode->CheckStep();
    mode->SetQuestion();
    EXPECT_FALSE(mode->CheckAnswer());
    // The first seven characters of the scene name are the content, for example "Menu1_4", giving
    // the key "Menu1_4_1_Unlock_Count". The default of -1 coming back means that no star was
    // saved.
    EXPECT_EQ(app.prefs().GetInt(std::string(c.scene).substr(0, 7) + "_1_Unlock_Count", -1), -1);
    // The frame still takes the child back to the level menu.
    ASSERT_TRUE(app.Tap("ModeModoruButton"));
    app.Wait(0.7f);
    auto* frame = app.runtime().Find("EventScript")->GetComponent<sansu::CEventScript>();
    EXPECT_EQ(frame->m_nScreenModeNumber, 1);
    EXPECT_FALSE(frame->m_bIsAnimation);
}

// Characters 4 to 6 of the scene name, "1_4" or "3_1", name the test. They contain only digits and
// an underscore, which a test name allows.
INSTANTIATE_TEST_SUITE_P(Scenes, BrokenPanel,
                         ::testing::Values(BrokenCase{"Menu1_4ContentsScene", "FrameStandard"},
                                           BrokenCase{"Menu3_1ContentsScene", "FrameSingleContentExit"}),
                         [](const auto& info) { return std::string(info.param.scene).substr(4, 3); });

} // namespace
