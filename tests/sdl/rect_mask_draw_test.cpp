// A RectMask clips what lies below it to its rectangle on the screen, for every way the
// renderer draws: plain panels, sprites (blitted straight onto a software target) and text.
#include <gtest/gtest.h>

#include "engine/ui/rect_mask.h"
#include "sdl/render_fixture.h"

namespace {

using eng::Color;
using eng::GameObject;

// Puts content larger than a 200 x 200 RectMask window on the canvas, draws it and probes pixels
// on both sides of the window's edges. Objects made children of the window must be clipped, and
// its siblings must not. The probes lie on row 667, the window's middle, where canvas x is pixel
// 375 + x.
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;

class RectMaskDrawTest : public sdltest::RenderFixture {
protected:
    // A 200 x 200 window at the canvas centre (pixels 275-475 by 567-767).
    GameObject& Window(GameObject& parent) {
        GameObject& window = Object("Window", parent, {0, 0}, {200, 200});
        window.AddComponent<eng::RectMask>();
        return window;
    }
};

TEST_F(RectMaskDrawTest, PanelsAndSpritesShowOnlyInsideTheWindow) {
    sdltest::WritePng(assets.Path() / "sprites" / "Test" / "red.png", 8, 8, [](int, int) { return kRed; });
    GameObject& window = Window(Canvas());
    // The null entry gives a plain panel tinted red; the second is a red picture, tinted white so
    // that its own colour shows.
    for (const char* sprite : {static_cast<const char*>(nullptr), "Test/red"}) {
        SCOPED_TRACE(sprite ? sprite : "plain panel");
        GameObject& wide = Object("Wide", window, {0, 0}, {600, 100});
        AddImage(wide, sprite, sprite ? Color::White() : Color::FromBytes(255, 0, 0));
        Draw();
        EXPECT_EQ(Pixel(375, 667), kRed);
        EXPECT_EQ(Pixel(276, 667), kRed);
        EXPECT_EQ(Pixel(473, 667), kRed);
        EXPECT_EQ(Pixel(270, 667), kBlack) << "left of the window";
        EXPECT_EQ(Pixel(480, 667), kBlack) << "right of the window";
        wide.transform().SetLocalScale({0, 0, 1}); // out of the next round's way
    }
}

TEST_F(RectMaskDrawTest, ATextIsCutAtTheWindowsEdge) {
    GameObject& window = Window(Canvas());
    // The label spans canvas x 200 to 400 while the window ends at 100, so none of the text may
    // appear.
    GameObject& label = Object("Label", window, {300, 0}, {200, 200});
    AddText(label, "■", 160).SetColor(Color::FromBytes(255, 0, 0));
    Draw();
    for (int x = 0; x < 750; ++x) EXPECT_EQ(Pixel(x, 667) & 0xFFFFFF, 0u) << "x " << x;
}

TEST_F(RectMaskDrawTest, NestedWindowsClipToTheirOverlap) {
    GameObject& outer = Window(Canvas());
    GameObject& inner = Object("Inner", outer, {100, 0}, {200, 200}); // canvas x 0 to 200
    inner.AddComponent<eng::RectMask>();
    AddImage(Object("Wide", inner, {0, 0}, {800, 100}), nullptr, Color::FromBytes(255, 0, 0));
    Draw();
    // The outer window spans canvas x -100 to 100, so the overlap is 0 to 100, pixels 375 to 475.
    // Pixel 370 is canvas -5 and pixel 490 is canvas 115, each inside one window only.
    EXPECT_EQ(Pixel(420, 667), kRed) << "inside both";
    EXPECT_EQ(Pixel(370, 667), kBlack) << "inside the outer window only";
    EXPECT_EQ(Pixel(490, 667), kBlack) << "inside the inner window only";
}

TEST_F(RectMaskDrawTest, AMaskedPictureHidesNothingOutsideTheWindow) {
    GameObject& canvas = Canvas();
    AddImage(Object("Below", canvas, {250, 0}, {100, 100}), nullptr, Color::FromBytes(0, 255, 0));
    // Unclipped, this 800 wide panel would cover the green one, which spans pixels 575 to 675.
    AddImage(Object("Over", Window(canvas), {0, 0}, {800, 200}), nullptr, Color::FromBytes(255, 0, 0));
    Draw();
    EXPECT_EQ(Pixel(375, 667), kRed);
    EXPECT_EQ(Pixel(625, 667), kGreen) << "outside the window the panel below shows";
}

TEST_F(RectMaskDrawTest, WhatFollowsTheWindowIsNotClipped) {
    GameObject& canvas = Canvas();
    Window(canvas);
    AddImage(Object("After", canvas, {0, 0}, {600, 100}), nullptr, Color::FromBytes(255, 0, 0));
    Draw();
    // Pixel 100 is canvas -275: inside the 600 wide panel but well left of the window, so it is
    // red only if the clip ended with the window.
    EXPECT_EQ(Pixel(100, 667), kRed);
}

} // namespace
