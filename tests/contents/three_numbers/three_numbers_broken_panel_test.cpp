// The modes of topic 10 on mode panels that lack every part they reach: each missing part is
// logged, and the levels still start, ask, check, hint and go back without a crash.
#include <gtest/gtest.h>

#include <string>

#include "contents/common/answer_mode.h"
#include "engine/core/game_object.h"
#include "engine/headless/headless_app.h"
#include "frame/event_script.h"
#include "support/fixture_assets.h"
#include "support/game_app.h"

namespace {

// Writes a scene of four mode panels built from a shared template plus one mode component, loads
// it and drives two of the panels: EasyMode from the first menu page, then Difficult1Mode from the
// fourth. Each pass starts the level with a tap, calls the mode's steps directly through the
// common answer mode type, then taps back to the menu. The second pass relies on the first having
// returned there with its animation finished.
class ThreeNumbersBrokenPanel : public ::testing::TestWithParam<int> {};

TEST_P(ThreeNumbersBrokenPanel, MissingPartsAreLoggedAndNothingBreaks) {
    const std::string scene = "Menu10_" + std::to_string(GetParam()) + "ContentsScene";
    testsupport::FixtureAssets assets;
    std::string panels;
    for (const char* name : {"Easy", "Nomal", "Difficult", "Difficult1"}) {
        // The leading comma goes before each panel but the first. For "Easy" this gives a panel
        // named "EasyMode"; "{scene}" stays literal text at this point.
        panels += (panels.empty() ? "" : ",") + std::string(R"({"template": "Prefabs/FrameModePanel", "name": ")") +
                  name + R"(Mode", "scale": 0, "components": [{"type": "C{scene})" + name + R"(Mode"}]})";
    }
    assets.WriteScene(scene, R"({"objects": [{"template": "Prefabs/FrameFourLevel"}, )"
                             R"({"template": "Prefabs/FrameModeCanvas", "children": [)" +
                                 panels + "]}]}");
    eng::HeadlessOptions options;
    options.assetsDir = assets.Dir();
    eng::HeadlessApp app(testsupport::GameOptions(std::move(options)));
    // With levels 1 to 3 marked as cleared, the fourth page can start its level.
    for (int level = 1; level <= 3; ++level)
        app.prefs().SetInt("Menu10_" + std::to_string(GetParam()) + "_" + std::to_string(level) + "_Unlock", 1);
    ASSERT_TRUE(app.LoadScene(scene));
    app.Wait(1.1f);
    for (const char* modeName : {"EasyMode", "Difficult1Mode"}) {
        SCOPED_TRACE(modeName);
        if (std::string(modeName) == "Difficult1Mode") {
            for (int page = 1; page < 4; ++page) {
                ASSERT_TRUE(app.Tap("NextButton"));
                app.Wait(0.75f);
            }
        }
        ASSERT_TRUE(app.Tap("StartButton"));
        app.Wait(0.8f);
        auto* mode = app.runtime().Find(modeName)->GetComponent<sansu::CAnswerMode>();
        ASSERT_NE(mode, nullptr);
        EXPECT_TRUE(mode->IsRunning());
        // The log keeps growing over both passes, so the panel's name in the message ties the
        // entry to this pass.
        EXPECT_TRUE(app.LogContains("'" + std::string(modeName) + "' has no child #"));
        for (int i = 0; i < 4; ++i) mode->CheckStep();
        mode->ShowHint();
        mode->CheckStep();
        mode->SetQuestion();
        // Without its parts the panel has no right answer to find, so the check must come out
        // false.
        EXPECT_FALSE(mode->CheckAnswer());
        ASSERT_TRUE(app.Tap("ModeModoruButton"));
        app.Wait(0.7f);
        auto* frame = app.runtime().Find("EventScript")->GetComponent<sansu::CEventScript>();
        // The next pass taps the menu again, so the screen has to be back and at rest here.
        EXPECT_EQ(frame->m_nScreenModeNumber, 1);
        EXPECT_FALSE(frame->m_bIsAnimation);
    }
}

INSTANTIATE_TEST_SUITE_P(Topic10, ThreeNumbersBrokenPanel, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Menu10_" + std::to_string(info.param); });

} // namespace
