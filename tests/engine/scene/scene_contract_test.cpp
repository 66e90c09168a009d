/*
 * Checks how the loader compares a scene or template with the needs its components declare:
 * objects looked up by name and child paths below the component's object. The tests write JSON in
 * which a NeedsObjects component lists such needs, run CheckScene or CheckTemplate, and compare
 * the error texts. In a path, "#n" picks a child by index from 0 and other steps pick it by name.
 * Errors from building come first, and the needs are compared only when there are none. A real
 * load logs an unmet need but still succeeds.
 */
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "scene_fixture.h"
#include "support/scene_validation.h"

namespace {

using scenetest::Joined;

class SceneContractTest : public scenetest::SceneFixture {};

// LevelSelectMenu is found although it lies three levels below Canvas. The three manager names
// belong to no object in this scene and must still be accepted. The empty child path means the
// component's own object, "#0" is Inner, and "Inner/#1" is b.
TEST_F(SceneContractTest, MetContractPassesAndNothingIsKeptOrWoken) {
    WriteScene("S", R"({"objects": [
        {"name": "EventScript", "components": [{"type": "NeedsObjects",
            "objects": ["LevelSelectMenu", "Canvas/Panel/#0", "SoundManager", "BGMManager", "UnlockStateManager"],
            "childPaths": ["", "#0", "Inner/#1"]}],
         "children": [{"name": "Inner", "children": [{"name": "a"}, {"name": "b"}]}]},
        {"name": "Canvas", "children": [{"name": "Panel", "children": [{"name": "Deep",
            "children": [{"name": "LevelSelectMenu", "components": [{"type": "Probe"}]}]}]}]}
      ]})");
    const eng::LoadResult result = loader().CheckScene("S");
    EXPECT_TRUE(result.ok) << Joined(result.errors);
    // CheckScene builds objects to inspect them, but none may remain in the runtime afterwards.
    EXPECT_TRUE(runtime().Roots().empty());
    EXPECT_EQ(runtime().Find("LevelSelectMenu"), nullptr);
}

TEST_F(SceneContractTest, EveryUnmetNeedIsAnErrorWithObjectPath) {
    // LevelSelectMenu exists as a root, so only three of the four needs fail. "#0" leads to Row,
    // whose single child has index 0, so "#2" fails there; "Missing" fails at the first step.
    WriteScene("S", R"({"objects": [
        {"name": "Canvas", "children": [{"name": "Keys", "components": [{"type": "NeedsObjects",
            "objects": ["EventScript", "LevelSelectMenu"], "childPaths": ["#0/#2", "Missing"]}],
            "children": [{"name": "Row", "children": [{"name": "x"}]}]}]},
        {"name": "LevelSelectMenu"}
      ]})");
    const eng::LoadResult result = loader().CheckScene("S");
    EXPECT_FALSE(result.ok);
    // The exact list also fixes the order: objects before child paths, as NeedsObjects declares
    // them.
    EXPECT_EQ(result.errors,
              (std::vector<std::string>{
                  "scenes/S.json: Canvas/Keys: component 'NeedsObjects' looks up an object named 'EventScript', "
                  "which the scene does not have",
                  "scenes/S.json: Canvas/Keys: component 'NeedsObjects' reads child path '#0/#2', which does not "
                  "exist below its object (it stops at 'Row', which has no '#2')",
                  "scenes/S.json: Canvas/Keys: component 'NeedsObjects' reads child path 'Missing', which does not "
                  "exist below its object (it stops at its object, which has no 'Missing')"}));
}

TEST_F(SceneContractTest, ContractsInsideTemplateInstancesAreChecked) {
    WriteTemplate("Menu", R"({"root": {"name": "Menu", "components": [{"type": "NeedsObjects",
        "objects": ["EventScript"], "childPaths": ["#0"]}], "children": [{"name": "Button"}]}})");
    WriteScene("Good", R"({"objects": [{"name": "EventScript"}, {"template": "Prefabs/Menu"}]})");
    // This instance is renamed to "M", so the error must give the scene's file and the new name,
    // not those of the template.
    WriteScene("Bad", R"({"objects": [{"template": "Prefabs/Menu", "name": "M"}]})");
    // gtest evaluates the streamed message only on failure, so the second check normally does not
    // run.
    EXPECT_TRUE(loader().CheckScene("Good").ok) << Joined(loader().CheckScene("Good").errors);
    const eng::LoadResult bad = loader().CheckScene("Bad");
    ASSERT_EQ(bad.errors.size(), 1u) << Joined(bad.errors);
    EXPECT_NE(bad.errors[0].find("scenes/Bad.json: M: component 'NeedsObjects' looks up an object named 'EventScript'"),
              std::string::npos);
    // Alone, a template is checked for its child paths only.
    EXPECT_TRUE(loader().CheckTemplate("Prefabs/Menu").ok);
    // P has no children, so "#4" cannot be resolved even without a scene around it.
    WriteTemplate("BadPaths", R"({"root": {"name": "P", "components": [{"type": "NeedsObjects", "childPaths": ["#4"]}]}})");
    const eng::LoadResult badPaths = loader().CheckTemplate("Prefabs/BadPaths");
    ASSERT_EQ(badPaths.errors.size(), 1u);
    EXPECT_NE(badPaths.errors[0].find("templates/BadPaths.json: P: component 'NeedsObjects' reads child path '#4'"),
              std::string::npos);
}

// A mode panel whose answer area lost its keypad: the index path that led to the keypad's
// keys now runs into the check button, and the message says which templates it went through.
class SceneContractWithoutKeypadTest : public SceneContractTest {
protected:
    // The files are written in the constructor, after the base fixture has made its folder and
    // before the test body runs. From EasyMode, "#1" skips Signs to AnswerArea, the next "#1"
    // skips Box to Check, and "#9" fails because Check has only Label.
    SceneContractWithoutKeypadTest() {
        WriteTemplate("Button", R"({"root": {"name": "Check", "children": [{"name": "Label"}]}})");
        WriteTemplate("AnswerArea", R"({"root": {"name": "AnswerArea", "children": [
            {"name": "Box"}, {"template": "Prefabs/Button"}]}})");
        WriteTemplate("ModePanel", R"({"root": {"name": "Panel", "children": [
            {"name": "Signs"}, {"template": "Prefabs/AnswerArea"}]}})");
        WriteScene("S", R"({"objects": [{"name": "Canvas", "children": [{"template": "Prefabs/ModePanel",
            "name": "EasyMode", "components": [{"type": "NeedsObjects", "childPaths": ["#1/#1/#9"]}]}]}]})");
    }
    // Shared by both tests, so the check and a real load must word the problem identically. The
    // stopping point is given relative to EasyMode, and the templates run from the outermost to
    // the innermost.
    static constexpr char kError[] =
        "scenes/S.json: Canvas/EasyMode: component 'NeedsObjects' reads child path '#1/#1/#9', which does not exist "
        "below its object (it stops at 'AnswerArea/Check', which has no '#9'; template Prefabs/ModePanel > "
        "Prefabs/AnswerArea > Prefabs/Button)";
};

TEST_F(SceneContractWithoutKeypadTest, TheCheckNamesFileTemplatesAndMissingPath) {
    const eng::LoadResult result = loader().CheckScene("S");
    EXPECT_EQ(result.errors, std::vector<std::string>{kError});
}

// The capture starts before the load so that it sees the message. Unlike CheckScene, which returns
// a failed result for this scene, loading reports the unmet need once and keeps the objects.
TEST_F(SceneContractWithoutKeypadTest, LoadingTheSceneSaysItOnceAndStillLoads) {
    eng::LogCapture log;
    ASSERT_TRUE(runtime().LoadSceneNow("S"));
    EXPECT_EQ(log.Lines(), std::vector<std::string>{kError});
    EXPECT_NE(runtime().Find("EasyMode"), nullptr);
}

TEST_F(SceneContractTest, TemplateAloneLeavesSceneFamilyTypesToItsScenes) {
    // "{scene}" stands for the scene's name, so such a type can be resolved only inside a scene.
    // "Imag" has no placeholder and is an error everywhere.
    WriteTemplate("Frame", R"({"root": {"name": "Frame", "components": [{"type": "C{scene}EventScript", "number": 1}],
        "children": [{"name": "Keys", "components": [{"type": "C{scene}KeyManager"}, {"type": "Imag"}]}]}})");
    // The empty key under "set" addresses the template's root object, and the component is named
    // with the placeholder still in it.
    WriteTemplate("Variant", R"({"root": {"template": "Prefabs/Frame",
        "set": {"": {"components": {"C{scene}EventScript": {"number": 2}}}}}})");
    const eng::LoadResult alone = loader().CheckTemplate("Prefabs/Variant");
    ASSERT_EQ(alone.errors.size(), 1u) << Joined(alone.errors);
    EXPECT_NE(alone.errors[0].find("Frame/Keys: unknown component type 'Imag'"), std::string::npos);

    // With this scene name the first type becomes CMenu4_2ContentsSceneEventScript, which
    // TestRegistry registers as a Probe that reads "number". The KeyManager type is not
    // registered, so it joins "Imag" for two errors.
    WriteScene("Menu4_2ContentsScene", R"({"objects": [{"template": "Prefabs/Variant"}]})");
    const eng::LoadResult inScene = loader().CheckScene("Menu4_2ContentsScene");
    EXPECT_EQ(inScene.errors.size(), 2u) << Joined(inScene.errors);
    EXPECT_NE(Joined(inScene.errors).find("unknown component type 'CMenu4_2ContentsSceneKeyManager'"), std::string::npos);
    EXPECT_EQ(Joined(inScene.errors).find("EventScript"), std::string::npos);
}

TEST_F(SceneContractTest, LoadErrorsComeFirstAndStopTheCheck) {
    // Two things are wrong here: "oops" is an unknown field and no object is named "Z". Only the
    // first may be reported.
    WriteScene("S", R"({"objects": [{"name": "A", "components": [{"type": "NeedsObjects", "objects": ["Z"], "oops": 1}]}]})");
    const eng::LoadResult result = loader().CheckScene("S");
    ASSERT_EQ(result.errors.size(), 1u) << Joined(result.errors);
    EXPECT_NE(result.errors[0].find("unknown field 'oops'"), std::string::npos);
    // A missing file gives a failed result too.
    EXPECT_FALSE(loader().CheckScene("Absent").ok);
    EXPECT_FALSE(loader().CheckTemplate("Prefabs/Absent").ok);
}

TEST_F(SceneContractTest, ValidationHelperListsEveryError) {
    WriteScene("Fine", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "Image"}]}]})");
    WriteScene("Broken", R"({"objects": [{"name": "A", "components": [{"type": "Imag"}]}, {"name": "B", "x": 1}]})");
    WriteTemplate("Fine", R"({"root": {"name": "T", "components": [{"type": "Text", "text": "あ"}]}})");
    testsupport::ExpectSceneValid("Fine", AssetsDir());
    testsupport::ExpectTemplateValid("Prefabs/Fine", AssetsDir());
    const std::filesystem::path dir = AssetsDir();
    // EXPECT_NONFATAL_FAILURE demands exactly one failure containing the given text. Broken has
    // two errors, so the helper must put both into one message; it is run twice to look for each.
    EXPECT_NONFATAL_FAILURE(testsupport::ExpectSceneValid("Broken", dir), "scenes/Broken.json: A: unknown component type 'Imag'");
    EXPECT_NONFATAL_FAILURE(testsupport::ExpectSceneValid("Broken", dir), "scenes/Broken.json: B: unknown object key 'x'");
    EXPECT_NONFATAL_FAILURE(testsupport::ExpectTemplateValid("Prefabs/None", dir), "missing template 'Prefabs/None'");
    // Broken was written after Fine but is listed first, so the names must come back sorted.
    // Template paths keep the "Prefabs/" prefix that CheckTemplate expects.
    EXPECT_EQ(testsupport::AllSceneNames(dir), (std::vector<std::string>{"Broken", "Fine"}));
    EXPECT_EQ(testsupport::AllTemplatePaths(dir), (std::vector<std::string>{"Prefabs/Fine"}));
}

} // namespace
