/*
 * Writes scene JSON and small asset files into a temporary folder, lets the scene loader build
 * them, and compares what the component getters return with the values in the JSON. One test
 * covers accepted values, one fires pointer events at a loaded scene to see where the bound calls
 * arrive, and one checks the error texts for rejected values. The first and last only build the
 * scene, while the event test loads it into the runtime so that objects can be found by name.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/line_renderer.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/polygon_collider.h"
#include "engine/ui/text.h"
#include "scene_fixture.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::Vec2;
using eng::Vec3;
using scenetest::Joined;

// Adds nothing to the fixture but the suite name. gtest makes a new fixture object for each test,
// so no scene file or runtime carries over from one test to the next.
class FieldsOfEngineComponents : public scenetest::SceneFixture {};

TEST_F(FieldsOfEngineComponents, EveryFieldReachesItsComponent) {
    // The assets must exist for the build to find them. The scene names them without folder or
    // extension: "UI/panel" is sprites/UI/panel.png, and "Raw/bgm" is sounds/Raw/bgm.ogg.
    WritePng("UI/panel", 8, 8);
    WritePng("UI/star", 8, 8);
    WriteFile("sounds/Raw/bgm.ogg", "OggS");
    // In this raw string the \n of the Text stays a backslash and an n, and the JSON parser turns
    // it into a line break. The colours use different notations on purpose of coverage: four
    // numbers, three numbers and a hex string.
    WriteScene("All", R"({"objects": [{"name": "Canvas", "components": [
        {"type": "Canvas", "sortOrder": 3}, {"type": "CanvasScaler", "match": 0.5, "safeArea": [640, 1000]},
        {"type": "CanvasGroup", "alpha": 0.25, "blocksRaycasts": false}], "children": [
      {"name": "Image", "components": [{"type": "Image", "sprite": "UI/panel", "color": [0.5, 0.5, 0.5, 1],
          "raycastTarget": false, "preserveAspect": true, "sliceBorder": 12}]},
      {"name": "Text", "components": [{"type": "Text", "text": "1ねん\n2くみ", "fontSize": 66, "color": "#FFFFFF",
          "alignment": "LowerRight", "bold": true, "raycastTarget": true, "lineSpacing": 1.5}]},
      {"name": "Audio", "components": [{"type": "AudioSource", "clip": "Raw/bgm", "volume": 0.8, "loop": true,
          "playOnAwake": false}]},
      {"name": "Line", "components": [{"type": "LineRenderer", "points": [[0, 0], [10, 20, 1]], "startWidth": 8,
          "endWidth": 4, "cornerVertices": 5, "capVertices": 6, "useWorldSpace": false, "color": [1, 0, 0]}]},
      {"name": "Sparkle", "components": [{"type": "ParticleSystem", "sprite": "UI/star", "color": [1, 1, 0, 1],
          "rate": 10, "lifetime": 2, "speed": 50, "size": 20, "maxParticles": 30, "worldSpace": false,
          "playOnAwake": true}]},
      {"name": "Area", "components": [{"type": "PolygonCollider2D", "paths": [[[0, 0], [10, 0], [0, 10]]]}]},
      {"name": "Button", "components": [{"type": "Button", "onClick": [{"method": "Open"}], "interactable": false}]},
      {"name": "Trigger", "components": [{"type": "EventTrigger", "down": [{"method": "Down"}],
          "up": [{"method": "Up"}], "click": [{"object": "Canvas", "method": "Click"}],
          "beginDrag": [{"method": "Begin"}], "drag": [], "endDrag": [{"method": "End"}]}]}
    ]}]})");
    const auto roots = BuildOk("All");
    // BuildOk records a failed build but does not end the test, so this assertion has to stop it
    // before roots[0] is read.
    ASSERT_EQ(roots.size(), 1u);
    GameObject& canvas = *roots[0];
    EXPECT_EQ(canvas.GetComponent<eng::Canvas>()->sortOrder(), 3);
    EXPECT_FLOAT_EQ(canvas.GetComponent<eng::CanvasScaler>()->matchWidthOrHeight(), 0.5f);
    // 640 x 1000 lies inside the 750 x 1334 limit that the error test below expects to be
    // enforced.
    EXPECT_EQ(canvas.GetComponent<eng::CanvasScaler>()->safeArea(), eng::Vec2(640, 1000));
    EXPECT_FLOAT_EQ(canvas.GetComponent<eng::CanvasGroup>()->alpha(), 0.25f);
    EXPECT_FALSE(canvas.GetComponent<eng::CanvasGroup>()->blocksRaycasts());

    auto* image = canvas.FindChild("Image")->GetComponent<eng::Image>();
    EXPECT_EQ(image->sprite()->resourcePath, "UI/panel");
    EXPECT_EQ(image->color(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FALSE(image->raycastTarget());
    EXPECT_TRUE(image->preserveAspect());
    EXPECT_EQ(image->sliceBorder(), 12);

    auto* text = canvas.FindChild("Text")->GetComponent<eng::Text>();
    // Here the \n is an ordinary C++ escape, so the comparison holds only if the parser produced a
    // real line break.
    EXPECT_EQ(text->text(), "1ねん\n2くみ");
    EXPECT_EQ(text->fontSize(), 66);
    EXPECT_EQ(text->color(), Color::White());
    EXPECT_EQ(text->alignment(), eng::TextAnchor::LowerRight);
    EXPECT_TRUE(text->bold());
    EXPECT_TRUE(text->raycastTarget());
    EXPECT_FLOAT_EQ(text->lineSpacing(), 1.5f);

    auto* audio = canvas.FindChild("Audio")->GetComponent<eng::AudioSource>();
    // An assertion rather than an expectation, because the next line dereferences the clip.
    ASSERT_NE(audio->clip(), nullptr);
    EXPECT_EQ(audio->clip()->resourcePath, "Raw/bgm");
    EXPECT_FLOAT_EQ(audio->volume(), 0.8f);
    EXPECT_TRUE(audio->loop());
    EXPECT_FALSE(audio->playOnAwake());

    auto* line = canvas.FindChild("Line")->GetComponent<eng::LineRenderer>();
    // The first point has two numbers in the data, so its z must come out as 0; the second gives
    // its own z of 1.
    EXPECT_EQ(line->Positions(), (std::vector<Vec3>{{0, 0, 0}, {10, 20, 1}}));
    EXPECT_FLOAT_EQ(line->startWidth(), 8);
    EXPECT_FLOAT_EQ(line->endWidth(), 4);
    EXPECT_EQ(line->numCornerVertices(), 5);
    EXPECT_EQ(line->numCapVertices(), 6);
    EXPECT_FALSE(line->useWorldSpace());
    EXPECT_EQ(line->color(), Color(1, 0, 0));

    auto* sparkle = canvas.FindChild("Sparkle")->GetComponent<eng::ParticleSystem>();
    ASSERT_NE(sparkle->sprite(), nullptr);
    EXPECT_EQ(sparkle->sprite()->resourcePath, "UI/star");
    EXPECT_EQ(sparkle->color(), Color(1, 1, 0, 1));
    EXPECT_FALSE(sparkle->simulateInWorld());

    auto* area = canvas.FindChild("Area")->GetComponent<eng::PolygonCollider2D>();
    // The count is asserted first so that indexing the single path is valid.
    ASSERT_EQ(area->Paths().size(), 1u);
    EXPECT_EQ(area->Paths()[0], (std::vector<Vec2>{{0, 0}, {10, 0}, {0, 10}}));

    auto* button = canvas.FindChild("Button")->GetComponent<eng::Button>();
    // Only the stored binding is read here; the button is never clicked, so nothing needs to
    // provide a method named "Open".
    ASSERT_EQ(button->onClick().BoundCalls().size(), 1u);
    EXPECT_EQ(button->onClick().BoundCalls()[0].method, "Open");
    EXPECT_FALSE(button->interactable());
}

// The targets join their objects after the scene has loaded, so this passes only if a bound method
// is looked up when the event fires, not while the JSON is read.
TEST_F(FieldsOfEngineComponents, TriggerRunsTheCallsBoundInData) {
    class Target : public eng::Component {
    public:
        Target() {
            // Both targets register all three names, so a call that reaches the wrong object shows
            // up in that object's list. The lambda copies the name pointer, which stays valid
            // because it points to a string literal.
            for (const char* name : {"Down", "Up", "Click"})
                RegisterMethod(name, [this, name] { calls.push_back(name); });
        }
        std::vector<std::string> calls;
    };
    // "down" and "up" name no object and must go to the trigger's own object, while "click" names
    // "Canvas" and must go there.
    WriteScene("T", R"({"objects": [{"name": "Canvas", "children": [{"name": "Trigger", "components": [
        {"type": "EventTrigger", "down": [{"method": "Down"}], "up": [{"method": "Up"}],
         "click": [{"object": "Canvas", "method": "Click"}]}]}]}]})");
    ASSERT_TRUE(runtime().LoadSceneNow("T"));
    auto* onTrigger = runtime().Find("Trigger")->AddComponent<Target>();
    auto* onCanvas = runtime().Find("Canvas")->AddComponent<Target>();
    auto* trigger = runtime().Find("Trigger")->GetComponent<eng::EventTrigger>();
    eng::PointerEvent event;
    // The handlers are called directly, so the test needs no hit testing and the Canvas object
    // needs no Canvas component.
    trigger->OnPointerDown(event);
    trigger->OnPointerUp(event);
    trigger->OnPointerClick(event);
    // Comparing whole lists checks the order and also that "Click" did not run on the trigger's
    // own object.
    EXPECT_EQ(onTrigger->calls, (std::vector<std::string>{"Down", "Up"}));
    EXPECT_EQ(onCanvas->calls, (std::vector<std::string>{"Click"}));
}

TEST_F(FieldsOfEngineComponents, OutOfRangeAndUnknownValuesAreErrors) {
    // All the bad values sit in one scene because a single build must report them together instead
    // of stopping at the first. In the safe area only the width is wrong: 800 exceeds 750, while
    // 1334 equals the height limit.
    WriteScene("Bad", R"({"objects": [{"name": "A", "components": [
        {"type": "CanvasScaler", "match": 1.5, "safeArea": [800, 1334]}, {"type": "AudioSource", "volume": -1},
        {"type": "Text", "alignment": "Centre", "fontSize": 0}, {"type": "LineRenderer", "capVertices": -2},
        {"type": "Image", "sliceBorder": -1}, {"type": "EventTrigger", "press": []}]}]})");
    const auto errors = BuildErrors("Bad");
    const std::string all = Joined(errors);
    // Each fragment is searched for in the joined text, so the file and object path in front of it
    // do not matter here.
    for (const char* fragment :
         {"component 'CanvasScaler': field 'match' must be between 0 and 1 (got 1.5)",
          "component 'CanvasScaler': field 'safeArea' must be [width, height], above 0 and at most 750 x 1334 "
          "(got [800, 1334])",
          "component 'AudioSource': field 'volume' must be between 0 and 1 (got -1)",
          "component 'Text': field 'alignment' has unknown value 'Centre'",
          "component 'Text': field 'fontSize' must be at least 1 (got 0)",
          "component 'LineRenderer': field 'capVertices' must be at least 0 (got -2)",
          "component 'Image': field 'sliceBorder' must be at least 0", "component 'EventTrigger': unknown field 'press'"})
        EXPECT_NE(all.find(fragment), std::string::npos) << fragment << "\n" << all;
    // Two errors each from CanvasScaler and Text, and one each from AudioSource, LineRenderer,
    // Image and EventTrigger, make 8. The count catches extra errors that the fragment search
    // would miss.
    EXPECT_EQ(errors.size(), 8u) << all;
}

} // namespace
