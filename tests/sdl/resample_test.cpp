// Resampling of pictures for the software renderer.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/sdl/resample.h"

namespace {

using namespace eng::sdl;

// Paints pixels with straight alpha and premultiplies them, the form that Resample takes. The rows
// are packed, so the pitch passed last equals the width.
PremultipliedImage Picture(int w, int h, uint32_t (*paint)(int, int)) {
    std::vector<uint32_t> straight(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) straight[static_cast<size_t>(y) * w + x] = paint(x, y);
    return Premultiply(straight.data(), w, h, w);
}

// Asks for the entire picture under the map a, b, c, d, where a and d alone scale x and y. The
// request only points to the picture, so that must outlive it; a temporary would leave the pointer
// dangling.
ResampleRequest Whole(const PremultipliedImage& p, float a, float b, float c, float d) {
    ResampleRequest r;
    r.source = &p;
    r.regionW = p.width;
    r.regionH = p.height;
    r.a = a;
    r.b = b;
    r.c = c;
    r.d = d;
    return r;
}

// Does no bounds check, so tests look at the size of the result before they rely on fixed
// positions.
uint32_t At(const ResampledImage& r, int x, int y) { return r.image.pixels[static_cast<size_t>(y) * r.image.width + x]; }

bool Opaque(const ResampledImage& r) {
    return std::all_of(r.image.pixels.begin(), r.image.pixels.end(), [](uint32_t p) { return p >> 24 == 255; });
}

TEST(ResampleTest, IdentityKeepsEveryPixel) {
    const auto p = Picture(5, 3, [](int x, int y) { return 0xFF000000u | static_cast<uint32_t>(x * 40 << 8 | y * 80); });
    const auto r = Resample(Whole(p, 1, 0, 0, 1));
    ASSERT_EQ(r.image.width, 5);
    ASSERT_EQ(r.image.height, 3);
    EXPECT_TRUE(Opaque(r));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(At(r, x, y), 0xFF000000u | static_cast<uint32_t>(x * 40 << 8 | y * 80));
}

TEST(ResampleTest, FlatColourStaysFlatAtAnySize) {
    const auto p = Picture(4, 4, [](int, int) { return 0xFF336699u; });
    for (float scale : {0.3f, 0.5f, 1.7f, 3.0f}) {
        const auto r = Resample(Whole(p, scale, 0, 0, scale));
        // An empty image would pass the loop below without a single comparison.
        ASSERT_GT(r.image.width, 0);
        for (uint32_t px : r.image.pixels) ASSERT_EQ(px, 0xFF336699u) << scale;
    }
}

TEST(ResampleTest, TransparentNeighboursDoNotDarkenEdges) {
    // Opaque red beside fully transparent black: blends keep the red, fading only alpha
    // (premultiplied: red equals alpha, nothing else).
    const auto p = Picture(2, 1, [](int x, int) { return x == 0 ? 0xFFFF0000u : 0x00000000u; });
    const auto r = Resample(Whole(p, 8, 0, 0, 8));
    for (uint32_t px : r.image.pixels) EXPECT_EQ(px & 0x0000FFFFu, 0u) << std::hex << px;
    for (uint32_t px : r.image.pixels) EXPECT_EQ((px >> 16) & 0xFF, px >> 24) << std::hex << px;
    EXPECT_FALSE(Opaque(r));
}

TEST(ResampleTest, TintMultipliesColour) {
    const auto p = Picture(2, 2, [](int, int) { return 0xFFFFFFFFu; });
    auto request = Whole(p, 1, 0, 0, 1);
    request.tint = {1.0f, 0.5f, 0.0f, 1.0f};
    const auto r = Resample(request);
    const uint32_t px = At(r, 0, 0);
    EXPECT_EQ(px >> 24, 0xFFu);
    EXPECT_EQ((px >> 16) & 0xFF, 0xFFu);
    // Half of 255 is 127.5, so rounding either way is accepted.
    EXPECT_NEAR(static_cast<int>((px >> 8) & 0xFF), 128, 1);
    EXPECT_EQ(px & 0xFF, 0u);
}

TEST(ResampleTest, ShrinkingAveragesInsteadOfSkipping) {
    // Alternating black and white columns shrunk to a quarter become grey, not one of them.
    const auto p = Picture(64, 4, [](int x, int) { return x % 2 ? 0xFFFFFFFFu : 0xFF000000u; });
    const auto r = Resample(Whole(p, 0.25f, 0, 0, 0.25f));
    ASSERT_EQ(r.image.width, 16);
    // Each result pixel covers four columns, two black and two white, and their mean is 127.5. The
    // first and last columns are left out because the picture ends there.
    for (int x = 1; x < 15; ++x) EXPECT_NEAR(static_cast<int>(At(r, x, 0) & 0xFF), 128, 20) << x;
}

TEST(ResampleTest, RotatedEdgesAreSoftAndTheOutsideIsEmpty) {
    const auto p = Picture(20, 20, [](int, int) { return 0xFF00FF00u; });
    const float c = 0.70710678f;
    const auto r = Resample(Whole(p, c, c, -c, c)); // 45 degrees
    // The box has to hold the diagonal of the turned square, 20 * 1.414 or about 28 pixels.
    ASSERT_GT(r.image.width, 20);
    EXPECT_EQ(At(r, 0, 0) >> 24, 0u); // a corner of the box lies outside the diamond
    // The middle row crosses the diamond at its widest, so it runs through both soft edges and the
    // solid inside.
    const int mid = r.image.height / 2;
    EXPECT_EQ(At(r, r.image.width / 2, mid), 0xFF00FF00u);
    int partial = 0;
    for (int x = 0; x < r.image.width; ++x) {
        const uint32_t a = At(r, x, mid) >> 24;
        partial += a > 0 && a < 255;
    }
    EXPECT_GE(partial, 2); // both edges of the row are anti-aliased
}

TEST(ResampleTest, MirroredMapsGiveOffsetOrigins) {
    const auto p = Picture(4, 2, [](int x, int) { return x == 0 ? 0xFFFF0000u : 0xFF0000FFu; });
    const auto r = Resample(Whole(p, -1, 0, 0, 1));
    // With x negated the picture covers -4 to 0. The origin reports that left edge, so the caller
    // can place the image, whose own columns still start at 0.
    EXPECT_EQ(r.originX, -4);
    EXPECT_EQ(At(r, 3, 0), 0xFFFF0000u); // the first column now on the right
}

TEST(ResampleTest, BadRequestsGiveNothing) {
    const auto p = Picture(4, 4, [](int, int) { return 0xFFFFFFFFu; });
    // A map of zeros squashes the picture to a point, which leaves nothing to draw.
    EXPECT_EQ(Resample(Whole(p, 0, 0, 0, 0)).image.width, 0);
    auto outside = Whole(p, 1, 0, 0, 1);
    // The region is still 4 wide, so starting at column 2 it would end at 6 in a picture of 4.
    outside.regionX = 2; // runs past the picture
    EXPECT_EQ(Resample(outside).image.width, 0);
    ResampleRequest none;
    EXPECT_EQ(Resample(none).image.width, 0);
    // This would be 20000 x 20000, or 400 million pixels. The flag tells a result refused for its
    // size from an invalid request, as both come back empty.
    const auto huge = Resample(Whole(p, 5000, 0, 0, 5000));
    EXPECT_TRUE(huge.tooLarge);
    EXPECT_EQ(huge.image.width, 0);
}

TEST(ResampleTest, BigPicturesMadeInBandsMatchSmallOnes) {
    // Large enough to be split over threads; every band must continue the same pattern.
    const auto p = Picture(16, 16, [](int x, int y) { return 0xFF000000u | static_cast<uint32_t>((x * 16) << 8 | y * 16); });
    const auto big = Resample(Whole(p, 48, 0, 0, 48));
    const auto rows = big.image.height;
    // 16 source rows times 48 give 768.
    ASSERT_EQ(rows, 768);
    // Blue rises from 0 to 240 down the source, so along one column it may stay level or grow. A
    // band that started at the wrong source row would show as a step back.
    for (int y = 1; y < rows; ++y) // blue grows with y, never steps back at a band edge
        ASSERT_GE(At(big, 100, y) & 0xFF, At(big, 100, y - 1) & 0xFF) << y;
}

} // namespace
