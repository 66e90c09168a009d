/*
 * Feeds the scene loader small JSON files and checks both ways a build can end: object trees that
 * match the file, or error lines and no objects. Each test writes its scenes, and where needed
 * templates or a PNG, before it builds. Building through the loader alone leaves components
 * asleep, while LoadSceneNow hands the scene to the runtime, which wakes them. Most rejections are
 * rows of one table, run by a parameterised test that looks for an error line holding all the
 * expected fragments; the cases that need several files, several names or a running runtime have
 * tests of their own.
 */
#include "engine/scene/scene_loader.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scene_fixture.h"

namespace {

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;
using scenetest::Joined;
using scenetest::Probe;

// Adds nothing to the fixture; it gives the plain tests a suite name apart from the parameterised
// suite below, which derives from the same fixture.
class SceneLoaderTest : public scenetest::SceneFixture {};

TEST_F(SceneLoaderTest, BuildsObjectsWithPlacementComponentsAndChildrenInOrder) {
    // The picture must exist before the build, because Panel's Image names it as its sprite.
    // Unequal sides let the width check below tell 64 from 32.
    WritePng("UI/panel", 64, 32);
    // Panel and Flat spell the same keys differently: Panel gives rotation and scale as single
    // numbers and position as three, while Flat gives rotation as three numbers and position and
    // scale as two. Title and Band cover full and one-axis stretch.
    WriteScene("Menu", R"({
      // comments are allowed in data files
      "objects": [
        {"name": "Canvas", "components": [{"type": "Canvas", "sortOrder": 2}], "children": [
          {"name": "Panel", "position": [10, -20, 5], "rotation": 90, "scale": 2, "size": [300, 200],
           "pivot": [0, 1], "components": [{"type": "Image", "sprite": "UI/panel", "color": "#FF000080"}],
           "children": [
             {"name": "Title", "stretch": true, "components": [{"type": "Text", "text": "たしざん"}]},
             {"name": "Flat", "position": [1, 2], "rotation": [10, 20, 30], "scale": [3, 4]},
             {"name": "Band", "stretch": "x", "anchor": [0.5, 1], "size": [10, 40]}
           ]},
          {"name": "Empty"}
        ]},
        {"name": "Second"}
      ]})");
    const auto roots = BuildOk("Menu");
    ASSERT_EQ(roots.size(), 2u);
    GameObject& canvas = *roots[0];
    EXPECT_EQ(canvas.name(), "Canvas");
    EXPECT_EQ(roots[1]->name(), "Second");
    ASSERT_EQ(canvas.childCount(), 2);
    GameObject* panel = canvas.ResolvePath("Panel");
    // An ASSERT, not an EXPECT, since the lines after it dereference the pointer; the other
    // lookups in this test follow the same rule.
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parent(), &canvas);
    EXPECT_EQ(panel->transform().localPosition(), Vec3(10, -20, 5));
    // A single rotation number is a turn about Z, and a single scale number applies to all three
    // axes, so 2 becomes (2, 2, 2).
    EXPECT_FLOAT_EQ(panel->transform().localRotationZ(), 90);
    EXPECT_EQ(panel->transform().localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(panel->transform().size(), Vec2(300, 200));
    EXPECT_EQ(panel->transform().pivot(), Vec2(0, 1));
    auto* image = panel->GetComponent<eng::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->TypeName(), "Image");
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->width, 64);
    // The hex colour reads as red, green, blue, alpha: FF is 255 and the last pair, 80, is 128.
    EXPECT_EQ(image->color(), eng::Color::FromBytes(255, 0, 0, 128));

    // "#0" picks a child by its zero-based position, so this finds Panel's first child, and the
    // name check then proves that file order was kept.
    GameObject* title = canvas.ResolvePath("Panel/#0");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->name(), "Title");
    EXPECT_TRUE(title->transform().stretch());
    // Title has no "size" of its own; stretching on both axes gives it Panel's 300 by 200. Panel's
    // scale of 2 does not enter into it.
    EXPECT_EQ(title->transform().size(), Vec2(300, 200));
    ASSERT_NE(title->GetComponent<eng::Text>(), nullptr);
    EXPECT_EQ(title->GetComponent<eng::Text>()->text(), "たしざん");

    GameObject* flat = canvas.ResolvePath("Panel/Flat");
    ASSERT_NE(flat, nullptr);
    // Numbers left out of a pair get neutral values: z is 0 for a position but 1 for a scale, as a
    // 0 there would flatten the object.
    EXPECT_EQ(flat->transform().localPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(flat->transform().localEulerAngles(), Vec3(10, 20, 30));
    EXPECT_EQ(flat->transform().localScale(), Vec3(3, 4, 1));
    // Without an "anchor" key the anchor stays unset, which differs from an anchor at (0, 0).
    EXPECT_FALSE(flat->transform().anchor());

    GameObject* band = canvas.ResolvePath("Panel/Band");
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(band->transform().stretchX());
    EXPECT_FALSE(band->transform().stretchY());
    // Stretching along x replaces only the width: the file's 10 gives way to Panel's 300, and the
    // height of 40 is kept.
    EXPECT_EQ(band->transform().size(), Vec2(300, 40));
    EXPECT_EQ(band->transform().anchor(), Vec2(0.5f, 1));
}

TEST_F(SceneLoaderTest, BuiltSceneIsAsleepAndWakesOnlyOnceWhollyBuilt) {
    // The first component looks up the last object in its Awake.
    WriteScene("Wake", R"({"objects": [
        {"name": "First", "components": [{"type": "Probe", "watch": "Last"}]},
        {"name": "Middle", "children": [{"name": "Last", "components": [{"type": "Probe"}]}]}
      ]})");
    {
        // The block drops this build's roots before the runtime loads its own copy of the same
        // scene. Nothing has woken at this point, since building alone calls no Awake.
        const auto roots = BuildOk("Wake");
        ASSERT_EQ(roots.size(), 2u);
        EXPECT_EQ(roots[0]->GetComponent<Probe>()->awakeCount, 0);
    }
    ASSERT_TRUE(runtime().LoadSceneNow("Wake"));
    auto* first = runtime().Find("First")->GetComponent<Probe>();
    auto* last = runtime().Find("Last")->GetComponent<Probe>();
    EXPECT_EQ(first->awakeCount, 1);
    // First stands before Last in the file, so its Awake can find Last only if the whole tree is
    // in place before the first Awake runs. Waking each object as it is built would make this
    // false.
    EXPECT_TRUE(first->watchedFoundAtAwake);
    EXPECT_EQ(last->awakeCount, 1);
    // The parent link must also be there by Awake, not only the object itself.
    EXPECT_EQ(last->parentAtAwake, "Middle");
    // A frame after the load must not wake the components a second time.
    runtime().Step(1.0f / 60);
    EXPECT_EQ(first->awakeCount, 1);
}

// The loader puts the scene's name in place of {scene} before it looks the type up: "C" +
// "Menu4_2ContentsScene" + "EventScript". The component is a Probe in C++ but reports the expanded
// name, so lookups by C++ type and by type name must both find it.
TEST_F(SceneLoaderTest, SceneTypePlaceholderTakesTheSceneName) {
    WriteScene("Menu4_2ContentsScene", R"({"objects": [
        {"name": "EventScript", "components": [{"type": "C{scene}EventScript", "number": 42}]}]})");
    const auto roots = BuildOk("Menu4_2ContentsScene");
    ASSERT_EQ(roots.size(), 1u);
    auto* script = roots[0]->GetComponent<Probe>();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->TypeName(), "CMenu4_2ContentsSceneEventScript");
    EXPECT_EQ(script->number, 42);
    EXPECT_NE(roots[0]->GetComponentByTypeName("CMenu4_2ContentsSceneEventScript"), nullptr);
}

// An empty list and an absent "objects" key both mean a scene without roots, not an error. A
// misspelt key is one, as the UnknownSceneKey row below shows.
TEST_F(SceneLoaderTest, EmptySceneHasNoObjects) {
    WriteScene("Blank", R"({"objects": []})");
    WriteScene("NoKey", R"({})");
    EXPECT_TRUE(BuildOk("Blank").empty());
    EXPECT_TRUE(BuildOk("NoKey").empty());
}

// Bad input: each case must fail with a message naming the file and the object path, and
// keep nothing.
struct BadScene {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters and digits.
    const char* label;
    const char* scene;
    std::vector<std::string> expected; // fragments of one error line
    // Pairs of template name and JSON text. A template written as "A" is referred to as
    // "Prefabs/A" in scenes and appears as templates/A.json in errors. The default lets rows
    // without templates leave the field out.
    std::vector<std::pair<std::string, std::string>> templates = {};
};

class SceneLoaderBadInput : public scenetest::SceneFixture, public ::testing::WithParamInterface<BadScene> {};

// Each row's scene is saved under the same name, so kScene can serve as the prefix for the whole
// table and C{scene}KeyManager expands to a known class name.
TEST_P(SceneLoaderBadInput, FailsWithFileAndObjectPath) {
    const BadScene& c = GetParam();
    for (const auto& [name, text] : c.templates) WriteTemplate(name, text);
    WriteScene("Menu4_2ContentsScene", c.scene);
    const std::vector<std::string> errors = BuildErrors("Menu4_2ContentsScene");
    bool matched = false;
    for (const auto& line : errors) {
        // One line must hold all the fragments; finding the file name in one error and the cause
        // in another does not count. Other error lines beside the matching one are accepted.
        bool all = true;
        for (const auto& fragment : c.expected) all = all && line.find(fragment) != std::string::npos;
        matched = matched || all;
    }
    EXPECT_TRUE(matched) << "no error line has all of the expected fragments; errors:\n" << Joined(errors);
}

// Ends in a colon and a space so that an object path can follow directly, as in kScene +
// "Canvas/Panel: ".
const std::string kScene = "scenes/Menu4_2ContentsScene.json: ";

INSTANTIATE_TEST_SUITE_P(
    SceneLoader, SceneLoaderBadInput,
    ::testing::Values(
        BadScene{"ParseError", "{\"objects\": [\n  {\"name\": \"A\"\n]}", {kScene, "parse error at line 3", "byte"}},
        BadScene{"NotAnObject", R"([1, 2])", {kScene, "a scene file must be an object"}},
        BadScene{"UnknownSceneKey", R"({"objects": [], "object": []})", {kScene, "unknown scene file key 'object'"}},
        BadScene{"UnknownClass",
                 R"({"objects": [{"name": "Canvas", "children": [{"name": "Panel", "components": [{"type": "Imag"}]}]}]})",
                 {kScene + "Canvas/Panel: ", "unknown component type 'Imag'"}},
        BadScene{"SceneTypeUnknown", R"({"objects": [{"name": "Keys", "components": [{"type": "C{scene}KeyManager"}]}]})",
                 {kScene + "Keys: ", "unknown component type 'CMenu4_2ContentsSceneKeyManager'",
                  "from 'C{scene}KeyManager'"}},
        BadScene{"UnknownField",
                 R"({"objects": [{"name": "Canvas", "children": [{"name": "Title", "components": [{"type": "Text", "txt": "x"}]}]}]})",
                 {kScene + "Canvas/Title: ", "component 'Text': unknown field 'txt'"}},
        BadScene{"FieldOfComponentWithoutFields", R"({"objects": [{"name": "A", "components": [{"type": "Throws"}]}]})",
                 {kScene + "A: ", "component 'Throws': reading its fields failed: bad value"}},
        BadScene{"WrongFieldType", R"({"objects": [{"name": "Title", "components": [{"type": "Text", "fontSize": "big"}]}]})",
                 {kScene + "Title: ", "component 'Text': field 'fontSize' must be an integer (got string)"}},
        BadScene{"FieldOutOfRange", R"({"objects": [{"name": "G", "components": [{"type": "CanvasGroup", "alpha": 2}]}]})",
                 {kScene + "G: ", "field 'alpha' must be between 0 and 1"}},
        BadScene{"UnknownObjectKey", R"({"objects": [{"name": "A", "children": [{"name": "B", "visible": false}]}]})",
                 {kScene + "A/B: ", "unknown object key 'visible'"}},
        BadScene{"SetOutsideInstance", R"({"objects": [{"name": "A", "set": {}}]})",
                 {kScene + "A: ", "unknown object key 'set'", "template instance"}},
        BadScene{"MissingName", R"({"objects": [{"name": "A", "children": [{"name": "B"}, {"position": [0, 0]}]}]})",
                 {kScene + "A/#1: ", "object has no \"name\""}},
        BadScene{"BadPosition", R"({"objects": [{"name": "A", "position": [1, "2"]}]})",
                 {kScene + "A: ", "\"position\" must be [x, y] or [x, y, z] (got array)"}},
        BadScene{"BadScale", R"({"objects": [{"name": "A", "scale": "2"}]})", {kScene + "A: ", "\"scale\" must be"}},
        BadScene{"BadStretch", R"({"objects": [{"name": "A", "stretch": "xy"}]})",
                 {kScene + "A: ", "\"stretch\" must be true, false, \"x\" or \"y\" (got string)"}},
        BadScene{"AnchorOutsideTheParent", R"({"objects": [{"name": "A", "anchor": [0.5, 1.5]}]})",
                 {kScene + "A: ", "\"anchor\" must be [ax, ay], each 0 to 1"}},
        BadScene{"ComponentsNotAList", R"({"objects": [{"name": "A", "components": {"type": "Image"}}]})",
                 {kScene + "A: ", "\"components\" must be a list"}},
        BadScene{"ComponentWithoutType", R"({"objects": [{"name": "A", "components": [{"sprite": "x"}]}]})",
                 {kScene + "A: ", "component #0 needs a \"type\""}},
        BadScene{"ChildNotAnObject", R"({"objects": [{"name": "A", "children": ["B"]}]})",
                 {kScene + "A/#0: ", "an object must be a JSON object (got string)"}},
        BadScene{"MissingTemplate", R"({"objects": [{"name": "Canvas", "children": [{"template": "Prefabs/Nothing", "name": "Row"}]}]})",
                 {kScene + "Canvas/Row: ", "missing template 'Prefabs/Nothing'"}},
        BadScene{"NotATemplatePath", R"({"objects": [{"template": "StarRow"}]})",
                 {kScene + "#0: ", "'StarRow' is not a template path"}},
        BadScene{"TemplateCycle", R"({"objects": [{"template": "Prefabs/A"}]})",
                 {"templates/B.json: ", "template cycle: Prefabs/A -> Prefabs/B -> Prefabs/A",
                  "instanced at scenes/Menu4_2ContentsScene.json: #0"},
                 {{"A", R"({"root": {"name": "A", "children": [{"template": "Prefabs/B"}]}})"},
                  {"B", R"({"root": {"name": "B", "children": [{"template": "Prefabs/A"}]}})"}}},
        BadScene{"SelfCycle", R"({"objects": [{"template": "Prefabs/Self"}]})", {"template cycle: Prefabs/Self -> Prefabs/Self"},
                 {{"Self", R"({"root": {"template": "Prefabs/Self"}})"}}},
        BadScene{"OverridePathMissing",
                 R"({"objects": [{"name": "Canvas", "children": [{"template": "Prefabs/Row", "name": "Stars", "set": {"Star/#3": {"scale": 0}}}]}]})",
                 {kScene + "Canvas/Stars: ", "\"set\" path 'Star/#3' does not exist in template Prefabs/Row"},
                 {{"Row", R"({"root": {"name": "Row", "children": [{"name": "Star"}]}})"}}},
        BadScene{"AddPathMissing", R"({"objects": [{"template": "Prefabs/Row", "add": {"Nope": []}}]})",
                 {kScene + "Row: ", "\"add\" path 'Nope' does not exist"},
                 {{"Row", R"({"root": {"name": "Row"}})"}}},
        BadScene{"MergeIntoAbsentComponent",
                 R"({"objects": [{"template": "Prefabs/Row", "set": {"": {"components": {"Text": {"text": "x"}}}}}]})",
                 {kScene + "Row: ", "no component 'Text' to merge into"},
                 {{"Row", R"({"root": {"name": "Row", "components": [{"type": "Image"}]}})"}}},
        BadScene{"ErrorInsideTemplate", R"({"objects": [{"name": "Canvas", "children": [{"template": "Prefabs/Row"}]}]})",
                 {"templates/Row.json: Row/Star: component 'Image': unknown field 'colour'",
                  "(in Prefabs/Row instanced at scenes/Menu4_2ContentsScene.json: Canvas/#0)"},
                 {{"Row", R"({"root": {"name": "Row", "children": [{"name": "Star", "components": [{"type": "Image", "colour": [1, 1, 1]}]}]}})"}}},
        BadScene{"BrokenTemplateFile", R"({"objects": [{"template": "Prefabs/Bad", "name": "X"}]})",
                 {kScene + "X: ", "template 'Prefabs/Bad' is broken", "Bad.json", "line 1"},
                 {{"Bad", R"({"root": )"}}},
        BadScene{"TemplateWithoutRoot", R"({"objects": [{"template": "Prefabs/NoRoot"}]})",
                 {"templates/NoRoot.json: ", "unknown template file key 'objects'"},
                 {{"NoRoot", R"({"objects": []})"}}},
        BadScene{"UnknownInstanceKey", R"({"objects": [{"template": "Prefabs/Row", "name": "R", "sets": {}}]})",
                 {kScene + "R: ", "unknown instance key 'sets'"},
                 {{"Row", R"({"root": {"name": "Row"}})"}}}),
    [](const ::testing::TestParamInfo<BadScene>& info) { return std::string(info.param.label); });

TEST_F(SceneLoaderTest, MissingSceneFileOrBadSceneNameIsAnError) {
    // Shared by all the calls below, so the one emptiness check at the end covers every failed
    // build.
    std::vector<std::shared_ptr<GameObject>> roots;
    eng::LoadResult result = loader().BuildScene("Nowhere", roots);
    EXPECT_FALSE(result.ok);
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].find("scenes/Nowhere.json: file not found"), std::string::npos) << result.errors[0];
    // These names are empty, hold a slash or are "..". They are turned down as names, so the
    // message differs from the "file not found" of a well-formed name whose file is absent.
    for (const char* name : {"", "../scenes/X", "a/b", ".."}) {
        result = loader().BuildScene(name, roots);
        EXPECT_FALSE(result.ok) << name;
        ASSERT_EQ(result.errors.size(), 1u);
        EXPECT_NE(result.errors[0].find("is not a scene name"), std::string::npos);
    }
    EXPECT_TRUE(roots.empty());
}

TEST_F(SceneLoaderTest, EveryErrorOfAFileIsReportedButLongListsAreCut) {
    std::string objects;
    // The raw string is split to slip the number in, and the comma precedes every entry but the
    // first: i = 7 gives ,{"name": "O7", "bad": 1}. Each object carries one unknown key and so
    // causes one error.
    for (int i = 0; i < 300; ++i) objects += std::string(i ? "," : "") + R"({"name": "O)" + std::to_string(i) + R"(", "bad": 1})";
    WriteScene("Many", R"({"objects": [)" + objects + "]}");
    WriteScene("Two", R"({"objects": [{"name": "A", "bad": 1}, {"name": "B", "components": [{"type": "Nope"}]}]})");
    // The faults sit in two different objects, so getting both shows that the loader goes on after
    // the first.
    EXPECT_EQ(BuildErrors("Two").size(), 2u);
    const auto errors = BuildErrors("Many");
    // 300 errors become 100 lines plus a closing line that counts the rest: 300 - 100 = 200.
    ASSERT_EQ(errors.size(), 101u);
    EXPECT_EQ(errors.back(), "... and 200 more errors");
}

TEST_F(SceneLoaderTest, BrokenSceneIsNotLoadedAndTheOldSceneStays) {
    WriteScene("Good", R"({"objects": [{"name": "Keep", "components": [{"type": "Probe"}]}]})");
    // The first object is valid on purpose: a loader that kept whatever it could build would leave
    // "New" behind, which the lookups below would notice.
    WriteScene("Bad", R"({"objects": [{"name": "New", "components": [{"type": "Probe"}]}, {"name": "Oops", "components": [{"type": "Nope"}]}]})");
    ASSERT_TRUE(runtime().LoadSceneNow("Good"));
    // Must exist before the failing load, since LoadSceneNow returns only false and the reason
    // goes to the log.
    eng::LogCapture log;
    EXPECT_FALSE(runtime().LoadSceneNow("Bad"));
    EXPECT_TRUE(log.Contains("scenes/Bad.json: Oops: unknown component type 'Nope'")) << Joined(log.Lines());
    EXPECT_EQ(runtime().ActiveSceneName(), "Good");
    ASSERT_NE(runtime().Find("Keep"), nullptr);
    EXPECT_EQ(runtime().Find("New"), nullptr);
    EXPECT_EQ(runtime().Roots().size(), 1u);
    runtime().Step(1.0f / 60); // the discarded components never run
    // Still 1 from the load of "Good": the failed load neither replaced Keep nor woke it again.
    EXPECT_EQ(runtime().Find("Keep")->GetComponent<Probe>()->awakeCount, 1);
}

TEST_F(SceneLoaderTest, RootCanvasTakesTheScreenSize) {
    WriteScene("Canvas", R"({"objects": [{"name": "Canvas", "size": [10, 10], "components": [
        {"type": "Canvas"}, {"type": "CanvasScaler", "match": 1}]}]})");
    ASSERT_TRUE(runtime().LoadSceneNow("Canvas"));
    // The file asks for 10 by 10, so a root canvas that kept its own size would fail here.
    EXPECT_EQ(runtime().Find("Canvas")->transform().size(), Vec2(750, 1334));
}

} // namespace
