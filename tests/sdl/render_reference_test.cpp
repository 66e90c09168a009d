// Draws a small fixed scene on the software renderer and compares it with a committed
// reference image (SANSU_UPDATE_REFERENCE=1 rewrites it).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/field_reader.h"
#include "engine/ui/line_renderer.h"
#include "sdl/render_fixture.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::Vec3;

class RenderReferenceTest : public sdltest::RenderFixture {
protected:
    void SetUp() override {
        // The base builds the runtime first; the pictures only have to be on disk before the test
        // loads them by name.
        RenderFixture::SetUp();
        const auto sprites = assets.Path() / "sprites" / "Test";
        sdltest::WriteDiscPng(sprites / "disc.png", 64, 0xE04040);
        sdltest::WriteDiscPng(sprites / "white_disc.png", 64, 0xFFFFFF);
        sdltest::WriteFramePng(sprites / "frame.png", 48, 48, 12, 0x2050A0, 0xF0E0A0);
        // Green on the left and blue on the right, so a wrong turn or mirror shows up in the
        // image.
        sdltest::WritePng(sprites / "wide.png", 80, 40, [](int x, int) { return x < 40 ? 0xFF30A030u : 0xFF3030A0u; });
    }
};

TEST_F(RenderReferenceTest, FixedSceneMatchesReference) {
    // The label's pixels depend on the font, so without one the test stops here instead of
    // comparing a different picture.
    ASSERT_TRUE(fonts->HasFont()) << "Noto Sans CJK JP is needed (fonts-noto-cjk)";
    GameObject& canvas = Canvas();

    GameObject& background = Object("Background", canvas, {0, 0}, {0, 0});
    // The object is given no size of its own; its area comes from stretching over the canvas.
    background.transform().SetStretch(true);
    AddImage(background, nullptr, Color::FromBytes(250, 246, 232));

    AddImage(Object("Disc", canvas, {-220, 450}, {160, 160}), "Test/disc");
    GameObject& rotated = Object("Rotated", canvas, {180, 450}, {200, 100});
    rotated.transform().SetLocalRotationZ(30);
    AddImage(rotated, "Test/wide");
    // The 2:1 sprite keeps its shape in the square box and is drawn 200 x 100.
    AddImage(Object("Fitted", canvas, {-220, 220}, {200, 200}), "Test/wide").SetPreserveAspect(true);
    // Tinting multiplies colours, so a white sprite comes out in exactly the tint colour.
    AddImage(Object("Tinted", canvas, {220, 220}, {120, 120}), "Test/white_disc", Color::FromBytes(80, 160, 255));

    GameObject& panel = Object("Panel", canvas, {0, -80}, {500, 200});
    eng::Image& panelImage = AddImage(panel, "Test/frame");
    const nlohmann::json sliceFields = {{"sliceBorder", 12}};
    eng::FieldReader reader(sliceFields, nullptr, "test");
    panelImage.ReadFields(reader);
    // The border of 12 matches the one painted into frame.png. Checking it here separates a field
    // that was not read from a fault in the drawing.
    ASSERT_EQ(panelImage.sliceBorder(), 12);

    GameObject& label = Object("Label", panel, {0, 0}, {460, 180});
    auto* text = label.AddComponent<eng::Text>();
    // Covers colour tags with hex digits in both cases, a CRLF line break, and untagged text that
    // takes the colour set below.
    text->SetText("<color=#ff0000>あか</color>と<color=#0000FF>あお</color>\r\nすうじ 123");
    text->SetFontSize(56);
    text->SetColor(Color::FromBytes(40, 40, 40));

    GameObject& faded = Object("Faded", canvas, {0, -330}, {600, 120});
    // Half alpha blends the green evenly with the background: (0, 120, 60) over (250, 246, 232)
    // gives about (125, 183, 146).
    faded.AddComponent<eng::CanvasGroup>()->SetAlpha(0.5f);
    AddImage(faded, nullptr, Color::FromBytes(0, 120, 60));

    GameObject& stroke = Object("Stroke", canvas, {0, 0}, {0, 0});
    auto* line = stroke.AddComponent<eng::LineRenderer>();
    // The zigzag gives the stroke two inner corners that bend opposite ways, besides its two ends.
    line->SetPositions({Vec3{-300, -500}, Vec3{-100, -430}, Vec3{100, -560}, Vec3{300, -480}});
    line->SetWidth(18, 18);
    line->SetCornerVertices(4);
    line->SetCapVertices(4);
    line->SetColor(Color::FromBytes(30, 30, 120));

    // A fixed step of one frame keeps the scene the same from run to run.
    runtime->Step(1.0f / 60.0f);
    renderer->Draw(*runtime);
    sdltest::ExpectMatchesReference(*target, "fixed_scene");
}

} // namespace
