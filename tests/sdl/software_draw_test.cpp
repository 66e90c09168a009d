// The software renderer's pixel paths: run-length copies, straight drawing of transformed
// pictures, picture levels, fills and what opaque pictures hide.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "engine/sdl/parallel.h"
#include "engine/sdl/pixel_blend.h"
#include "engine/sdl/pixel_rows.h"
#include "engine/sdl/resample.h"
#include "engine/sdl/screen_cover.h"
#include "engine/sdl/span_image.h"
#include "engine/sdl/transformed_draw.h"

namespace {

using namespace eng::sdl;

// Checks the software renderer by comparing its fast paths with plain pixel-by-pixel loops written
// in the tests, or with small results worked out by hand. Striped supplies source pictures, Canvas
// owns the target pixels, and ChannelDifference gives the largest gap between two pixels in one
// channel. Blits and row loops must match exactly, while transformed drawing may differ by a few
// levels through rounding. The last tests cover the rectangles that decide what is hidden and the
// parallel loop.
int ChannelDifference(uint32_t a, uint32_t b) {
    int most = 0;
    for (int shift = 0; shift < 32; shift += 8)
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return most;
}

// A picture with clear, opaque and half clear pixels in runs of different lengths.
PremultipliedImage Striped(int w, int h) {
    std::vector<uint32_t> straight(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The pattern repeats every 7 pixels: 2 clear, 3 opaque, 2 half clear. Adding y shifts
            // it by one pixel a row, so runs are cut at different places by the picture's edges;
            // row 0 starts with two clear pixels, row 1 with one.
            const int band = (x + y) % 7;
            straight[static_cast<size_t>(y) * w + x] = band < 2 ? 0u : band < 5 ? 0xFF20A0E0u : 0x80E04010u;
        }
    return Premultiply(straight.data(), w, h, w);
}

// A target that owns its pixels, packed without gaps between rows, so the stride equals the width.
struct Canvas {
    int w, h;
    std::vector<uint32_t> pixels;
    Canvas(int width, int height, uint32_t fill = 0xFF808080u)
        : w(width), h(height), pixels(static_cast<size_t>(width) * height, fill) {}
    // The view points into `pixels`, so it must not outlive the canvas or a resize of the vector.
    SurfaceView View() { return {pixels.data(), w, h, w}; }
    // There is no range check; x and y must lie on the canvas.
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * w + x]; }
};

TEST(SpanImageTest, BlitMatchesBlendingEveryPixel) {
    struct Case {
        const char* what;
        int x, y;
        uint32_t alpha;
        PixelRect clip;
    };
    // Clip ends are exclusive. The picture is 23 x 11, so at (30, 25) it would reach (53, 36) on a
    // 40 x 30 canvas, and at (2, 2) it ends at (25, 13), short of the last clip, which leaves that
    // canvas unchanged.
    const Case cases[] = {
        {"inside", 5, 4, 255, {0, 0, 40, 30}},
        {"faded", 5, 4, 100, {0, 0, 40, 30}},
        {"past the left and top", -6, -3, 255, {0, 0, 40, 30}},
        {"past the right and bottom", 30, 25, 200, {0, 0, 40, 30}},
        {"clip cutting runs", 2, 2, 255, {7, 5, 19, 9}},
        {"clip outside the picture", 2, 2, 255, {35, 25, 40, 30}},
    };
    const PremultipliedImage picture = Striped(23, 11);
    const SpanImage span(picture);
    for (const Case& c : cases) {
        Canvas got(40, 30), want(40, 30);
        span.Blit(got.View(), c.x, c.y, c.alpha, c.clip);
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const int tx = c.x + x, ty = c.y + y;
                // The clips lie within the canvas, so this test also keeps the index below in
                // range when the picture starts at a negative position.
                if (tx < c.clip.x0 || ty < c.clip.y0 || tx >= c.clip.x1 || ty >= c.clip.y1) continue;
                uint32_t& p = want.pixels[static_cast<size_t>(ty) * 40 + tx];
                // Fading comes before blending: the premultiplied pixel is scaled in all channels,
                // then laid over the target.
                p = pixel::Over(pixel::Scale255(picture.pixels[static_cast<size_t>(y) * picture.width + x], c.alpha), p);
            }
        // Whole canvases are compared, so a pixel written outside the clip fails too.
        EXPECT_EQ(got.pixels, want.pixels) << c.what;
    }
}

TEST(SpanImageTest, KnowsOpaqueClearAndUniformPictures) {
    auto image = [](std::vector<uint32_t> straight, int w) {
        // The height follows from the pixel count: 4 pixels at width 2 make 2 rows. The count must
        // be a multiple of the width.
        return SpanImage(Premultiply(straight.data(), w, static_cast<int>(straight.size()) / w, w));
    };
    const SpanImage opaque = image({0xFF102030u, 0xFF405060u, 0xFF102030u, 0xFF102030u}, 2);
    EXPECT_TRUE(opaque.opaque());
    EXPECT_FALSE(opaque.uniform());
    const SpanImage clear = image({0, 0, 0, 0}, 2);
    EXPECT_TRUE(clear.empty());
    const SpanImage plain = image(std::vector<uint32_t>(16, 0x80FFFFFFu), 4);
    EXPECT_TRUE(plain.uniform());
    EXPECT_FALSE(plain.opaque());
    // Premultiplying changes the colour channels but not the alpha, so the alpha can be compared
    // with the input.
    EXPECT_EQ(plain.uniformPixel() >> 24, 0x80u);
    const SpanImage none{PremultipliedImage{}};
    EXPECT_TRUE(none.empty());
    Canvas canvas(4, 4);
    none.Blit(canvas.View(), 0, 0, 255, canvas.View().Bounds()); // draws nothing, never fails
    EXPECT_EQ(canvas.At(0, 0), 0xFF808080u);
}

TEST(SpanImageTest, OpaqueInsetIsTheMarginPastWhichEveryPixelIsOpaque) {
    struct Case {
        const char* what;
        int w, h;
        std::vector<std::pair<int, int>> clear; // pixels that are not opaque
        int inset;
    };
    // The inset is the smallest margin to cut from all four sides so that no pixel that isn't
    // opaque is left. For (5, 3) in 8 x 6 the distances to the sides are 5, 2, 3 and 2; the
    // smallest plus one gives 3. For (3, 3) in 8 x 8 it is 4, which leaves nothing of the picture.
    const Case cases[] = {
        {"opaque", 8, 6, {}, 0},
        {"clear corners", 8, 6, {{0, 0}, {7, 0}, {0, 5}, {7, 5}}, 1},
        {"a clear pixel two in from the right", 8, 6, {{5, 3}}, 3},
        {"a clear pixel on the middle row", 8, 8, {{3, 3}}, 4},
        {"one clear pixel in the middle of a thin picture", 9, 3, {{4, 1}}, 2},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> straight(static_cast<size_t>(c.w) * c.h, 0xFF336699u);
        // An alpha of 0x40 is enough to count as not opaque; the pixel need not be fully clear.
        for (auto [x, y] : c.clear) straight[static_cast<size_t>(y) * c.w + x] = 0x40336699u;
        const SpanImage image(Premultiply(straight.data(), c.w, c.h, c.w));
        EXPECT_EQ(image.opaqueInset(), c.inset) << c.what;
    }
}

TEST(PixelRowsTest, RowsOfEveryLengthBlendLikeSinglePixels) {
    // The eight-at-a-time loops and their tails give what the one-pixel blend gives.
    const PremultipliedImage src = Striped(37, 1);
    // Counts from 0 to 37 give every tail length from 0 to 7 after the groups of eight. The
    // buffers stay 37 long, so writing past `count` shows up as a difference.
    for (int count = 0; count <= 37; ++count)
        for (uint32_t alpha : {255u, 77u}) {
            std::vector<uint32_t> got(37, 0xFF336699u), want = got;
            pixel::OverRow(got.data(), src.pixels.data(), count, alpha);
            for (int i = 0; i < count; ++i) want[i] = pixel::Over(pixel::Scale255(src.pixels[i], alpha), want[i]);
            ASSERT_EQ(got, want) << count << " pixels at alpha " << alpha;
        }
    for (uint32_t colour : {0xFF00FF00u, 0x80400000u}) {
        std::vector<uint32_t> got(21, 0xFF336699u), want = got;
        // 19 pixels are two groups of eight and a tail of three; the last two of the 21 must stay
        // as they were.
        pixel::FillRow(got.data(), 19, colour);
        for (int i = 0; i < 19; ++i) want[i] = pixel::Over(colour, want[i]);
        EXPECT_EQ(got, want);
    }
}

TEST(PixelRowsTest, BilinearRowsMatchTheOnePixelSampler) {
    const PremultipliedImage src = Striped(40, 12);
    pixel::BilinearRow row;
    row.pixels = src.pixels.data();
    row.stride = src.width;
    // Positions are 16.16 fixed point: u starts at 3.25 and v at 2.75. With steps of about 1.227
    // and 0.094, the 21st sample lies near (27.8, 4.6), so it and its right and lower neighbours
    // stay inside the 40 x 12 source.
    row.u = 3 << 16 | 0x4000;
    row.v = 2 << 16 | 0xC000;
    row.du = 0x13A00; // a little more than one texel a pixel, going down slowly
    row.dv = 0x01800;
    for (uint32_t mulRB : {0x01000100u, 0x00800040u}) {
        row.mulRB = mulRB;
        // Each word packs two multipliers in which 0x100 means one, because products are shifted
        // right by 8. The second set scales red by 1/2, blue by 1/4, alpha by 3/4 and green by
        // 255/256, so swapped channels would be noticed.
        row.mulAG = mulRB == 0x01000100u ? 0x01000100u : 0x00C000FFu;
        // The counts cover a tail alone (1, 7), one full group (8), a group with one more (9) and
        // two groups with five more (21).
        for (int count : {1, 7, 8, 9, 21}) {
            std::vector<uint32_t> got(count, 0xFF204060u), want = got;
            pixel::BilinearOverRow(got.data(), count, row);
            for (int i = 0; i < count; ++i) {
                const int32_t u = row.u + row.du * i, v = row.v + row.dv * i;
                const uint32_t* p = src.pixels.data() + (v >> 16) * src.width + (u >> 16);
                const uint32_t wx = (u >> 8) & 0xFF, wy = (v >> 8) & 0xFF;
                // Each column is mixed vertically first, then the two results horizontally. Mix
                // returns whole 8-bit channels, so another order could round differently, and the
                // comparison is exact.
                uint32_t s = pixel::Mix(pixel::Mix(p[0], p[src.width], wy), pixel::Mix(p[1], p[src.width + 1], wy), wx);
                const uint32_t a = (s >> 24) * (row.mulAG >> 16) >> 8, r = ((s >> 16) & 0xFF) * (row.mulRB >> 16) >> 8;
                const uint32_t g = ((s >> 8) & 0xFF) * (row.mulAG & 0xFFFF) >> 8, b = (s & 0xFF) * (row.mulRB & 0xFFFF) >> 8;
                s = a << 24 | r << 16 | g << 8 | b;
                want[i] = pixel::Over(s, want[i]);
            }
            ASSERT_EQ(got, want) << count << " pixels";
        }
    }
}

// The same map drawn straight and resampled into a copy agree, turned or not.
TEST(TransformedDrawTest, DrawsWhatTheResamplerMakes) {
    struct Case {
        const char* what;
        float a, b, c, d;
        bool soft;
    };
    // A turn by 0.6 radians combined with growth by 1.7: k is about 1.403 and s about 0.960.
    // Changing the sign of s turns the other way.
    const float k = 1.7f * std::cos(0.6f), s = 1.7f * std::sin(0.6f);
    const Case cases[] = {
        {"grown", 2.5f, 0, 0, 1.5f, false},
        {"mirrored", -2.0f, 0, 0, 2.0f, false},
        {"turned and grown", k, s, -s, k, true},
        {"turned the other way", k, -s, s, k, true},
    };
    const PremultipliedImage picture = Striped(20, 14);
    for (const Case& c : cases) {
        const ResampledImage copy = Resample({.source = &picture,
                                              .regionW = picture.width,
                                              .regionH = picture.height,
                                              .a = c.a,
                                              .b = c.b,
                                              .c = c.c,
                                              .d = c.d,
                                              .tint = eng::Color::White()});
        ASSERT_GT(copy.image.width, 0) << c.what;
        // Straight onto a clear canvas with the copy's top left at (2, 2).
        Canvas canvas(copy.image.width + 4, copy.image.height + 4, 0);
        TransformedDraw draw;
        draw.source = &picture;
        draw.regionW = static_cast<float>(picture.width);
        draw.regionH = static_cast<float>(picture.height);
        // The translation cancels the copy's origin. Mirrored by -2, the 20-pixel width spans -40
        // to 0; an origin of -40 gives a translation of 42, which puts the left edge at 2.
        draw.map = {c.a, c.b, c.c, c.d, static_cast<float>(2 - copy.originX), static_cast<float>(2 - copy.originY)};
        draw.softEdges = c.soft;
        DrawTransformed(draw, canvas.View(), canvas.View().Bounds());
        // The canvas started fully clear, so blending leaves the premultiplied source value
        // itself, which can be compared directly with the copy.
        int worst = 0;
        for (int y = 0; y < copy.image.height; ++y)
            for (int x = 0; x < copy.image.width; ++x)
                worst = std::max(worst, ChannelDifference(copy.image.pixels[static_cast<size_t>(y) * copy.image.width + x],
                                                          canvas.At(x + 2, y + 2)));
        EXPECT_LE(worst, 3) << c.what;
    }
}

TEST(TransformedDrawTest, TintAndOpacityMultiplyAndTheClipHolds) {
    PremultipliedImage white;
    white.width = white.height = 4;
    white.pixels.assign(16, 0xFFFFFFFFu);
    Canvas canvas(40, 40, 0xFF000000u);
    TransformedDraw draw;
    draw.source = &white;
    draw.regionW = draw.regionH = 4;
    draw.map = {10, 0, 0, 10, 0, 0}; // 40 x 40
    // Over black, the result is colour times opacity: red 1.0 * 0.5 gives about 128, green 0.5 *
    // 0.5 about 64, and blue stays 0.
    draw.tint = {1.0f, 0.5f, 0.0f, 0.5f};
    draw.softEdges = false;
    DrawTransformed(draw, canvas.View(), {10, 10, 30, 30});
    const uint32_t p = canvas.At(20, 20);
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 128, 1);
    EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), 64, 1);
    EXPECT_EQ(p & 0xFF, 0u);
    EXPECT_EQ(canvas.At(5, 20), 0xFF000000u);  // outside the clip
    EXPECT_EQ(canvas.At(30, 30), 0xFF000000u); // the clip's end is outside it
}

TEST(TransformedDrawTest, SkippingBeyondTheContentRadiusKeepsThePicture) {
    // A disc in a square picture, turned and grown: drawn with and without its radius.
    std::vector<uint32_t> straight(64 * 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - 32, dy = static_cast<float>(y) + 0.5f - 32;
            // The test uses pixel centres, so the disc of radius 24 sits exactly in the middle of
            // the 64 x 64 square.
            straight[static_cast<size_t>(y) * 64 + x] = dx * dx + dy * dy < 24 * 24 ? 0xFFE0A020u : 0u;
        }
    const PremultipliedImage disc = Premultiply(straight.data(), 64, 64, 64);
    const float k = 3.0f * std::cos(0.4f), s = 3.0f * std::sin(0.4f);
    TransformedDraw draw;
    draw.source = &disc;
    draw.regionW = draw.regionH = 64;
    draw.map = {k, s, -s, k, 100, 10};
    Canvas plain(260, 260), skipping(260, 260);
    DrawTransformed(draw, plain.View(), plain.View().Bounds());
    // The radius is in source pixels: about 33.9, beyond the disc's 24 but short of the square's
    // corners at about 45.3. Only clear parts can be skipped, so the picture must not change.
    draw.contentRadius = 24 * 1.4143f; // the farthest corner of a pixel on the disc's edge
    DrawTransformed(draw, skipping.View(), skipping.View().Bounds());
    // Rows start their fixed-point steps at another pixel: a level of rounding at most.
    int worst = 0;
    for (size_t i = 0; i < plain.pixels.size(); ++i)
        worst = std::max(worst, ChannelDifference(plain.pixels[i], skipping.pixels[i]));
    EXPECT_LE(worst, 1);
}

TEST(TransformedDrawTest, BadDrawsDrawNothing) {
    const PremultipliedImage picture = Striped(8, 8);
    struct Case {
        const char* what;
        TransformedDraw draw;
    };
    auto make = [&](eng::Affine2 map, float x, float y, float w, float h) {
        TransformedDraw d;
        d.source = &picture;
        d.map = map;
        d.regionX = x;
        d.regionY = y;
        d.regionW = w;
        d.regionH = h;
        return d;
    };
    const float nan = std::nanf("");
    // Each case breaks one condition. The region starting at 4 with width 8 ends at 12 in a
    // picture 8 wide, and the far one lands a billion pixels off the canvas.
    const Case cases[] = {
        {"singular map", make({0, 0, 0, 0, 5, 5}, 0, 0, 8, 8)},
        {"not a number", make({nan, 0, 0, 1, 5, 5}, 0, 0, 8, 8)},
        {"region past the picture", make({1, 0, 0, 1, 5, 5}, 4, 0, 8, 8)},
        {"empty region", make({1, 0, 0, 1, 5, 5}, 0, 0, 0, 8)},
        {"far away", make({1, 0, 0, 1, 1e9f, -1e9f}, 0, 0, 8, 8)},
        {"no source", TransformedDraw{}},
    };
    for (const Case& c : cases) {
        Canvas canvas(30, 30);
        DrawTransformed(c.draw, canvas.View(), canvas.View().Bounds());
        // A fresh canvas with the same fill is the expected result, so not one pixel may change.
        EXPECT_EQ(canvas.pixels, Canvas(30, 30).pixels) << c.what;
    }
}

TEST(HalveTest, AveragesTwoByTwoAndKeepsOddEdges) {
    PremultipliedImage in;
    in.width = 3;
    in.height = 3;
    in.pixels = {0xFF000000u, 0xFF0000FFu, 0xFF00FF00u, //
                 0xFF0000FFu, 0xFF000000u, 0xFF00FF00u, //
                 0x00000000u, 0x00000000u, 0xFFFFFFFFu};
    // Odd sizes round up, so 3 becomes 2, and the last row and column are averaged with
    // themselves. In the first block two of four pixels have blue 255, and 510 / 4 = 127.5 rounds
    // up to 0x80.
    const PremultipliedImage out = Halve(in);
    ASSERT_EQ(out.width, 2);
    ASSERT_EQ(out.height, 2);
    EXPECT_EQ(out.pixels[0], 0xFF000080u); // two blue of four
    EXPECT_EQ(out.pixels[1], 0xFF00FF00u); // the last column with itself
    EXPECT_EQ(out.pixels[2], 0x00000000u);
    EXPECT_EQ(out.pixels[3], 0xFFFFFFFFu);
    EXPECT_EQ(Halve(PremultipliedImage{}).width, 0);
}

TEST(OccludersTest, OpaqueRectanglesHideWhatLiesWhollyInside) {
    struct Case {
        const char* what;
        PixelRect rect;
        bool hidden;
    };
    Occluders occluders({0, 0, 100, 200});
    occluders.Add({10, 10, 60, 80});
    occluders.Add({-50, 150, 150, 400}); // reaches past the screen
    // Rectangles are cut to the 100 x 200 screen before the test: {-20, 160, 130, 300} becomes {0,
    // 160, 100, 200}, inside the second occluder. One wholly off the screen has nothing left to
    // show and counts as hidden. The one across two is visible in the gap between rows 80 and 150.
    const Case cases[] = {
        {"inside", {20, 20, 50, 70}, true},
        {"on the edge", {10, 10, 60, 80}, true},
        {"one pixel out", {9, 20, 50, 70}, false},
        {"across two", {20, 70, 50, 160}, false},
        {"inside where it is on the screen", {-20, 160, 130, 300}, true},
        {"off the screen", {200, 0, 300, 50}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(occluders.Hides(c.rect), c.hidden) << c.what;
    EXPECT_FALSE(occluders.HidesScreen());
    occluders.Add({0, 0, 100, 200});
    EXPECT_TRUE(occluders.HidesScreen());
    // Turned rectangles have no pixel rectangle.
    EXPECT_TRUE(UnturnedPixelRect({0.8f, 0.6f, -0.6f, 0.8f, 0, 0}, {0, 0}, {10, 10}).Empty());
    // The map moves by 50 and flips y. The x edges 39.6 and 60.6 round to 40 and 61; the y edges
    // come out as 55 and 45 and must be put back in order.
    const PixelRect r = UnturnedPixelRect({1, 0, 0, -1, 50, 50}, {-10.4f, -5}, {10.6f, 5});
    EXPECT_EQ(r.x0, 40);
    EXPECT_EQ(r.x1, 61);
    EXPECT_EQ(r.y0, 45);
    EXPECT_EQ(r.y1, 55);
}

TEST(OccludersTest, SubtractLeavesEveryPixelOutsideTheHoleOnce) {
    struct Case {
        const char* what;
        PixelRect area, hole;
        size_t parts;
    };
    // The parts are what remains around the hole: a hole in the middle leaves four, one crossing
    // the full width leaves a piece above and one below, and one over the left side leaves the
    // single piece from x 20 to 50.
    const Case cases[] = {
        {"no hole", {0, 0, 50, 40}, {}, 1},
        {"apart", {0, 0, 50, 40}, {60, 0, 90, 40}, 1},
        {"in the middle", {0, 0, 50, 40}, {10, 10, 30, 20}, 4},
        {"over the left side", {0, 0, 50, 40}, {-10, -10, 20, 60}, 1},
        {"across the middle", {0, 0, 50, 40}, {-5, 10, 55, 20}, 2},
        {"over all", {0, 0, 50, 40}, {-1, -1, 51, 41}, 0},
        {"empty area", {5, 5, 5, 9}, {0, 0, 1, 1}, 0},
    };
    for (const Case& c : cases) {
        const std::vector<PixelRect> parts = Subtract(c.area, c.hole);
        EXPECT_EQ(parts.size(), c.parts) << c.what;
        for (int y = c.area.y0; y < c.area.y1; ++y)
            for (int x = c.area.x0; x < c.area.x1; ++x) {
                const bool inHole = x >= c.hole.x0 && x < c.hole.x1 && y >= c.hole.y0 && y < c.hole.y1;
                const auto count = std::count_if(parts.begin(), parts.end(), [&](const PixelRect& r) {
                    return x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1;
                });
                // Counting per pixel finds both gaps and overlaps, whatever way the area was cut;
                // an overlap would make a half clear picture blend twice there.
                ASSERT_EQ(count, inHole ? 0 : 1) << c.what << " at " << x << "," << y;
            }
    }
    Occluders occluders({0, 0, 100, 100});
    occluders.Add({0, 0, 30, 30});
    occluders.Add({40, 40, 100, 100});
    // The cover is cut to the rectangle asked about: the second occluder gives {40, 40, 60, 60},
    // hence the end at 60 and not 100.
    const PixelRect cover = occluders.LargestCover({20, 20, 60, 60}); // 100 against 400 pixels
    EXPECT_EQ(cover.x0, 40);
    EXPECT_EQ(cover.y1, 60);
    // This rectangle lies between the two occluders, past x 30 and before x 40, so neither covers
    // any of it.
    EXPECT_TRUE(occluders.LargestCover({31, 0, 39, 30}).Empty());
}

TEST(ParallelForTest, CoversEveryIndexOnceEvenWhenNested) {
    // The counters are atomic because the blocks may run on several threads.
    std::vector<std::atomic<int>> seen(1000);
    ParallelFor(10, 10, [&](int begin, int end) {
        for (int outer = begin; outer < end; ++outer)
            ParallelFor(100, 4, [&](int b, int e) {
                for (int i = b; i < e; ++i) seen[static_cast<size_t>(outer * 100 + i)]++;
            });
    });
    for (const auto& n : seen) ASSERT_EQ(n.load(), 1);
    int calls = 0;
    // With no indices the callback must not be called at all, not even with an empty range.
    ParallelFor(0, 8, [&](int, int) { ++calls; });
    EXPECT_EQ(calls, 0);
}

} // namespace
