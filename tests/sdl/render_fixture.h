/*
 * Joins an SDL session, a runtime, a memory surface and a scene renderer into a base class for
 * drawing tests. SetUp builds them through Start; a test then adds objects below a canvas, loads
 * pictures it has written to the temporary assets folder, draws, and reads pixels back. The
 * runtime and the surface share one size, so canvas positions map directly to surface pixels.
 */
#pragma once
// A runtime drawn by the scene renderer into a memory surface, with pictures made on
// the fly in a temporary assets folder.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/runtime.h"
#include "engine/resources/resources.h"
#include "engine/sdl/font_cache.h"
#include "engine/sdl/font_locator.h"
#include "engine/sdl/offscreen_target.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/sdl_session.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdl/sdl_test_support.h"
#include "support/fixture_assets.h"

namespace sdltest {

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override { Start(750, 1334); }
    // Takes things down in the reverse order of Start. The renderer was given the fonts and the
    // target's renderer and surface, so it goes first; the session goes last, after the SDL
    // objects made under it.
    void TearDown() override {
        renderer.reset();
        fonts.reset();
        runtime.reset();
        target.reset();
        session.reset();
    }

    void Start(int width, int height) {
        session = eng::sdl::SdlSession::Start(eng::sdl::SdlSession::kNone);
        // ASSERT only leaves Start, but the fatal failure reaches gtest through SetUp, which then
        // skips the test body.
        ASSERT_TRUE(session);
        eng::RuntimeOptions options;
        options.assetsDir = assets.Path();
        options.screenPixels = {static_cast<float>(width), static_cast<float>(height)};
        runtime = std::make_unique<eng::Runtime>(std::move(options));
        target = eng::sdl::OffscreenTarget::Create(width, height);
        ASSERT_TRUE(target);
        if (!systemFonts) systemFonts = std::make_shared<eng::sdl::FontSet>(eng::sdl::FindJapaneseFonts());
        // Each test gets a fresh cache, built from the font set that the first test looked up.
        fonts = std::make_shared<eng::sdl::FontCache>(*systemFonts);
        renderer = std::make_unique<eng::sdl::SceneRenderer>(target->renderer(), fonts, target->surface());
    }

    // A root canvas that fits the reference height.
    eng::GameObject& Canvas() {
        eng::GameObject& canvas = runtime->CreateObject("Canvas");
        canvas.AddComponent<eng::Canvas>();
        canvas.AddComponent<eng::CanvasScaler>();
        return canvas;
    }
    eng::GameObject& Object(const char* name, eng::GameObject& parent, eng::Vec2 position, eng::Vec2 size) {
        eng::GameObject& object = runtime->CreateObject(name, &parent);
        object.transform().SetLocalPosition({position.x, position.y, 0});
        object.transform().SetSize(size);
        return object;
    }
    eng::Image& AddImage(eng::GameObject& object, const char* sprite, eng::Color color = eng::Color::White()) {
        auto* image = object.AddComponent<eng::Image>();
        // The name is the path below the sprites folder without its extension: "Test/disc" is
        // sprites/Test/disc.png. A null name leaves the image without a sprite, for a plain
        // coloured rectangle.
        if (sprite) image->SetSprite(runtime->resources().LoadSprite(sprite));
        image->SetColor(color);
        return *image;
    }
    eng::Text& AddText(eng::GameObject& object, const std::string& text, int size = 40) {
        auto* t = object.AddComponent<eng::Text>();
        t->SetText(text);
        t->SetFontSize(size);
        return *t;
    }
    void Draw() {
        renderer->Draw(*runtime);
        // SDL may batch its drawing commands, so they are flushed before Pixel reads the surface.
        target->Flush();
    }
    uint32_t Pixel(int x, int y) const { return target->PixelAt(x, y); }

    static inline std::shared_ptr<eng::sdl::FontSet> systemFonts; // looked up once per test program
    testsupport::TempDir assets;
    std::unique_ptr<eng::sdl::SdlSession> session;
    std::unique_ptr<eng::Runtime> runtime;
    std::unique_ptr<eng::sdl::OffscreenTarget> target;
    std::shared_ptr<eng::sdl::FontCache> fonts;
    std::unique_ptr<eng::sdl::SceneRenderer> renderer;
};

} // namespace sdltest
