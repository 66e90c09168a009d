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
    // The name registered here is the one the onClick entries of the scene data call, so the two
    // must match.
    void Awake() override { RegisterMethod("Clicked", [this] { ++clicks; }); }
    // Static, because the scene loader creates the component and the tests hold no pointer to it.
    // It outlives each app, so SetUp has to reset it.
    static inline int clicks = 0;
};

// "Cover" has the position of "Hidden", is larger both ways and comes after it among the children,
// so it lies over the whole button and takes its taps. "Go" stands alone at (0, 200), where a tap
// can reach it.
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

class ScriptRunnerTest : public ::testing::Test {
protected:
    // The order matters: the scene file is written before it is loaded, and ClickCounter is
    // registered before the options move into the app, as the scene names that type. The single
    // frame at the end leaves the clock at 1/60 second when a test begins.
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

    // Parses the script and plays it on the fixture's app, returning whether the run passed. A
    // parse error fails the test by itself, apart from that result.
    bool Run(const std::string& script) {
        const auto parsed = eng::sdl::ParseScript(script);
        EXPECT_TRUE(parsed.ok());
        eng::sdl::ScriptRunner runner(
            *app, "/shots",
            [this](const std::filesystem::path& file, std::string&) {
                // Only the path is recorded, so no image is written and the folder "/shots" need
                // not exist. Returning true reports the shot as saved.
                shots.push_back(file.string());
                return true;
            },
            out, err);
        return runner.Run(parsed.commands);
    }

    // Declared before app, and members are destroyed in reverse order, so the assets outlive the
    // app that was given their folder.
    testsupport::FixtureAssets assets;
    std::unique_ptr<eng::HeadlessApp> app;
    std::vector<std::string> shots;
    std::ostringstream out, err;
};

TEST_F(ScriptRunnerTest, TapByNameAndByPointReachTheButton) {
    // The third tap, at (0, 500), lies above the button and hits nothing. That is no failure: the
    // run still passes and the count stays at 2.
    EXPECT_TRUE(Run("tap Go\ntap 0 200\ntap 0 500\n"));
    EXPECT_EQ(ClickCounter::clicks, 2);
}

TEST_F(ScriptRunnerTest, CoveredButtonCannotBeTapped) {
    // A tap that cannot reach its target passes as a command; only the missing click and the
    // logged warning show it.
    EXPECT_TRUE(Run("tap Hidden\n"));
    EXPECT_EQ(ClickCounter::clicks, 0);
    EXPECT_TRUE(app->LogContains("hidden or covered"));
}

TEST_F(ScriptRunnerTest, ShotsGoIntoTheOutputFolder) {
    EXPECT_TRUE(Run("shot a.png\nwait 1\nshot b.png\n"));
    EXPECT_EQ(shots, (std::vector<std::string>{"/shots/a.png", "/shots/b.png"}));
    // One second comes from the wait and 1/60 from the frame in SetUp; the two shots add no time.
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
    // A missing key reads as "-", which tells it apart from a stored empty string, read as "".
    EXPECT_EQ(eng::sdl::StoredValueText(app->prefs(), "None"), "-");
    EXPECT_TRUE(Run("print-pref Count\nexpect-pref Name 12\n"));
    EXPECT_EQ(out.str(), "Count=-12\n");
}

// Four panels with a label, a keypad ("4", "5") and a "Check" button each, as every level
// panel of an exercise scene has; only "Shown" can be seen and pressed. "Hidden" is scaled
// to 0 (its parts collapse onto the screen's centre), "Faded" lies under an opacity group
// at alpha 0 that still takes taps, "Away" is off the screen. "Twin" has a second "Check"
// the child can press.
class PanelClicks : public eng::Component {
public:
    void Awake() override {
        // The lambda keeps only the pointer to the panel's name. That stays valid after the loop
        // because string literals live as long as the program.
        for (const char* panel : {"Hidden", "Shown", "Faded", "Away", "Twin"})
            RegisterMethod(std::string("Clicked") + panel, [panel] { clicked.push_back(panel); });
    }
    // Holds the panel of each click in order, so a test sees which panel was hit and how often.
    static inline std::vector<std::string> clicked;
};

// Builds the JSON of one button. Its method is "Clicked" plus the panel, so keys "4" and "5" of
// "Shown" both report "ClickedShown". The arguments are pasted in unescaped, and position must be
// a JSON array such as "[0, 0]".
std::string Button(const std::string& panel, const std::string& name, const std::string& position) {
    return R"({"name": ")" + name + R"(", "position": )" + position +
           R"(, "size": [90, 90], "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"object": "Clicks", "method": "Clicked)" +
           panel + R"("}]}]})";
}

// Builds the JSON of one panel. The children keep the order label, keypad, "Check", on which index
// paths such as "Shown/#1/#0" rely. transform is a whole JSON member, components may be empty, and
// label must already be escaped for JSON.
std::string Panel(const std::string& name, const std::string& transform, const std::string& components,
                  const std::string& label) {
    return R"({"name": ")" + name + R"(", )" + transform + R"(, "components": [)" + components + R"(], "children": [
       {"name": "Label", "position": [0, 300], "size": [400, 100], "components": [{"type": "Text", "text": ")" +
           label + R"("}]},
       {"name": "Keypad", "children": [)" + Button(name, "4", "[-100, 0]") + ", " + Button(name, "5", "[0, 0]") + R"(]},
       )" + Button(name, "Check", "[0, -300]") + "]}";
}

class ScriptTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        PanelClicks::clicked.clear();
        // "Hidden" comes first, so it is the first match for a shared name. "Faded" sits 150
        // higher, which keeps its "5" (y 105 to 195) off the one of "Shown" (-45 to 45). The
        // "Check" of "Twin" (-245 to -155) likewise clears that of "Shown" (-345 to -255). The
        // label's raw string leaves the escapes for the JSON reader to turn into a real line
        // break.
        const std::string scene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "match": 1}],
   "children": [
     {"name": "Clicks", "components": [{"type": "PanelClicks"}]},
     )" + Panel("Hidden", R"("scale": 0)", "", "hidden") + ",\n" +
                                  Panel("Shown", R"("position": [0, 0])", "", R"(two\r\nlines)") + ",\n" +
                                  Panel("Faded", R"("position": [0, 150])", R"({"type": "CanvasGroup", "alpha": 0})",
                                        "faded") +
                                  ",\n" + Panel("Away", R"("position": [2000, 0])", "", "away") + R"(,
     {"name": "Twin", "position": [0, -200], "children": [)" + Button("Twin", "Check", "[0, 0]") + R"(]}
   ]}
]})";
        assets.WriteScene("Panels", scene);
        eng::HeadlessOptions options;
        options.assetsDir = assets.Dir();
        options.registry = eng::ComponentRegistry::WithEngineComponents();
        options.registry->Register<PanelClicks>("PanelClicks");
        app = std::make_unique<eng::HeadlessApp>(std::move(options));
        ASSERT_TRUE(app->LoadScene("Panels"));
        app->Frame();
    }

    // Passes no shot writer, so scripts run through this fixture contain no shot command.
    bool Run(const std::string& script) {
        const auto parsed = eng::sdl::ParseScript(script);
        EXPECT_TRUE(parsed.ok());
        eng::sdl::ScriptRunner runner(*app, "/shots", {}, out, err);
        return runner.Run(parsed.commands);
    }

    testsupport::FixtureAssets assets;
    std::unique_ptr<eng::HeadlessApp> app;
    std::ostringstream out, err;
};

struct TapCase {
    const char* command;
    const char* clicked; // the panel whose button took the tap; "" for none
    const char* warning; // a fragment of the warning logged; "" for none
};

// GoogleTest finds this by argument lookup and names a failing case by its command instead of
// dumping the struct's bytes.
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.command; }

class ScriptTapTest : public ScriptTargetTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(ScriptTapTest, TakesTheShownPressableObjectOfANameOrPath) {
    const TapCase& c = GetParam();
    EXPECT_TRUE(Run(std::string(c.command) + "\nwait 0.1\n")) << err.str();
    // The whole list is compared, so a second click or one from another panel fails the case too.
    EXPECT_EQ(PanelClicks::clicked, *c.clicked ? std::vector<std::string>{c.clicked} : std::vector<std::string>{});
    // With no warning expected the log must be entirely empty. front() is evaluated only when that
    // check fails, and then there is a line to show.
    if (*c.warning) EXPECT_TRUE(app->LogContains(c.warning)) << "expected the warning: " << c.warning;
    else EXPECT_TRUE(app->log()->Lines().empty()) << "expected no warning, got: " << app->log()->Lines().front();
}

// "Hidden" is collapsed onto (0, 0), where the "5" of "Shown" lies, so taps aimed at its parts
// click "Shown". "tap 5" matches four keys but logs nothing, as just one of them can be pressed.
INSTANTIATE_TEST_SUITE_P(
    Choices, ScriptTapTest,
    ::testing::Values(
        TapCase{"tap 5", "Shown", ""}, TapCase{"tap Keypad/5", "Shown", ""},
        TapCase{"tap Shown/#1/#0", "Shown", ""}, // child 1 is the keypad, its child 0 the key "4"
        TapCase{"tap Faded/#1/5", "Faded", ""},  // a path to one object taps that object as it is
        TapCase{"tap Hidden/Keypad/5", "Shown", "hidden or covered"},
        TapCase{"tap Check", "Shown",
                "'Check' means 5 objects and 2 are shown and pressable; taking the first: Canvas/Shown/Check, "
                "Canvas/Twin/Check"},
        // No label takes taps: the first, hidden one is tapped, which lands on what is there.
        TapCase{"tap Label", "Shown", "'Label' means 4 objects and none is shown and pressable"}));

TEST_F(ScriptTargetTest, TextCommandsReadTheShownObject) {
    // The doubled backslashes put the two-character escapes into the script, and print-text writes
    // them back the same way, keeping its output on one line. A path to one object is read even
    // when it is off the screen, as with "Away".
    EXPECT_TRUE(Run("print-text Label\nexpect-text Label two\\r\\nlines\nprint-text Away/Label\n")) << err.str();
    EXPECT_EQ(out.str(), "Label=two\\r\\nlines\nAway/Label=away\n");
    EXPECT_FALSE(app->LogContains("means"));
}

TEST_F(ScriptTargetTest, NamesAndPathsOfNoObjectFailTheirLine) {
    EXPECT_FALSE(Run("print-text Nothing\n"));
    EXPECT_EQ(err.str(), "line 1: print-text Nothing: no object named 'Nothing'\n");
    // The stream collects the output of all runs in a test, so it is emptied before the next
    // message is compared. Line numbers start again at 1 with each script.
    err.str("");
    // A panel has three children, #0 to #2, so #7 is past the end.
    EXPECT_FALSE(Run("tap Shown/#7\n"));
    EXPECT_EQ(err.str(), "line 1: tap Shown/#7: no object at the path 'Shown/#7'\n");
    err.str("");
    EXPECT_FALSE(Run("expect-text Shown/Keypad x\n"));
    EXPECT_EQ(err.str(), "line 1: expect-text Shown/Keypad x: 'Shown/Keypad' has no text\n");
}

} // namespace
