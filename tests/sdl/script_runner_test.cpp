// The script runner in process: taps go through the real hit test, shots go through the
// writer, and a failure names its line.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/headless/headless_app.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/component_registry.h"
#include "engine/sdl/script_runner.h"
#include "support/fixture_assets.h"

namespace {

// Counts its "Clicked" calls (bound from a button in scene data).
class ClickCounter : public eng::Component {
public:
    // Registering under a name is what lets the onClick entries in the scene data reach this
    // component.
    void Awake() override { RegisterMethod("Clicked", [this] { ++clicks; }); }
    // The count is static so that tests can read it without finding the component; SetUp resets it
    // because it outlives each test's app.
    static inline int clicks = 0;
};

// "Go" spans x -100 to 100 and y 150 to 250 and lies free. "Cover" comes after "Hidden" among the
// children and spans y -350 to -50, so it lies in front of the whole button and takes its taps.
constexpr const char* kScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "match": 1}],
   "children": [
     {"name": "Counter", "components": [{"type": "ClickCounter"}]},
     {"name": "Go", "position": [0, 200], "size": [200, 100],
      "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"object": "Counter", "method": "Clicked"}]}]},
     {"name": "Hidden", "position": [0, -200], "size": [200, 100],
      "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"object": "Counter", "method": "Clicked"}]}]},
     {"name": "Cover", "position": [0, -200], "size": [400, 300], "components": [{"type": "Image"}]}
   ]}
]})";

// Each test gets a fresh app with the scene loaded and one frame run. ClickCounter has to be
// registered before LoadScene, because the scene names it as a component type.
class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClickCounter::clicks = 0;
        assets.WriteScene("Taps", kScene);
        eng::HeadlessOptions options;
        options.assetsDir = assets.Dir();
        options.registry = eng::ComponentRegistry::WithEngineComponents();
        options.registry->Register<ClickCounter>("ClickCounter");
        app = std::make_unique<eng::HeadlessApp>(std::move(options));
        ASSERT_TRUE(app->LoadScene("Taps"));
        app->Frame();
    }

    // The writer passed to the runner only records the path and reports success, so no picture is
    // written. Parse errors use EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    bool Run(const std::string& script) {
        const auto parsed = eng::sdl::ParseScript(script);
        EXPECT_TRUE(parsed.ok());
        eng::sdl::ScriptRunner runner(
            *app, "/shots",
            [this](const std::filesystem::path& file, std::string&) {
                shots.push_back(file.string());
                return true;
            },
            out, err);
        return runner.Run(parsed.commands);
    }

    testsupport::FixtureAssets assets;
    std::unique_ptr<eng::HeadlessApp> app;
    std::vector<std::string> shots;
    std::ostringstream out, err;
};

TEST_F(ScriptRunnerTest, TapByNameAndByPointReachTheButton) {
    EXPECT_TRUE(Run("tap Go\ntap 0 200\ntap 0 500\n"));
    // The name and the point (0, 200) both hit "Go", while (0, 500) lies above it, so three taps
    // give two clicks.
    EXPECT_EQ(ClickCounter::clicks, 2);
}

TEST_F(ScriptRunnerTest, CoveredButtonCannotBeTapped) {
    // A tap that cannot reach its target is logged but does not fail the run.
    EXPECT_TRUE(Run("tap Hidden\n"));
    EXPECT_EQ(ClickCounter::clicks, 0);
    EXPECT_TRUE(app->LogContains("hidden or covered"));
}

TEST_F(ScriptRunnerTest, ShotsGoIntoTheOutputFolder) {
    EXPECT_TRUE(Run("shot a.png\nwait 1\nshot b.png\n"));
    EXPECT_EQ(shots, (std::vector<std::string>{"/shots/a.png", "/shots/b.png"}));
    // The extra 1/60 second is the frame run in SetUp; the shots themselves add no time.
    EXPECT_NEAR(app->Time(), 1.0 + 1.0 / 60, 1e-4);
}

TEST_F(ScriptRunnerTest, FirstFailureStopsTheRun) {
    EXPECT_FALSE(Run("wait 0.1\nexpect-scene Other\nshot never.png\n"));
    EXPECT_EQ(err.str(), "line 2: expect-scene Other: the active scene is 'Taps'\n");
    EXPECT_TRUE(shots.empty());
}

TEST_F(ScriptRunnerTest, StoredValuesShowTheirType) {
    app->prefs().SetInt("Count", -12);
    app->prefs().SetString("Name", "12");
    app->prefs().SetString("Empty", "");
    EXPECT_EQ(eng::sdl::StoredValueText(app->prefs(), "Count"), "-12");
    EXPECT_EQ(eng::sdl::StoredValueText(app->prefs(), "Name"), "12");
    EXPECT_EQ(eng::sdl::StoredValueText(app->prefs(), "Empty"), "");
    // A key that was never stored reads as "-", which keeps it apart from a stored empty string.
    EXPECT_EQ(eng::sdl::StoredValueText(app->prefs(), "None"), "-");
    EXPECT_TRUE(Run("print-pref Count\nexpect-pref Name 12\n"));
    // Only print-pref writes to the output; a check that passes stays silent.
    EXPECT_EQ(out.str(), "Count=-12\n");
}

} // namespace
