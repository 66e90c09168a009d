// The scene files of 4_1 and 6_1 against what their modes need: the contracts, the pages'
// names, the buttons and their class, and the start of every element a timeline shows
// (popped-in ones at scale 0, faded-in ones at alpha 0 and not catching taps, typed texts
// empty). Also a broken scene, which must only log.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "contents/common/number_text.h"
#include "explanation_tables.h"
#include "support/fixture_assets.h"
#include "support/scene_validation.h"

namespace explanationtest {
namespace {

// Compares the loaded scene files with the tables and names the modes rely on, before a frame has
// run and changed anything. A SceneCase joins a scene with its button class, its action buttons
// and a function that gathers its timeline steps; one parameterized test uses the names, the other
// walks the steps. The last test stands apart: it writes a reduced scene of its own and plays it,
// to see that gaps end in log lines while the remaining parts still run.
struct SceneCase {
    const char* scene;
    // Matched as text against component type names, so a wrong name here finds no button and every
    // count below becomes 0.
    const char* buttonClass;
    std::vector<std::string> actionButtons; // page, leave and demonstration buttons
    // Called inside the test, so the step tables are not built while kCases is being initialised.
    std::vector<TimedStep> (*steps)();
};

// Joins tables whose times each count from their own timeline's start. The list therefore suits
// only checks that ignore time, as the one for hidden elements does, and must not be given to
// ExpectTimeline as one timeline.
std::vector<TimedStep> StepsOf4_1() {
    std::vector<TimedStep> all = Page1Of4_1();
    for (const auto& step : DemonstrationOf4_1()) all.push_back(step);
    for (int page : {2, 3})
        for (const auto& step : CounterWordPageOf4_1(page)) all.push_back(step);
    return all;
}

std::vector<TimedStep> StepsOf6_1() {
    std::vector<TimedStep> all = WordProblemPageOf6_1(1);
    for (const auto& step : Demonstration1Of6_1()) all.push_back(step);
    for (const auto& step : WordProblemPageOf6_1(2)) all.push_back(step);
    for (const auto& step : Demonstration2Of6_1()) all.push_back(step);
    return all;
}

const SceneCase kCases[] = {
    {"Menu4_1ContentsScene", "CMenu4_1ContentsSceneEasyModeButton",
     {"NextButton1", "NextButton2", "NextButton3", "AwaseruButton"}, StepsOf4_1},
    {"Menu6_1ContentsScene", "CMenu6_1ContentsSceneEasyModeButton",
     {"NextButton1", "NextButton2", "AwaseruButton1", "AwaseruButton2"}, StepsOf6_1},
};

// GoogleTest finds this overload by argument-dependent lookup and prints the scene name for a
// failing case instead of the raw bytes of the struct.
void PrintTo(const SceneCase& c, std::ostream* out) { *out << c.scene; }

class ExplanationSceneData : public ::testing::TestWithParam<SceneCase> {};

// Visits the object itself and then its whole subtree. A name is added once per object that has
// it, so the caller can detect doubled buttons by counting.
void CollectButtons(const eng::GameObject& object, const std::string& typeName, std::vector<std::string>& names) {
    if (object.GetComponentByTypeName(typeName)) names.push_back(object.name());
    for (const auto& child : object.Children()) CollectButtons(*child, typeName, names);
}

TEST_P(ExplanationSceneData, PagesAndButtonsAreWhereTheModeLooks) {
    const SceneCase& c = GetParam();
    testsupport::ExpectSceneValid(c.scene);
    ExplanationScene scene(c.scene);
    ASSERT_TRUE(scene.app().LoadScene(c.scene));
    EXPECT_EQ(scene.Page(1).name(), "Animation1List");
    EXPECT_EQ(scene.Page(2).name(), "Animation2List");
    // The count comes from the mode, so a scene with fewer pages than its mode expects fails in
    // the loop, where Page throws for a missing child.
    const int pages = scene.Mode().PageCount();
    for (int page = 1; page <= pages; ++page)
        EXPECT_NE(scene.Page(page).GetComponent<eng::CanvasGroup>(), nullptr) << "page " << page;

    std::vector<std::string> buttons;
    CollectButtons(scene.ModeObject(), c.buttonClass, buttons);
    for (const std::string& name : c.actionButtons)
        EXPECT_EQ(std::count(buttons.begin(), buttons.end(), name), 1) << name << " once, with the button class";
    int tiles = 0;
    for (const std::string& name : buttons) {
        if (std::find(c.actionButtons.begin(), c.actionButtons.end(), name) != c.actionButtons.end()) continue;
        // A tile speaks the number it is named after, as tile 3 plays Raw/3, so any button that is
        // not an action button must have a name that parses as a number.
        EXPECT_TRUE(sansu::ParseDecimal(name).has_value()) << "'" << name << "' is no button of the explanation";
        ++tiles;
    }
    // Without this the loop above would also pass for a scene that has no tiles.
    EXPECT_GT(tiles, 0) << "the results have number tiles";
}

// Steps that move an object along x match no branch and are not checked, since a position has no
// hidden state.
TEST_P(ExplanationSceneData, EveryElementATimelineShowsStartsHidden) {
    const SceneCase& c = GetParam();
    ExplanationScene scene(c.scene);
    ASSERT_TRUE(scene.app().LoadScene(c.scene));
    for (const TimedStep& step : c.steps()) {
        SCOPED_TRACE(step.path + " " + ProbeName(step.probe));
        eng::GameObject& object = scene.At(step.path);
        // Only steps that grow to 1 are meant. A step that shrinks an object to 0 needs it visible
        // first, so it says nothing about a hidden start.
        if (step.probe == Probe::Scale && step.end == 1) {
            EXPECT_TRUE(Hidden(object));
        } else if (step.probe == Probe::TextAlpha) {
            EXPECT_EQ(object.GetComponent<eng::Text>()->color().a, 0.0f);
        } else if (step.probe == Probe::Text) {
            EXPECT_EQ(object.GetComponent<eng::Text>()->text(), "");
        } else if (step.probe == Probe::GroupAlpha) {
            auto* group = object.GetComponent<eng::CanvasGroup>();
            EXPECT_EQ(group->alpha(), 0.0f);
            EXPECT_FALSE(group->blocksRaycasts()) << "an invisible group lets taps through";
        }
    }
}

// Characters 4 to 6 of the scene name, so Menu4_1ContentsScene becomes 4_1. Test names may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, ExplanationSceneData, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.scene).substr(4, 3); });

// A scene that lacks the background, page 1's parts and the pages after it.
TEST(ExplanationBrokenSceneTest, MissingPartsLogAndTheRestPlays) {
    // Declared before the app so that it is destroyed after it, as the app is pointed at its
    // directory.
    testsupport::FixtureAssets assets;
    assets.WriteScene("Menu4_1ContentsScene", R"({"objects": [
  {"template": "Prefabs/FrameExplanation"},
  {"template": "Prefabs/FrameModeCanvas", "children": [
    {"template": "Prefabs/FrameModePanel", "name": "EasyMode", "components": [{"type": "C{scene}EasyMode"}],
     "children": [
       {"template": "Prefabs/ExplanationPage", "name": "Animation1List",
        "children": [{"template": "Prefabs/ExplanationSentence"}]}]}
  ]}
]})");
    eng::HeadlessOptions options;
    options.assetsDir = assets.Dir();
    eng::HeadlessApp app(testsupport::GameOptions(std::move(options)));
    ASSERT_TRUE(app.LoadScene("Menu4_1ContentsScene"));
    // Just past the 1 s after which the mode starts and looks for its background objects.
    app.Wait(1.1f);
    EXPECT_TRUE(app.LogContains("no object 'BGObject1'"));
    EXPECT_TRUE(app.LogContains("no object 'BGObject2'"));
    // Brings the time to about 10 s, some 8 s into page 1: the sentence is fully typed and the
    // step for the absent second child has been tried.
    app.Wait(9.0f);
    EXPECT_EQ(app.runtime().Find("Animation1List")->Child(0)->GetComponent<eng::Text>()->text(), kBoxesSentence)
        << "what is there still plays";
    EXPECT_TRUE(app.LogContains("has no child #1"));
    auto* mode = app.runtime().Find("EasyMode")->GetComponent<sansu::CExplanationMode>();
    // Called directly, because this scene has no buttons to press.
    mode->CallMethod("AnimationAwaseru");
    mode->TurnPage(1);
    app.Wait(12.0f);
    EXPECT_TRUE(app.LogContains("has no page 2"));
    // Still absent after all this: running through an incomplete scene must not mark the content
    // as cleared.
    EXPECT_EQ(app.prefs().GetInt("Menu4_1_1_Unlock", -1), -1);
}

} // namespace
} // namespace explanationtest
