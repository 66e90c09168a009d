/*
 * Checks how scene JSON that refers to templates becomes live objects, both when a scene is built
 * and when code instantiates a template at run time. The tests write their JSON through the
 * fixture first, because the loader finds templates and scenes by name. Build tests then read the
 * returned roots or errors, while run-time tests go through runtime() and loader() and look
 * objects up with Find. Probe components record what was true when Awake ran, which is how the
 * order of copying, parenting and waking is checked.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scene_fixture.h"

namespace {

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;
using scenetest::Joined;
using scenetest::Probe;

// A row of three stars with a title, as shared structures look in the app.
constexpr const char* kStarRow = R"({"root": {
    "name": "StarRow", "position": [0, 500], "components": [{"type": "Probe", "number": 1, "label": "row"}],
    "children": [
      {"name": "Title", "components": [{"type": "Text", "text": "ほし", "fontSize": 40, "color": [0, 0, 0]}]},
      {"name": "Stars", "children": [
        {"name": "Star", "position": [-100, 0], "components": [{"type": "Image", "color": [1, 1, 0]}]},
        {"name": "Star", "position": [0, 0], "components": [{"type": "Image", "color": [1, 1, 0]}]},
        {"name": "Star", "position": [100, 0], "components": [{"type": "Image", "color": [1, 1, 0]}]}
      ]}
    ]}})";

// The JSON is written under the bare name "StarRow", but instances refer to it as
// "Prefabs/StarRow", and error texts show the file as templates/<name>.json.
class SceneTemplateTest : public scenetest::SceneFixture {
protected:
    void SetUp() override { WriteTemplate("StarRow", kStarRow); }
};

TEST_F(SceneTemplateTest, InstanceTakesTheTemplateWithItsOverrides) {
    // Keys in "set" are paths from the template's root: "" is the root itself, a name picks a
    // child, and "#n" picks a child by zero-based index. The index form is needed here because the
    // three stars share one name. "#1/#0" therefore goes to the second child, Stars, and then to
    // its first star. "add" appends new children under the object at the given path.
    WriteScene("S", R"({"objects": [{"name": "Canvas", "children": [
      {"template": "Prefabs/StarRow", "name": "Stars3", "position": [5, 6], "scale": 0.5,
       "components": [{"type": "CanvasGroup", "alpha": 0.5}],
       "children": [{"name": "Extra"}],
       "set": {
         "": {"components": {"Probe": {"number": 7}}},
         "Title": {"name": "Heading", "components": {"Text": {"text": "すごい"}}, "addComponents": [{"type": "Button"}]},
         "Stars/#2": {"position": [120, 10], "components": {"Image": {"color": "#FF0000"}}},
         "#1/#0": {"scale": 0}
       },
       "add": {"Stars": [{"name": "Star", "position": [200, 0]}]}
      }]}]})");
    const auto roots = BuildOk("S");
    ASSERT_EQ(roots.size(), 1u);
    GameObject* row = roots[0]->FindChild("Stars3");
    ASSERT_NE(row, nullptr);
    // A position of two numbers leaves z at 0, and a single scale number is spread over all three
    // axes.
    EXPECT_EQ(row->transform().localPosition(), Vec3(5, 6, 0));
    EXPECT_EQ(row->transform().localScale(), Vec3(0.5f, 0.5f, 0.5f));
    auto* probe = row->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->number, 7);
    EXPECT_EQ(probe->label, "row"); // fields not overridden keep the template's values
    EXPECT_NE(row->GetComponentByTypeName("CanvasGroup"), nullptr);
    // Title and Stars come from the template, and the instance's own "children" go after them, so
    // Extra is at index 2.
    ASSERT_EQ(row->childCount(), 3);
    EXPECT_EQ(row->Child(2)->name(), "Extra");

    GameObject* heading = row->ResolvePath("Heading");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->GetComponent<eng::Text>()->text(), "すごい");
    EXPECT_EQ(heading->GetComponent<eng::Text>()->fontSize(), 40);
    EXPECT_NE(heading->GetComponent<eng::Button>(), nullptr);
    // The rename replaces the name in the built tree, so the template's name no longer resolves
    // there even though the "set" key used it.
    EXPECT_EQ(row->ResolvePath("Title"), nullptr);

    GameObject* stars = row->ResolvePath("Stars");
    // Three template stars plus the one from "add", which lands last.
    ASSERT_EQ(stars->childCount(), 4);
    EXPECT_EQ(stars->Child(0)->transform().localScale(), Vec3(0, 0, 0));
    // The middle star has no entry, so it stays yellow while both neighbours of the same name
    // change.
    EXPECT_EQ(stars->Child(1)->GetComponent<eng::Image>()->color(), eng::Color(1, 1, 0));
    EXPECT_EQ(stars->Child(2)->transform().localPosition(), Vec3(120, 10, 0));
    EXPECT_EQ(stars->Child(2)->GetComponent<eng::Image>()->color(), eng::Color(1, 0, 0));
    EXPECT_EQ(stars->Child(3)->transform().localPosition(), Vec3(200, 0, 0));
}

// A JSON object can't usefully hold the same key twice, so the trailing slash makes a second,
// distinct key that still leads to the same child. The second entry must find Title whether or not
// the rename has already been applied.
TEST_F(SceneTemplateTest, OverridePathsNameTheTemplateAsDefined) {
    // "Title" is renamed by one entry and still addressed by its template name in another.
    WriteScene("S", R"({"objects": [{"template": "Prefabs/StarRow", "set": {
        "Title": {"name": "Heading"},
        "Title/": {"position": [1, 1]}
      }}]})");
    const auto roots = BuildOk("S");
    ASSERT_EQ(roots.size(), 1u);
    // The instance gives no name, so the root keeps the one from the template.
    EXPECT_EQ(roots[0]->name(), "StarRow");
    GameObject* heading = roots[0]->FindChild("Heading");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->transform().localPosition(), Vec3(1, 1, 0));
}

TEST_F(SceneTemplateTest, InstancesAreIndependentCopies) {
    WriteScene("S", R"({"objects": [
        {"template": "Prefabs/StarRow", "name": "A", "set": {"Title": {"components": {"Text": {"text": "A"}}}}},
        {"template": "Prefabs/StarRow", "name": "B"},
        {"template": "Prefabs/StarRow", "name": "C", "set": {"Stars": {"children": [{"name": "More"}]}}}
      ]})");
    // The scene is loaded into the runtime here, since the checks below use Find and count Awake
    // calls.
    ASSERT_TRUE(runtime().LoadSceneNow("S"));
    GameObject* a = runtime().Find("A");
    GameObject* b = runtime().Find("B");
    GameObject* c = runtime().Find("C");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->ResolvePath("Title")->GetComponent<eng::Text>()->text(), "A");
    EXPECT_EQ(b->ResolvePath("Title")->GetComponent<eng::Text>()->text(), "ほし");
    EXPECT_EQ(b->ResolvePath("Stars")->childCount(), 3); // the template data was not changed by C
    // "children" inside a "set" entry appends instead of replacing: three stars plus More.
    EXPECT_EQ(c->ResolvePath("Stars")->childCount(), 4);
    EXPECT_NE(a->ResolvePath("Stars/#0"), b->ResolvePath("Stars/#0"));
    // Moving a live object of one instance must not show in the other, so A's first star is still
    // at the template's -100.
    b->ResolvePath("Stars/#0")->transform().SetLocalPosition({9, 9, 9});
    EXPECT_EQ(a->ResolvePath("Stars/#0")->transform().localPosition(), Vec3(-100, 0, 0));
    EXPECT_EQ(a->GetComponent<Probe>()->awakeCount, 1);
    EXPECT_EQ(b->GetComponent<Probe>()->awakeCount, 1);
}

TEST_F(SceneTemplateTest, TemplatesMayInstanceTemplates) {
    // Panel's root is a StarRow instance; Board holds two Panels.
    WriteTemplate("Panel", R"({"root": {"template": "Prefabs/StarRow", "name": "Panel",
        "set": {"Title": {"components": {"Text": {"text": "パネル"}}}}}})");
    WriteTemplate("Board", R"({"root": {"name": "Board", "children": [
        {"template": "Prefabs/Panel", "name": "Left", "position": [-200, 0]},
        {"template": "Prefabs/Panel", "name": "Right", "position": [200, 0],
         "set": {"Title": {"components": {"Text": {"fontSize": 20}}}}}
      ]}})");
    // The path passes through three templates: Right is a Panel instance in Board, Panel's root is
    // itself a StarRow instance, and Stars/#0 is defined in StarRow. An outer override can thus
    // reach any depth without the inner templates knowing.
    WriteScene("S", R"({"objects": [{"template": "Prefabs/Board",
        "set": {"Right/Stars/#0": {"scale": 3}}}]})");
    const auto roots = BuildOk("S");
    ASSERT_EQ(roots.size(), 1u);
    GameObject* left = roots[0]->FindChild("Left");
    GameObject* right = roots[0]->FindChild("Right");
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->transform().localPosition(), Vec3(-200, 0, 0));
    EXPECT_EQ(left->ResolvePath("Title")->GetComponent<eng::Text>()->text(), "パネル");
    EXPECT_EQ(left->ResolvePath("Title")->GetComponent<eng::Text>()->fontSize(), 40);
    // Overrides merge field by field across levels. Right's Title takes its text from Panel and
    // its size 20 from Board, while Left, with no size override, falls back to StarRow's 40.
    EXPECT_EQ(right->ResolvePath("Title")->GetComponent<eng::Text>()->text(), "パネル");
    EXPECT_EQ(right->ResolvePath("Title")->GetComponent<eng::Text>()->fontSize(), 20);
    EXPECT_EQ(right->ResolvePath("Stars/#0")->transform().localScale(), Vec3(3, 3, 3));
    EXPECT_EQ(left->ResolvePath("Stars/#0")->transform().localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(roots[0]->ResolvePath("Left/Stars")->childCount(), 3);
}

// The message starts with the file and object path where the bad value is written, then lists the
// instancing places from the innermost outwards. Paths in the chain use the instance's name, so
// the inner template appears as "Outer/In" and not as "Outer/Inner".
TEST_F(SceneTemplateTest, ErrorDeepInNestedTemplatesNamesTheWholeChain) {
    WriteTemplate("Inner", R"({"root": {"name": "Inner", "components": [{"type": "Text", "bold": "yes"}]}})");
    WriteTemplate("Outer", R"({"root": {"name": "Outer", "children": [{"template": "Prefabs/Inner", "name": "In"}]}})");
    WriteScene("S", R"({"objects": [{"name": "Canvas", "children": [{"template": "Prefabs/Outer", "name": "Out"}]}]})");
    const auto errors = BuildErrors("S");
    ASSERT_EQ(errors.size(), 1u) << Joined(errors);
    EXPECT_EQ(errors[0],
              "templates/Inner.json: Inner: component 'Text': field 'bold' must be true or false (got string) "
              "(in Prefabs/Inner instanced at templates/Outer.json: Outer/In; "
              "in Prefabs/Outer instanced at scenes/S.json: Canvas/Out)");
}

// The root's Probe watches for "End", which is its own child. Finding it at Awake shows that
// components wake after the full tree is built, not as each object is made.
TEST_F(SceneTemplateTest, InstantiateMakesAnAwakeRootAfterTheWholeCopyExists) {
    WriteTemplate("Line", R"({"root": {"name": "Line", "components": [{"type": "Probe", "watch": "End"}],
        "children": [{"name": "End"}]}})");
    GameObject* line = loader().Instantiate("Prefabs/Line");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->parent(), nullptr);
    auto* probe = line->GetComponent<Probe>();
    EXPECT_EQ(probe->awakeCount, 1);
    EXPECT_TRUE(probe->watchedFoundAtAwake);
    EXPECT_EQ(runtime().Find("Line"), line);
    // The free function works on the same runtime as loader(), so its copy is counted as the
    // second root below.
    GameObject* second = eng::Instantiate("Prefabs/Line");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, line);
    EXPECT_EQ(runtime().Roots().size(), 2u);
}

// The flag decides how the template's own placement is read. With true it is a world placement and
// the local values are worked out from the parent; with false the same numbers are used as local
// values.
TEST_F(SceneTemplateTest, InstantiateUnderAParentKeepsWorldPlacementOrTakesTheParentsFrame) {
    WriteTemplate("Dot", R"({"root": {"name": "Dot", "position": [10, 20], "rotation": 30, "scale": 4,
        "components": [{"type": "Probe"}]}})");
    GameObject& pad = runtime().CreateObject("Pad");
    pad.transform().SetLocalPosition({100, 50, 0});
    pad.transform().SetLocalScale({2, 2, 1});
    pad.transform().SetLocalRotationZ(10);

    GameObject* kept = loader().Instantiate("Prefabs/Dot", pad, true);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->parent(), &pad);
    // Pad is offset, turned and scaled, so these world values hold only if all three are undone in
    // the local transform. For scale, world 4 under a parent of 2 gives local 2. The tolerances
    // allow for rounding in that conversion.
    EXPECT_NEAR(kept->transform().position().x, 10, 1e-3);
    EXPECT_NEAR(kept->transform().position().y, 20, 1e-3);
    EXPECT_NEAR(kept->transform().rotationZ(), 30, 1e-3);
    EXPECT_NEAR(kept->transform().lossyScale().x, 4, 1e-4);
    EXPECT_NEAR(kept->transform().localScale().x, 2, 1e-4);
    // The parent is already set when Awake runs, so components can rely on it there. The same
    // holds for the other mode below.
    EXPECT_EQ(kept->GetComponent<Probe>()->parentAtAwake, "Pad");

    GameObject* framed = eng::Instantiate("Prefabs/Dot", pad, false);
    ASSERT_NE(framed, nullptr);
    EXPECT_EQ(framed->parent(), &pad);
    // Nothing is converted in this mode, so the template's numbers come back exactly.
    EXPECT_EQ(framed->transform().localPosition(), Vec3(10, 20, 0));
    EXPECT_FLOAT_EQ(framed->transform().localRotationZ(), 30);
    EXPECT_EQ(framed->transform().localScale(), Vec3(4, 4, 4));
    EXPECT_EQ(framed->GetComponent<Probe>()->parentAtAwake, "Pad");
    EXPECT_EQ(pad.childCount(), 2);
    // Both copies hang under Pad, which leaves Pad as the sole root.
    EXPECT_EQ(runtime().Roots().size(), 1u);
}

// A template with errors yields nothing at all, not a partial copy. Broken holds two separate
// mistakes, an unknown type on the root and a bad size on its child, and both are reported in one
// call.
TEST_F(SceneTemplateTest, InstantiateOfAMissingOrBrokenTemplateLogsAndGivesNull) {
    WriteTemplate("Broken", R"({"root": {"name": "B", "components": [{"type": "Probe"}, {"type": "Nope"}],
        "children": [{"name": "C", "size": 3}]}})");
    GameObject& parent = runtime().CreateObject("Parent");
    eng::LogCapture log;
    EXPECT_EQ(loader().Instantiate("Prefabs/Missing"), nullptr);
    EXPECT_EQ(loader().Instantiate("Prefabs/Broken", parent, true), nullptr);
    EXPECT_TRUE(log.Contains("Instantiate 'Prefabs/Missing': templates/Missing.json: missing template 'Prefabs/Missing'"))
        << Joined(log.Lines());
    EXPECT_TRUE(log.Contains("Instantiate 'Prefabs/Broken': templates/Broken.json: B: unknown component type 'Nope'"));
    EXPECT_TRUE(log.Contains("templates/Broken.json: B/C: \"size\" must be [width, height]"));
    // One line for the missing template and one for each of the two mistakes in Broken.
    EXPECT_EQ(log.Lines().size(), 3u) << Joined(log.Lines());
    // The valid Probe and the child in Broken must leave no objects behind, neither under the
    // parent nor as a new root.
    EXPECT_EQ(parent.childCount(), 0);
    EXPECT_EQ(runtime().Roots().size(), 1u);
    // A frame must still run after the failed calls.
    runtime().Step(1.0f / 60);
}

// "{scene}" in a type name is replaced by the active scene's name when the template is
// instantiated, so one template can give a different component in each scene. With no scene loaded
// it becomes empty and the lookup fails.
TEST_F(SceneTemplateTest, InstantiateUsesTheActiveSceneNameForTypes) {
    WriteTemplate("Script", R"({"root": {"name": "Script", "components": [{"type": "C{scene}EventScript"}]}})");
    WriteScene("Menu4_2ContentsScene", R"({"objects": []})");
    {
        // The inner block limits the capture to the call that is expected to fail.
        eng::LogCapture log;
        EXPECT_EQ(loader().Instantiate("Prefabs/Script"), nullptr); // no scene: "CEventScript" is unknown
        EXPECT_TRUE(log.Contains("unknown component type 'CEventScript'"));
    }
    // The template file is unchanged; loading the scene is what makes the type name resolve.
    ASSERT_TRUE(runtime().LoadSceneNow("Menu4_2ContentsScene"));
    GameObject* script = loader().Instantiate("Prefabs/Script");
    ASSERT_NE(script, nullptr);
    EXPECT_NE(script->GetComponentByTypeName("CMenu4_2ContentsSceneEventScript"), nullptr);
}

TEST_F(SceneTemplateTest, InstantiateDuringAFrameRunsInTheFrameLoop) {
    // A component that instantiates from its Update; the copy starts on a later frame.
    class Spawner : public eng::Component {
    public:
        void Update() override {
            // The flag is set only on success, so one copy is made, and a failed call would be
            // tried again on the next Update.
            if (!spawned) spawned = eng::Instantiate("Prefabs/StarRow") != nullptr;
        }
        bool spawned = false;
    };
    auto* spawner = runtime().CreateObject("Spawner").AddComponent<Spawner>();
    runtime().Step(1.0f / 60);
    ASSERT_TRUE(spawner->spawned);
    GameObject* row = runtime().Find("StarRow");
    ASSERT_NE(row, nullptr);
    // Awake has run by the end of the frame that spawned the copy, and the next frame must not run
    // it again.
    EXPECT_EQ(row->GetComponent<Probe>()->awakeCount, 1);
    runtime().Step(1.0f / 60);
    EXPECT_EQ(row->GetComponent<Probe>()->awakeCount, 1);
}

} // namespace
