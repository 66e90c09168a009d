// What the scene renderer draws where, and that odd input never breaks it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <SDL.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/field_reader.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/sprite_textures.h"
#include "engine/sdl/text_renderer.h"
#include "engine/sdl/transformed_sprite_cache.h"
#include "engine/ui/line_renderer.h"
#include "sdl/render_fixture.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::Vec2;

// Builds small canvases through the shared fixture, draws them and reads pixels back from a memory
// target of 750 x 1334, unless a test restarts it at another size. The canvas has its origin in
// the middle with y upwards and pixels count from the top left, so canvas (x, y) is pixel (375 +
// x, 667 - y). Picture files are written before the image that names them is added. Tests of the
// text, sprite and scaled-copy caches draw many frames and read the renderer's counters, because
// several of those limits are counted in frames.
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;

class SceneRendererTest : public sdltest::RenderFixture {};

TEST_F(SceneRendererTest, ImageWithoutSpriteFillsItsRectangle) {
    GameObject& canvas = Canvas();
    AddImage(Object("Panel", canvas, {100, 200}, {50, 40}), nullptr, Color::FromBytes(255, 0, 0));
    Draw();
    // Canvas (100, 200) is pixel (475, 467); the rectangle spans x 450-500, y 447-487.
    EXPECT_EQ(Pixel(475, 467), kRed);
    // The ends are exclusive: 450 to 499 are the 50 columns and 447 to 486 the 40 rows, so the
    // four black probes sit directly outside the edges.
    EXPECT_EQ(Pixel(450, 447), kRed);
    EXPECT_EQ(Pixel(499, 486), kRed);
    EXPECT_EQ(Pixel(449, 467), kBlack);
    EXPECT_EQ(Pixel(500, 467), kBlack);
    EXPECT_EQ(Pixel(475, 446), kBlack);
    EXPECT_EQ(Pixel(475, 487), kBlack);
}

TEST_F(SceneRendererTest, CanvasScalesWithTheScreen) {
    // The fixture is taken down by hand so that Start can build a target of another size. This
    // comes before Canvas(), since objects made earlier would belong to the old runtime.
    TearDown();
    Start(375, 667); // half the reference size
    GameObject& canvas = Canvas();
    AddImage(Object("Panel", canvas, {100, 200}, {50, 40}), nullptr, Color::FromBytes(255, 0, 0));
    Draw();
    // At scale 0.5 the centre is (187.5 + 50, 333.5 - 100) = (237.5, 233.5) and the panel 25 x 20,
    // so it spans x 225 to 250 and y 223.5 to 243.5. Row 224 is the first one wholly inside.
    EXPECT_EQ(Pixel(237, 233), kRed);
    EXPECT_EQ(Pixel(225, 224), kRed);
    EXPECT_EQ(Pixel(224, 233), kBlack);
    EXPECT_EQ(Pixel(250, 233), kBlack);
}

TEST_F(SceneRendererTest, WideWindowKeepsTheHeightAndShowsMoreCanvas) {
    TearDown();
    Start(1500, 1334); // twice as wide: match 1 keeps one pixel per unit
    GameObject& canvas = Canvas();
    GameObject& background = Object("Background", canvas, {0, 0}, {0, 0});
    // The object's own size is 0 x 0, so the area filled can only come from stretching to the
    // parent.
    background.transform().SetStretch(true);
    AddImage(background, nullptr, Color::FromBytes(0, 255, 0));
    AddImage(Object("Dot", canvas, {-700, 0}, {10, 10}), nullptr, Color::FromBytes(255, 0, 0));
    runtime->Step(1.0f / 60);
    Draw();
    EXPECT_EQ(Pixel(0, 0), kGreen);     // the stretched background fills the whole window
    EXPECT_EQ(Pixel(1499, 1333), kGreen);
    EXPECT_EQ(Pixel(50, 667), kRed);     // canvas x -700 is 50 pixels from the left edge
}

TEST_F(SceneRendererTest, TintAndOpacityGroupsMultiply) {
    sdltest::WritePng(assets.Path() / "sprites" / "Test" / "white.png", 4, 4, [](int, int) { return 0xFFFFFFFFu; });
    GameObject& canvas = Canvas();
    GameObject& group = Object("Group", canvas, {0, 0}, {100, 100});
    // White times the red tint at alpha 0.5 over black gives 255 * 0.5 = 127.5 in the red channel,
    // hence 128 with a little room for rounding.
    group.AddComponent<eng::CanvasGroup>()->SetAlpha(0.5f);
    AddImage(Object("Sprite", group, {0, 0}, {100, 100}), "Test/white", Color::FromBytes(255, 0, 0));
    Draw();
    const uint32_t p = Pixel(375, 667);
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 128, 2); // half red over black
    EXPECT_EQ(p & 0xFFFF, 0u);
}

// Covers three separate ways to be invisible, all over the same pixel: a group with alpha 0, a
// scale of 0 on one axis and a colour with alpha 0.
TEST_F(SceneRendererTest, HiddenThingsDrawNothing) {
    GameObject& canvas = Canvas();
    GameObject& faded = Object("Faded", canvas, {0, 0}, {100, 100});
    faded.AddComponent<eng::CanvasGroup>()->SetAlpha(0);
    AddImage(faded, nullptr, Color::FromBytes(255, 0, 0));
    GameObject& flat = Object("Flat", canvas, {0, 0}, {100, 100});
    flat.transform().SetLocalScale({1, 0, 1});
    AddImage(flat, nullptr, Color::FromBytes(255, 0, 0));
    AddImage(Object("Clear", canvas, {0, 0}, {100, 100}), nullptr, Color(1, 0, 0, 0));
    Draw();
    EXPECT_EQ(Pixel(375, 667), kBlack);
}

TEST_F(SceneRendererTest, PreserveAspectLeavesTheSpareSidesEmpty) {
    sdltest::WritePng(assets.Path() / "sprites" / "Test" / "wide.png", 40, 20, [](int, int) { return 0xFFFF0000u; });
    GameObject& canvas = Canvas();
    AddImage(Object("Fitted", canvas, {0, 0}, {100, 100}), "Test/wide").SetPreserveAspect(true);
    Draw();
    // The 40 x 20 picture fits by the smaller factor, min(100 / 40, 100 / 20) = 2.5, and becomes
    // 100 x 50. It spans y 642 to 692, so 637 is empty, while x 330 lies within the full width of
    // 325 to 425.
    EXPECT_EQ(Pixel(375, 667), kRed);
    EXPECT_EQ(Pixel(375, 667 - 30), kBlack); // the picture is 50 tall, not 100
    EXPECT_EQ(Pixel(330, 667), kRed);
}

TEST_F(SceneRendererTest, RotatedImageTurnsCounterClockwise) {
    GameObject& canvas = Canvas();
    GameObject& bar = Object("Bar", canvas, {0, 0}, {200, 10});
    bar.transform().SetLocalRotationZ(90);
    AddImage(bar, nullptr, Color::FromBytes(255, 0, 0));
    Draw();
    // After the quarter turn the 200 x 10 bar covers y 567 to 767 and x 370 to 380.
    EXPECT_EQ(Pixel(375, 667 - 90), kRed);
    EXPECT_EQ(Pixel(375 + 90, 667), kBlack);
}

TEST_F(SceneRendererTest, StrokeIsDrawnInCanvasUnits) {
    GameObject& canvas = Canvas();
    auto* line = Object("Line", canvas, {0, 0}, {0, 0}).AddComponent<eng::LineRenderer>();
    line->SetPositions({{-100, 0, 0}, {100, 0, 0}});
    line->SetWidth(20, 20);
    line->SetColor(Color::FromBytes(0, 255, 0));
    Draw();
    EXPECT_EQ(Pixel(375, 667), kGreen);
    // A width of 20 reaches 10 to each side of the line: 8 above is inside, 13 above is outside.
    // The stroke ends at x 475, so 485 must stay black.
    EXPECT_EQ(Pixel(375, 667 - 8), kGreen);
    EXPECT_EQ(Pixel(375, 667 - 13), kBlack);
    EXPECT_EQ(Pixel(375 + 110, 667), kBlack);
}

TEST_F(SceneRendererTest, TextOverflowsItsRectangleInsteadOfBeingClipped) {
    GameObject& canvas = Canvas();
    eng::Text& text = AddText(Object("Label", canvas, {0, 0}, {100, 20}), "あいうえお\r\nかきくけこ\r\nさしすせそ", 40);
    text.SetColor(Color::White());
    Draw();
    // The rectangle spans only y 657 to 677, and the rows counted stop at 656. Anything lit there
    // is text above its box, since three lines at size 40 cannot fit into a height of 20.
    int litAbove = 0;
    for (int y = 0; y < 667 - 10; ++y)
        for (int x = 300; x < 450; ++x) litAbove += Pixel(x, y) != kBlack;
    EXPECT_GT(litAbove, 0);
}

TEST_F(SceneRendererTest, OddTextsNeverFail) {
    struct Case {
        std::string text;
        int fontSize;
        Vec2 size;
        float scale;
    };
    const std::string longLine(6000, 'w');
    // The odd bytes are invalid UTF-8 that ends in the middle of a three-byte character. The last
    // text is built with an explicit length of 3, because the literal alone would stop at the zero
    // byte.
    const Case cases[] = {
        {"", 40, {100, 100}, 1},
        {"\r\n\r\n", 40, {100, 100}, 1},
        {"<color=#ff0000></color>", 40, {100, 100}, 1},
        {"<color=#ff0000", 40, {100, 100}, 1},
        {std::string("\xff\xfe\xe3\x81"), 40, {100, 100}, 1},
        {longLine, 40, {300, 100}, 1},
        {longLine, 40, {0, 0}, 1},
        {"あいう", 0, {100, 100}, 1},
        {"あいう", -5, {100, 100}, 1},
        {"あいう", 1000000, {100, 100}, 1},
        {"あいう", 40, {-50, -50}, 1},
        {"あいう", 40, {100, 100}, 1e-6f},
        {"あいう", 40, {100, 100}, 1e6f},
        {std::string("a\0b", 3), 40, {100, 100}, 1},
    };
    GameObject& canvas = Canvas();
    for (const Case& c : cases) {
        GameObject& object = Object("Label", canvas, {0, 0}, c.size);
        object.transform().SetLocalScale({c.scale, c.scale, 1});
        AddText(object, c.text, c.fontSize).SetColor(Color::White());
    }
    // No pixel is checked: getting through both frames is the whole test. The second frame meets
    // whatever the first one left in the caches.
    Draw();
    Draw();
    SUCCEED();
}

TEST_F(SceneRendererTest, EmptyTextLeavesTheFrameUntouched) {
    GameObject& canvas = Canvas();
    AddText(Object("Label", canvas, {0, 0}, {400, 200}), "", 40).SetColor(Color::White());
    Draw();
    for (int y = 567; y < 767; y += 5)
        for (int x = 175; x < 575; x += 5) ASSERT_EQ(Pixel(x, y), kBlack);
}

TEST_F(SceneRendererTest, TextTexturesAreReusedAndIdleOnesDropped) {
    GameObject& canvas = Canvas();
    eng::Text& text = AddText(Object("Label", canvas, {0, 0}, {600, 100}), "<color=#ff0000>あか</color>と", 40);
    Draw();
    const size_t afterFirst = renderer->text().CachedTextureCount();
    EXPECT_EQ(afterFirst, 2u); // one texture per coloured run
    // The unchanged text must be drawn from the textures it already has, so the count may not
    // move.
    for (int i = 0; i < 5; ++i) Draw();
    EXPECT_EQ(renderer->text().CachedTextureCount(), afterFirst);
    text.SetText("");
    // The emptied text no longer uses its textures or layout, so both go idle. The 60 extra frames
    // mean that dropping need not happen on the exact frame the limit is reached.
    for (int64_t i = 0; i <= eng::sdl::TextRenderer::kIdleFrames + 60; ++i) Draw();
    EXPECT_EQ(renderer->text().CachedTextureCount(), 0u);
    EXPECT_EQ(renderer->text().CachedLayoutCount(), 0u);
}

TEST_F(SceneRendererTest, TextTextureCountStaysBounded) {
    GameObject& canvas = Canvas();
    eng::Text& text = AddText(Object("Counter", canvas, {0, 0}, {600, 100}), "", 20);
    const size_t limit = eng::sdl::TextRenderer::kMaxTextures;
    // Each number is a new text and wants a new texture, far more of them than the limit. Checking
    // after every frame catches a brief overshoot too; one texture above the limit is accepted.
    for (size_t i = 0; i < limit + 300; ++i) {
        text.SetText(std::to_string(i));
        Draw();
        ASSERT_LE(renderer->text().CachedTextureCount(), limit + 1);
    }
}

TEST_F(SceneRendererTest, SpriteTextureIsLoadedOnceAndKeptOnTheSprite) {
    sdltest::WritePng(assets.Path() / "sprites" / "Test" / "dot.png", 2, 2, [](int, int) { return 0xFFFF0000u; });
    GameObject& canvas = Canvas();
    AddImage(Object("A", canvas, {-100, 0}, {50, 50}), "Test/dot");
    AddImage(Object("B", canvas, {100, 0}, {50, 50}), "Test/dot");
    Draw();
    // Asking for the same name gives the sprite object that both images drew, which is why its
    // backendData is already set here.
    const auto sprite = runtime->resources().LoadSprite("Test/dot");
    ASSERT_TRUE(sprite && sprite->backendData);
    // The address is only compared, never followed: if it is unchanged after another frame, the
    // texture slot was kept and not made anew.
    const void* slot = sprite->backendData.get();
    Draw();
    EXPECT_EQ(sprite->backendData.get(), slot);
    EXPECT_EQ(Pixel(275, 667), kRed);
    EXPECT_EQ(Pixel(475, 667), kRed);
}

TEST_F(SceneRendererTest, UndecodablePictureDrawsNothingAndLogsOnce) {
    // A valid PNG header on a broken body: the resource cache accepts it, decoding fails.
    const auto file = assets.Path() / "sprites" / "Test" / "broken.png";
    std::filesystem::create_directories(file.parent_path());
    {
        const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                        0, 0, 0, 8, 0, 0, 0, 8, 8, 6, 0, 0, 0, 0, 0, 0, 0};
        // The stream closes at the end of this block, so the bytes are on disk before the sprite
        // is looked up.
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(header), sizeof header);
        out << "garbage";
    }
    GameObject& canvas = Canvas();
    AddImage(Object("Broken", canvas, {0, 0}, {100, 100}), "Test/broken", Color::FromBytes(255, 0, 0));
    // The sprite itself must load, so that the failure under test happens later, when the picture
    // is decoded for drawing.
    ASSERT_TRUE(runtime->resources().LoadSprite("Test/broken"));
    eng::LogCapture log;
    Draw();
    Draw();
    Draw();
    // The image is tinted red, so falling back to a plain filled rectangle would show up here. One
    // log entry after three frames means the failure is remembered and not reported again.
    EXPECT_EQ(Pixel(375, 667), kBlack);
    EXPECT_EQ(log.Count("Test/broken"), 1);
}

TEST_F(SceneRendererTest, SpritesOutliveTheirRendererAndReloadInTheNext) {
    sdltest::WritePng(assets.Path() / "sprites" / "Test" / "dot.png", 2, 2, [](int, int) { return 0xFFFF0000u; });
    GameObject& canvas = Canvas();
    AddImage(Object("A", canvas, {0, 0}, {50, 50}), "Test/dot");
    Draw();
    // The new renderer is constructed before the assignment destroys the old one, so for a moment
    // both exist. The sprite still carries the old renderer's data, which the new one must replace
    // with its own.
    renderer = std::make_unique<eng::sdl::SceneRenderer>(target->renderer(), fonts);
    Draw();
    EXPECT_EQ(Pixel(375, 667), kRed);
    // And the runtime (with its sprites) may go first too.
    runtime.reset();
    renderer.reset();
}

TEST_F(SceneRendererTest, MovingAScaledSpriteReusesItsCopyAndIdleCopiesAreDropped) {
    ASSERT_NE(renderer->transformed(), nullptr); // the memory surface draws in software
    sdltest::WriteDiscPng(assets.Path() / "sprites" / "Test" / "disc.png", 64, 0xFF0000);
    GameObject& canvas = Canvas();
    GameObject& disc = Object("Disc", canvas, {0, 0}, {100, 100});
    AddImage(disc, "Test/disc");
    Draw();
    EXPECT_EQ(renderer->transformed()->Count(), 1u);
    // Whole-pixel moves change neither size nor angle, so the one scaled copy has to serve all ten
    // positions.
    for (int i = 0; i < 10; ++i) {
        disc.transform().SetLocalPosition({static_cast<float>(i * 7), static_cast<float>(-i * 3), 0});
        Draw();
    }
    EXPECT_EQ(renderer->transformed()->Count(), 1u);
    // The last round has i = 9: 9 * 7 = 63 to the right and 9 * 3 = 27 down.
    EXPECT_EQ(Pixel(375 + 63, 667 + 27), kRed);
    // Scaling to 0 keeps the object in the scene but undrawn, so its copy starts to age.
    disc.transform().SetLocalScale({0, 0, 1});
    for (int64_t i = 0; i <= eng::sdl::TransformedSpriteCache::kIdleFrames + 60; ++i) Draw();
    EXPECT_EQ(renderer->transformed()->Count(), 0u);
    EXPECT_EQ(renderer->transformed()->Bytes(), 0u);
}

TEST_F(SceneRendererTest, NewPicturesOfAFrameAreDecodedTogether) {
    const auto dir = assets.Path() / "sprites" / "Test";
    const uint32_t colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF};
    for (int i = 0; i < 5; ++i)
        sdltest::WritePng(dir / ("c" + std::to_string(i) + ".png"), 8, 8,
                          [&](int, int) { return 0xFF000000u | colours[i]; });
    std::filesystem::create_directories(dir);
    {
        // A PNG header on a broken body.
        const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                        0, 0, 0, 8, 0, 0, 0, 8, 8, 6, 0, 0, 0, 0, 0, 0, 0};
        std::ofstream out(dir / "broken.png", std::ios::binary);
        out.write(reinterpret_cast<const char*>(header), sizeof header);
    }
    GameObject& canvas = Canvas();
    for (int i = 0; i < 5; ++i)
        AddImage(Object("C", canvas, {static_cast<float>(-300 + i * 150), 0}, {64, 64}),
                 ("Test/c" + std::to_string(i)).c_str());
    AddImage(Object("Broken", canvas, {0, 300}, {64, 64}), "Test/broken");
    eng::LogCapture log;
    // All six files are new in this first frame, and the broken one must not spoil the others.
    Draw();
    Draw();
    // The centres lie at canvas x -300 to 300 in steps of 150, which are pixels 75, 225, 375, 525
    // and 675.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Pixel(75 + i * 150, 667), 0xFF000000u | colours[i]) << i;
    EXPECT_EQ(Pixel(375, 367), kBlack);
    EXPECT_EQ(log.Count("Test/broken"), 1);
}

TEST_F(SceneRendererTest, AFontFileThatIsNoFontFallsBackToTheSystemFont) {
    const auto notAFont = assets.Path() / "font.ttf";
    // The temporary stream is destroyed at the end of the statement, so the text is written out
    // before the cache opens the file.
    std::ofstream(notAFont) << "not a font";
    eng::LogCapture log;
    eng::sdl::FontCache cache(eng::sdl::FontSetFromFile(notAFont.string()));
    // The only file given is no font, so a font here can only come from the fallback; the test
    // needs a system font on the machine it runs on.
    EXPECT_NE(cache.Get(40, false), nullptr);
    EXPECT_TRUE(log.Contains("cannot be opened"));
}

TEST_F(SceneRendererTest, ATurningPictureIsDrawnStraightWithoutNewCopies) {
    sdltest::WriteDiscPng(assets.Path() / "sprites" / "Test" / "disc.png", 64, 0xFF0000);
    GameObject& canvas = Canvas();
    GameObject& wheel = Object("Wheel", canvas, {0, 0}, {300, 150});
    AddImage(wheel, "Test/disc");
    wheel.transform().SetLocalRotationZ(10);
    Draw();
    const size_t copies = renderer->transformed()->Count(); // the first angle is copied
    // The angle changes by 1.5 degrees before every frame, so a copy would be right for one frame
    // only. The picture must be drawn directly each time and the number of copies must stay where
    // it was.
    for (int i = 1; i <= 20; ++i) {
        wheel.transform().SetLocalRotationZ(10.0f + static_cast<float>(i) * 1.5f);
        Draw();
        EXPECT_EQ(renderer->transformed()->DirectDraws(), 1) << i;
    }
    EXPECT_EQ(renderer->transformed()->Count(), copies);
    EXPECT_EQ(Pixel(375, 667), kRed);
    // Once it stops turning it is copied again and drawn from the copy.
    Draw();
    Draw();
    EXPECT_EQ(renderer->transformed()->DirectDraws(), 0);
    EXPECT_EQ(renderer->transformed()->Count(), copies + 1);
}

TEST_F(SceneRendererTest, ANineSlicePictureDrawnStraightLooksLikeItsCopies) {
    // A tall frame squeezed flat: its side pieces shrink twenty times along one axis only.
    sdltest::WriteFramePng(assets.Path() / "sprites" / "Test" / "frame.png", 120, 400, 20, 0x2050A0, 0xF0E0A0);
    GameObject& canvas = Canvas();
    GameObject& panel = Object("Panel", canvas, {0, 0}, {180, 56});
    eng::Image& image = AddImage(panel, "Test/frame");
    // The border of 20 equals the width of the painted frame, so the slices cut exactly between
    // frame and filling.
    const nlohmann::json fields = {{"sliceBorder", 20}};
    eng::FieldReader reader(fields, nullptr, "test");
    image.ReadFields(reader);
    // Drawing at another size first makes the next frame one in which the panel has changed, which
    // is what leads to direct drawing.
    panel.transform().SetSize({170, 50});
    Draw();
    panel.transform().SetSize({180, 56}); // changed since the last frame: drawn straight
    Draw();
    ASSERT_GT(renderer->transformed()->DirectDraws(), 0);
    std::vector<uint32_t> straight;
    for (int y = 600; y < 734; ++y)
        for (int x = 250; x < 500; ++x) straight.push_back(Pixel(x, y));
    renderer->DrawSettled(*runtime); // from copies
    // Pending drawing has to reach the target before Pixel reads it.
    target->Flush();
    ASSERT_EQ(renderer->transformed()->DirectDraws(), 0);
    // Only another name for the directly drawn pixels. The pixels drawn from copies are read with
    // Pixel inside the loop.
    const std::vector<uint32_t>& copied = straight;
    int worst = 0;
    for (int y = 600, i = 0; y < 734; ++y)
        for (int x = 250; x < 500; ++x, ++i) {
            const uint32_t a = copied[static_cast<size_t>(i)], b = Pixel(x, y); // straight, copied
            // Shifts 0, 8 and 16 visit the three colour channels and leave alpha out; the largest
            // single difference anywhere is kept.
            for (int shift = 0; shift < 24; shift += 8)
                worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
        }
    EXPECT_LE(worst, 48); // sampled differently, the same picture
}

TEST_F(SceneRendererTest, WhatAnOpaqueCoverHidesIsNotDrawnButDecodedForLater) {
    const auto dir = assets.Path() / "sprites" / "Test";
    for (int i = 0; i < 6; ++i) sdltest::WriteDiscPng(dir / ("d" + std::to_string(i) + ".png"), 64, 0x00FF00);
    GameObject& canvas = Canvas();
    for (int i = 0; i < 6; ++i)
        AddImage(Object("Disc", canvas, {static_cast<float>(-250 + i * 100), 0}, {80, 80}),
                 ("Test/d" + std::to_string(i)).c_str());
    // At 800 x 1400 the cover overlaps the 750 x 1334 target on all sides, and its colour is
    // opaque, so nothing below it can show.
    GameObject& cover = Object("Cover", canvas, {0, 0}, {800, 1400});
    AddImage(cover, nullptr, Color::FromBytes(5, 69, 99));
    Draw();
    EXPECT_GE(renderer->HiddenLastFrame(), 6u); // the discs (and the canvas)
    EXPECT_EQ(Pixel(375, 667), 0xFF054563u);
    // Decoding goes on between frames, so the test alternates short waits with draws. The 200
    // rounds bound the wait: a decode that never ends fails the count below and does not hang the
    // test.
    for (int i = 0; i < 200 && renderer->sprites().PendingCount() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Draw();
    }
    EXPECT_EQ(renderer->sprites().LoadedCount(), 6u); // decoded while hidden
    // A cover that has slid half away shows what it no longer hides.
    cover.transform().SetLocalPosition({400, 0, 0});
    Draw();
    // Moved by 400, the cover spans from pixel 375 rightwards. The disc at 125 comes into view,
    // and the one at 625 stays hidden.
    EXPECT_EQ(Pixel(125, 667), kGreen);
    EXPECT_EQ(Pixel(625, 667), 0xFF054563u);
}

// Pictures below opaque panels leave out what those cover, and nothing more: the same
// frame with the panels a shade short of opaque (so that they cover nothing) looks alike.
TEST_F(SceneRendererTest, PicturesBelowOpaquePanelsLookTheSameWhereThePanelsLeaveThemVisible) {
    const auto dir = assets.Path() / "sprites" / "Test";
    sdltest::WriteDiscPng(dir / "disc.png", 256, 0xFF0000);
    sdltest::WriteDiscPng(dir / "small.png", 64, 0x00FF00);
    // A rounded panel: clear corners, opaque middle.
    sdltest::WritePng(dir / "rounded.png", 64, 64, [](int x, int y) {
        // Clamping finds the nearest point of the inner square from 16 to 48, and the distance to
        // it sets the alpha: full up to 15, none from 16. Pixel (32, 0) is 15.5 away and gets 0.5
        // * 255, rounded to 128; pixel (0, 0) is about 21.9 away and stays clear.
        const float cx = std::clamp(static_cast<float>(x) + 0.5f, 16.0f, 48.0f);
        const float cy = std::clamp(static_cast<float>(y) + 0.5f, 16.0f, 48.0f);
        const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
        return static_cast<uint32_t>(std::lround(std::clamp(16.0f - d, 0.0f, 1.0f) * 255)) << 24 | 0x2050A0u;
    });
    GameObject& canvas = Canvas();
    GameObject& wheel = Object("Wheel", canvas, {0, 0}, {1300, 1300}); // too big to copy: drawn straight
    AddImage(wheel, "Test/disc");
    GameObject& still = Object("Still", canvas, {-200, -300}, {300, 300}); // drawn from a copy
    AddImage(still, "Test/small");
    GameObject& panel = Object("Panel", canvas, {0, 0}, {500, 600});
    eng::Image& sliced = AddImage(panel, "Test/rounded");
    // A border of 24 is wider than the corner radius of 16, so the rounded parts lie wholly in the
    // corner slices.
    const nlohmann::json fields = {{"sliceBorder", 24}};
    eng::FieldReader reader(fields, nullptr, "test");
    sliced.ReadFields(reader);
    GameObject& badge = Object("Badge", canvas, {-150, -350}, {200, 200});
    eng::Image& plain = AddImage(badge, "Test/rounded");

    // Draws the scene with both panels at the given alpha and returns the whole frame. At 254 /
    // 255 the panels look nearly the same but no longer count as opaque, so what lies below them
    // is drawn in full.
    auto frame = [&](float panelAlpha) {
        sliced.SetColor({1, 1, 1, panelAlpha});
        plain.SetColor({1, 1, 1, panelAlpha});
        Draw();
        std::vector<uint32_t> pixels;
        for (int y = 0; y < 1334; ++y)
            for (int x = 0; x < 750; ++x) pixels.push_back(Pixel(x, y));
        return pixels;
    };
    for (int i = 0; i < 4; ++i) Draw(); // the still picture's copy is made
    for (float angle : {0.0f, 7.0f, 33.0f}) {
        wheel.transform().SetLocalRotationZ(angle);
        const std::vector<uint32_t> covering = frame(1.0f), seeThrough = frame(254.0f / 255.0f);
        int worst = 0;
        // Adds up the differences of the three channels for each pixel and keeps the largest sum.
        // The slightly clear panels alone can shift a channel by about 1, so a limit of 4 leaves
        // no room for a wrongly omitted piece that is plainly visible.
        for (size_t i = 0; i < covering.size(); ++i)
            worst = std::max(worst, std::abs(static_cast<int>(covering[i] & 0xFF) - static_cast<int>(seeThrough[i] & 0xFF)) +
                                        std::abs(static_cast<int>((covering[i] >> 16) & 0xFF) -
                                                 static_cast<int>((seeThrough[i] >> 16) & 0xFF)) +
                                        std::abs(static_cast<int>((covering[i] >> 8) & 0xFF) -
                                                 static_cast<int>((seeThrough[i] >> 8) & 0xFF)));
        EXPECT_LE(worst, 4) << angle;
        // Confirms that the turning wheel really was drawn directly, the path in which covered
        // parts have to be cut out.
        EXPECT_GT(renderer->transformed()->DirectDraws(), 0);
    }
}

TEST_F(SceneRendererTest, NewCopiesOfAFrameStayWithinItsBudget) {
    sdltest::WriteDiscPng(assets.Path() / "sprites" / "Test" / "disc.png", 256, 0x0000FF);
    GameObject& canvas = Canvas();
    // Forty shrunk pictures, each about 180 x 180 through the resampler: far more than
    // one frame's budget.
    for (int i = 0; i < 40; ++i)
        AddImage(Object("Disc", canvas, {static_cast<float>(-300 + (i % 5) * 150), static_cast<float>(-600 + (i / 5) * 150)},
                        {180.0f + static_cast<float>(i), 180.0f + static_cast<float>(i)}),
                 "Test/disc");
    Draw();
    // The sizes run from 180 to 219 without a repeat, so the one picture needs forty different
    // copies. The first frame must make some of them but not all.
    const size_t first = renderer->transformed()->Count();
    EXPECT_GT(first, 0u);
    EXPECT_LT(first, 40u);
    EXPECT_EQ(renderer->transformed()->DirectDraws(), static_cast<int>(40 - first)); // the rest drawn straight
    // Later frames go on from where the budget stopped; the bound of 100 frames turns a lack of
    // progress into a failure of the next check.
    for (int i = 0; i < 100 && renderer->transformed()->Count() < 40; ++i) Draw();
    EXPECT_EQ(renderer->transformed()->Count(), 40u);
    EXPECT_EQ(renderer->transformed()->DirectDraws(), 0);
}

TEST_F(SceneRendererTest, PicturesNotDrawnForAWhileAreLetGoAndComeBack) {
    sdltest::WriteDiscPng(assets.Path() / "sprites" / "Test" / "disc.png", 64, 0xFF0000);
    GameObject& canvas = Canvas();
    GameObject& disc = Object("Disc", canvas, {0, 0}, {64, 64});
    AddImage(disc, "Test/disc");
    Draw();
    EXPECT_EQ(renderer->sprites().LoadedCount(), 1u);
    // A zero scale leaves the sprite referenced by its image yet undrawn, so only the idle limit
    // can release the decoded picture.
    disc.transform().SetLocalScale({0, 0, 1});
    for (int64_t i = 0; i <= eng::sdl::SpriteTextures::kIdleFrames + 60; ++i) Draw();
    EXPECT_EQ(renderer->sprites().LoadedCount(), 0u);
    disc.transform().SetLocalScale({1, 1, 1});
    // A single frame must be enough to load the picture again and show it.
    Draw();
    EXPECT_EQ(Pixel(375, 667), kRed);
}

TEST_F(SceneRendererTest, ASoftwareWindowDrawsOntoItsSurfaceLikeAMemoryTarget) {
    // Scaled, turned, tinted and faded sprites drawn by a software renderer: into a memory
    // surface, and into a window's surface (SDL's dummy video driver).
    sdltest::WriteDiscPng(assets.Path() / "sprites" / "Test" / "disc.png", 64, 0x30C060);
    GameObject& canvas = Canvas();
    AddImage(Object("Background", canvas, {0, 0}, {750, 1334}), nullptr, Color::FromBytes(240, 230, 200));
    AddImage(Object("Plain", canvas, {-200, 300}, {64, 64}), "Test/disc");
    AddImage(Object("Scaled", canvas, {0, 300}, {150, 150}), "Test/disc");
    GameObject& turned = Object("Turned", canvas, {200, 300}, {120, 60});
    turned.transform().SetLocalRotationZ(25);
    AddImage(turned, "Test/disc", Color::FromBytes(255, 128, 128));
    GameObject& faded = Object("Faded", canvas, {0, 0}, {200, 200});
    faded.AddComponent<eng::CanvasGroup>()->SetAlpha(0.4f);
    AddImage(faded, "Test/disc");
    AddText(Object("Label", canvas, {0, -300}, {600, 100}), "まる", 60);
    Draw();
    // The reference frame is stored before the second renderer draws the same, unchanged scene.
    std::vector<uint32_t> viaMemory;
    for (int y = 0; y < 1334; ++y)
        for (int x = 0; x < 750; ++x) viaMemory.push_back(Pixel(x, y));

    // SDL reads this hint when its video part starts, so it has to be set before the session
    // below.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    auto video = eng::sdl::SdlSession::Start(eng::sdl::SdlSession::kVideo);
    ASSERT_TRUE(video);
    eng::sdl::WindowPtr window(SDL_CreateWindow("test", 0, 0, 750, 1334, SDL_WINDOW_HIDDEN));
    ASSERT_TRUE(window) << SDL_GetError();
    eng::sdl::RendererPtr software(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    ASSERT_TRUE(software) << SDL_GetError();
    auto windowRenderer = std::make_unique<eng::sdl::SceneRenderer>(software.get(), fonts);
    ASSERT_NE(windowRenderer->transformed(), nullptr); // sprites go onto the window's surface
    windowRenderer->Draw(*runtime);
    // The renderer may still hold queued commands; without the flush the surface could be read
    // before they are carried out.
    SDL_RenderFlush(software.get());
    SDL_Surface* surface = SDL_GetWindowSurface(window.get());
    ASSERT_TRUE(surface);
    int different = 0;
    for (int y = 0; y < 1334; ++y)
        for (int x = 0; x < 750; ++x) {
            const uint32_t a = viaMemory[static_cast<size_t>(y) * 750 + x];
            // The surface's pitch is in bytes and need not be 750 * 4, so the row is found in
            // bytes and only then read as pixels.
            const uint32_t b = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                                 static_cast<size_t>(y) * surface->pitch)[x];
            // Alpha is left out, since a window surface need not carry a meaningful one.
            if ((a & 0xFFFFFF) != (b & 0xFFFFFF)) ++different;
        }
    EXPECT_EQ(different, 0);
    // Taken down from the user to the used: the scene renderer draws through the SDL renderer,
    // which draws into the window. The video session was declared earlier and so outlives all
    // three.
    windowRenderer.reset();
    software.reset();
    window.reset();
}

} // namespace
