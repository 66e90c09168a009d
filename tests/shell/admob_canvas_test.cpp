/*
 * Checks two behaviours of the shell scenes: the return to the main menu that InterstitialShow
 * requests, and the canvas match values that follow the shape of the screen. Each test writes
 * small scenes into a set of assets, loads one in a headless app, runs frames and reads the state
 * of the objects. A request or a resize takes effect in a frame, so a frame must run between the
 * cause and the check.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "shell/admob_manager.h"
#include "tests/shell/shell_fixture.h"

namespace {

using sansu::CAdmobManager;

// Counts entries in the load history, because the active scene name looks the same whether a scene
// was loaded once or several times.
int Loads(const eng::Runtime& runtime, const std::string& scene) {
    int count = 0;
    for (const auto& name : runtime.SceneLoadHistory())
        if (name == scene) ++count;
    return count;
}

class AdmobTest : public ::testing::Test {
protected:
    // Both scenes are written before the load: the first holds the component under test, the
    // second is the target it loads. The check is an EXPECT because ASSERT cannot be used in a
    // constructor.
    AdmobTest() : app(shelltest::OptionsFor(assets)) {
        assets.WriteScene("SubMenuScene", shelltest::SceneWith(R"({"name": "AdmobManager",
            "components": [{"type": "CAdmobManager"}]})"));
        assets.WriteScene("MainMenuScene", shelltest::SceneWith(""));
        EXPECT_TRUE(app.LoadScene("SubMenuScene"));
        app.Frame();
    }
    // Looks the object up anew each time and does not check for null, so it may be called only
    // while SubMenuScene is active; MainMenuScene is written without an AdmobManager.
    CAdmobManager& Returner() { return *app.runtime().Find("AdmobManager")->GetComponent<CAdmobManager>(); }

    // The order of these two matters: the app is built from the assets, so they must be
    // constructed before it and destroyed after it.
    shelltest::ShellAssets assets;
    eng::HeadlessApp app;
};

// Two requests before a frame amount to one load, and the scene does not change inside the call.
// The five extra frames show that the request is not served again later.
TEST_F(AdmobTest, RequestLoadsTheMainMenuOnceByTheNextFrame) {
    EXPECT_FALSE(Returner().m_bLoadScene);
    Returner().InterstitialShow();
    Returner().InterstitialShow();
    EXPECT_EQ(app.runtime().ActiveSceneName(), "SubMenuScene");
    app.Frame();
    EXPECT_EQ(app.runtime().ActiveSceneName(), "MainMenuScene");
    app.RunFrames(5);
    EXPECT_EQ(Loads(app.runtime(), "MainMenuScene"), 1);
}

// A component that asks for the return from its own update, before or after the returner.
class Asker : public eng::Component {
public:
    // The flag limits this to one request, however many frames the object lives.
    void Update() override {
        if (!asked) eng::Find("AdmobManager")->GetComponent<CAdmobManager>()->InterstitialShow();
        asked = true;
    }
    bool asked = false;
};

TEST_F(AdmobTest, RequestFromAnUpdateIsServedThatFrameOrTheNext) {
    // Made after the returner: its update runs later in the frame, so the load waits a frame.
    app.runtime().CreateObject("Late").AddComponent<Asker>();
    // In this frame the returner updates first and finds no request, then the asker makes one. The
    // returner sees it in the next frame and loads the menu.
    app.Frame();
    EXPECT_EQ(app.runtime().ActiveSceneName(), "SubMenuScene");
    app.Frame();
    EXPECT_EQ(app.runtime().ActiveSceneName(), "MainMenuScene");
    EXPECT_EQ(Loads(app.runtime(), "MainMenuScene"), 1);
}

// Calls the method through its name as a string. The result shows that the name is known, the
// scene change that the method really ran.
TEST_F(AdmobTest, ReachableByName) {
    ASSERT_TRUE(Returner().CallMethod("InterstitialShow"));
    app.Frame();
    EXPECT_EQ(app.runtime().ActiveSceneName(), "MainMenuScene");
}

struct FitCase {
    const char* scene;
    eng::Vec2 screen;
    float canvasMatch;
    float topBarMatch;
};

// The rule looks at height / width and applies only above 2.0: 2000 / 1000 keeps 1.0, while 2100 /
// 1000 = 2.1 changes the values. Both scenes hold the same objects, so the different top bar value
// in StartScene comes from the scene name alone. A zero width or height leaves both values alone.
TEST(CanvasFit, TallScreensGetTheirMatchValues) {
    shelltest::ShellAssets assets;
    const std::string objects = R"({"template": "Prefabs/TopBarCanvase"},
        {"name": "Fitter", "components": [{"type": "CAnalytice"}]})";
    assets.WriteScene("ExerciseScene", shelltest::SceneWith(objects));
    assets.WriteScene("StartScene", shelltest::SceneWith(objects));
    const FitCase cases[] = {
        {"ExerciseScene", {750, 1334}, 1.0f, 1.0f},   // 1.78: kept
        {"ExerciseScene", {1000, 2000}, 1.0f, 1.0f},  // exactly 2.0: kept
        {"ExerciseScene", {1000, 2100}, 0.5f, 0.7f},  // 2.1
        {"ExerciseScene", {1080, 2400}, 0.5f, 0.7f},
        {"StartScene", {1000, 2100}, 0.5f, 1.0f},     // the start scene keeps its top bar
        {"StartScene", {1000, 2000}, 1.0f, 1.0f},
        {"ExerciseScene", {1334, 750}, 1.0f, 1.0f},   // landscape
        {"ExerciseScene", {0, 1334}, 1.0f, 1.0f},     // no width yet: nothing changes
        {"ExerciseScene", {750, 0}, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
        // A new app for each case, so that values set by one screen shape cannot carry over into
        // the next.
        eng::HeadlessApp app(shelltest::OptionsFor(assets, nullptr, c.screen));
        ASSERT_TRUE(app.LoadScene(c.scene));
        app.Frame();
        auto match = [&](const char* name) {
            return app.runtime().Find(name)->GetComponent<eng::CanvasScaler>()->matchWidthOrHeight();
        };
        EXPECT_FLOAT_EQ(match("Canvas"), c.canvasMatch);
        EXPECT_FLOAT_EQ(match("TopBarCanvase"), c.topBarMatch);
    }
}

// The window changes shape while the scene runs: each layer's match follows, the layers
// without a rule of their own (dialogs, star row, scratch pad) taking the value of "Canvas".
TEST(CanvasFit, FollowsEveryResizeOnEveryLayer) {
    shelltest::ShellAssets assets;
    assets.WriteScene("ExerciseScene", shelltest::SceneWith(R"({"template": "Prefabs/TopBarCanvase"},
        {"template": "Prefabs/MessageBox"}, {"template": "Prefabs/StarRow"}, {"template": "Prefabs/ScratchPad"},
        {"template": "Prefabs/CongratulationDialog"}, {"name": "Fitter", "components": [{"type": "CAnalytice"}]})"));
    eng::HeadlessApp app(shelltest::OptionsFor(assets));
    ASSERT_TRUE(app.LoadScene("ExerciseScene"));
    app.Frame();
    auto match = [&](const char* name) {
        return app.runtime().Find(name)->GetComponent<eng::CanvasScaler>()->matchWidthOrHeight();
    };
    const char* layers[] = {"MessageBoxCanvas", "StarRowCanvas", "ScratchPad", "CongratulationDialogCanvas"};
    // Goes both ways twice: the values must return to 1.0 when the screen is no longer tall, and
    // change again after that, not just once at the start.
    for (const bool tall : {true, false, true, false}) {
        app.runtime().screen().SetSizePixels(tall ? eng::Vec2{1000, 2100} : eng::Vec2{1000, 2000});
        app.Frame();
        EXPECT_FLOAT_EQ(match("Canvas"), tall ? 0.5f : 1.0f);
        EXPECT_FLOAT_EQ(match("TopBarCanvase"), tall ? 0.7f : 1.0f);
        for (const char* layer : layers) EXPECT_FLOAT_EQ(match(layer), tall ? 0.5f : 1.0f) << layer;
    }
}

// Two different gaps lead to the same message: this scene has no object "Canvas" at all, while
// "TopBarCanvase" exists but carries no scaler. The 1000 x 2400 screen has a ratio of 2.4, so the
// rule for tall screens applies and both are looked for.
TEST(CanvasFit, MissingCanvasesAreLoggedNotFatal) {
    shelltest::ShellAssets assets;
    assets.WriteScene("Bare", R"({"objects": [{"name": "Fitter", "components": [{"type": "CAnalytice"}]},
        {"name": "TopBarCanvase", "components": [{"type": "Canvas"}]}]})");
    eng::HeadlessApp app(shelltest::OptionsFor(assets, nullptr, {1000, 2400}));
    ASSERT_TRUE(app.LoadScene("Bare"));
    app.Frame();
    EXPECT_TRUE(app.LogContains("no canvas scaler on an object 'Canvas'"));
    EXPECT_TRUE(app.LogContains("no canvas scaler on an object 'TopBarCanvase'"));
}

} // namespace
