// Geometry of drawing: canvas to pixels, placement for the copy calls, aspect fitting,
// nine-slice pieces and stroke triangles.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/sdl/draw_geometry.h"

namespace {

using eng::Affine2;
using eng::Vec2;
using namespace eng::sdl;

// Canvas position (0, 0) lands on half of this size, so the expected pixels below are offsets from
// (375, 667).
constexpr Vec2 kScreen{750, 1334};

TEST(LocalToPixelTest, CanvasOriginIsTheScreenCentreWithYDown) {
    const Affine2 map = LocalToPixel(Affine2{}, 2.0f, kScreen);
    const Vec2 centre = map.Apply({0, 0});
    EXPECT_FLOAT_EQ(centre.x, 375);
    EXPECT_FLOAT_EQ(centre.y, 667);
    // With a scale of 2, ten units right and ten up become 20 pixels each: 375 + 20 = 395 and 667
    // - 20 = 647.
    const Vec2 upRight = map.Apply({10, 10});
    EXPECT_FLOAT_EQ(upRight.x, 395);
    EXPECT_FLOAT_EQ(upRight.y, 647);
}

TEST(PlaceRectTest, UnrotatedRectangleKeepsItsSize) {
    const Affine2 map = LocalToPixel(Affine2::FromTRS({100, 50}, 0, {1, 1}), 1.0f, kScreen);
    // The rectangle is symmetric about its local origin, so its centre is the translation alone:
    // 375 + 100 = 475 and, with y turned over, 667 - 50 = 617.
    const RectPlacement p = PlaceRect(map, {-40, -20}, {40, 20});
    ASSERT_FALSE(p.degenerate);
    EXPECT_FLOAT_EQ(p.centre.x, 475);
    EXPECT_FLOAT_EQ(p.centre.y, 617);
    EXPECT_FLOAT_EQ(p.width, 80);
    EXPECT_FLOAT_EQ(p.height, 40);
    EXPECT_FALSE(p.Rotated());
    EXPECT_FALSE(p.flipVertical);
    EXPECT_FALSE(p.sheared);
}

TEST(PlaceRectTest, CounterClockwiseCanvasRotationIsAnticlockwiseOnScreen) {
    // SDL turns clockwise on a y-down screen: +30 degrees on the canvas is -30 there.
    const RectPlacement p = PlaceRect(LocalToPixel(Affine2::FromTRS({0, 0}, 30, {2, 1}), 1.0f, kScreen), {-10, -5},
                                      {10, 5});
    EXPECT_NEAR(p.angleDegrees, -30.0f, 1e-3f);
    // The x scale of 2 acts along the rectangle's own axis before the turn, so only the width
    // doubles (20 to 40) and the corners stay square.
    EXPECT_NEAR(p.width, 40.0f, 1e-3f);
    EXPECT_NEAR(p.height, 10.0f, 1e-3f);
    EXPECT_FALSE(p.flipVertical);
    EXPECT_FALSE(p.sheared);
}

TEST(PlaceRectTest, MirroredScalesBecomeFlipsAndTurns) {
    const auto flipY = PlaceRect(LocalToPixel(Affine2::FromTRS({0, 0}, 0, {1, -1}), 1.0f, kScreen), {-1, -1}, {1, 1});
    EXPECT_TRUE(flipY.flipVertical);
    EXPECT_NEAR(flipY.angleDegrees, 0.0f, 1e-3f);
    const auto flipX = PlaceRect(LocalToPixel(Affine2::FromTRS({0, 0}, 0, {-1, 1}), 1.0f, kScreen), {-1, -1}, {1, 1});
    // A mirror in x equals a mirror in y followed by a half turn, so one flip flag is enough for
    // both mirrored scales. The absolute value is taken because +180 and -180 degrees are the same
    // turn.
    EXPECT_TRUE(flipX.flipVertical);
    EXPECT_NEAR(std::fabs(flipX.angleDegrees), 180.0f, 1e-3f);
}

TEST(PlaceRectTest, RotatedChildOfAStretchedParentIsSheared) {
    const Affine2 parent = Affine2::FromTRS({0, 0}, 0, {3, 1});
    const Affine2 child = Affine2::FromTRS({0, 0}, 45, {1, 1});
    // The child turns first, then the parent stretches x by 3. Edge directions (1, 1) and (-1, 1)
    // become (3, 1) and (-3, 1), which are no longer perpendicular. Size, angle and flip cannot
    // describe that shape, so the placement has to report it.
    EXPECT_TRUE(PlaceRect(LocalToPixel(parent * child, 1.0f, kScreen), {-1, -1}, {1, 1}).sheared);
}

TEST(PlaceRectTest, ZeroScaleOrEmptyRectangleIsDegenerate) {
    // The area vanishes in two ways: here the map squashes a good rectangle flat, and below a good
    // map gets a rectangle without width.
    EXPECT_TRUE(PlaceRect(LocalToPixel(Affine2::FromTRS({0, 0}, 0, {0, 1}), 1, kScreen), {-1, -1}, {1, 1}).degenerate);
    EXPECT_TRUE(PlaceRect(LocalToPixel(Affine2{}, 1, kScreen), {0, 0}, {0, 10}).degenerate);
}

TEST(FitAspectTest, ShrinksTheSpareAxisByThePivot) {
    // A 2:1 sprite in a 100 x 100 box.
    const LocalRect centred = FitAspect({{-50, -50}, {50, 50}}, {0.5f, 0.5f}, 80, 40);
    // At the full width of 100 a 2:1 sprite is 50 high. The 50 spare units are split by the pivot,
    // half below and half above, which gives -25 to 25.
    EXPECT_FLOAT_EQ(centred.min.y, -25);
    EXPECT_FLOAT_EQ(centred.max.y, 25);
    EXPECT_FLOAT_EQ(centred.min.x, -50);
    const LocalRect bottom = FitAspect({{0, 0}, {100, 100}}, {0, 0}, 80, 40);
    // A pivot y of 0 leaves no spare height below, so the sprite rests on the bottom edge and all
    // 50 units stay free above it.
    EXPECT_FLOAT_EQ(bottom.min.y, 0);
    EXPECT_FLOAT_EQ(bottom.max.y, 50);
    // A 1:2 sprite in a 100 x 100 box pinned right.
    const LocalRect right = FitAspect({{0, 0}, {100, 100}}, {1, 0.5f}, 40, 80);
    // At the full height the sprite is 50 wide, and a pivot x of 1 puts all the spare width on its
    // left.
    EXPECT_FLOAT_EQ(right.min.x, 50);
    EXPECT_FLOAT_EQ(right.max.x, 100);
}

TEST(NineSliceTest, CornersKeepTheirSizeAndTheMiddleStretches) {
    const auto pieces = NineSlice({{-100, -50}, {100, 50}}, 48, 48, 12);
    // Asserted, not just expected, because the fixed indices below need all nine pieces. They run
    // row by row from the top left, so 4 is the middle and 8 the bottom right.
    ASSERT_EQ(pieces.size(), 9u);
    const SlicePiece& topLeft = pieces[0];
    EXPECT_EQ(topLeft.srcX, 0);
    EXPECT_EQ(topLeft.srcY, 0);
    EXPECT_EQ(topLeft.srcW, 12);
    EXPECT_FLOAT_EQ(topLeft.dst.min.x, -100);
    EXPECT_FLOAT_EQ(topLeft.dst.max.x, -88);
    // Source rows count down from the top while canvas y points up, so source row 0 belongs to the
    // highest y: the piece spans 50 - 12 = 38 to 50.
    EXPECT_FLOAT_EQ(topLeft.dst.max.y, 50);
    EXPECT_FLOAT_EQ(topLeft.dst.min.y, 38);
    const SlicePiece& middle = pieces[4];
    EXPECT_EQ(middle.srcX, 12);
    EXPECT_EQ(middle.srcW, 24);
    // Only the middle gives way: 48 - 2 * 12 = 24 source pixels are spread over 200 - 2 * 12 = 176
    // units, from -88 to 88.
    EXPECT_FLOAT_EQ(middle.dst.min.x, -88);
    EXPECT_FLOAT_EQ(middle.dst.max.x, 88);
    const SlicePiece& bottomRight = pieces[8];
    EXPECT_EQ(bottomRight.srcX, 36);
    EXPECT_EQ(bottomRight.srcY, 36);
    EXPECT_FLOAT_EQ(bottomRight.dst.min.y, -50);
}

TEST(NineSliceTest, SmallRectanglesShrinkTheBorderAndDropEmptyPieces) {
    // A width of 10 cannot hold two borders of 12, so they shrink until they meet. The height of
    // 100 still has room for a middle row, which leaves 2 columns by 3 rows.
    const auto pieces = NineSlice({{0, 0}, {10, 100}}, 48, 48, 12);
    for (const SlicePiece& p : pieces) {
        EXPECT_GT(p.dst.max.x - p.dst.min.x, 0);
        EXPECT_LE(p.dst.max.x, 10.0f);
    }
    EXPECT_EQ(pieces.size(), 6u); // the middle column has no width
    // A border larger than half the sprite is clamped.
    EXPECT_EQ(NineSlice({{0, 0}, {100, 100}}, 20, 20, 50).size(), 4u);
}

TEST(StrokeTest, OpaquePartStaysWithinHalfTheWidthAndTheFeatherOneStepBeyond) {
    StrokeStyle style;
    style.startWidth = style.endWidth = 10;
    const auto triangles = StrokeTriangles({{0, 0}, {100, 0}, {100, 100}}, style);
    // An empty result would pass the remaining checks, since 0 is a multiple of 3 and the loop
    // would not run.
    ASSERT_FALSE(triangles.empty());
    EXPECT_EQ(triangles.size() % 3, 0u);
    for (const StrokeVertex& v : triangles) {
        // Half of the width 10 is 5; the extra 0.01 absorbs float rounding.
        const float reach = v.alpha > 0 ? 5.01f : 6.01f; // the feather fades over one more pixel
        const Vec2 p = v.position;
        // Each test is the box around one segment, grown by the reach on all sides. Growing it
        // past the ends as well leaves room for the caps and the corner at (100, 0).
        const bool nearFirst = p.x >= -reach && p.x <= 100 + reach && std::fabs(p.y) <= reach;
        const bool nearSecond = std::fabs(p.x - 100) <= reach && p.y >= -reach && p.y <= 100 + reach;
        EXPECT_TRUE(nearFirst || nearSecond) << p.x << ", " << p.y << " alpha " << v.alpha;
    }
}

TEST(StrokeTest, RoundCapsAddDiscsAndFlatOnesDoNot) {
    StrokeStyle flat;
    flat.roundCaps = false;
    flat.roundCorners = false;
    flat.feather = 0;
    // Without caps, corners and feather, one segment is a single quad: two triangles, six
    // vertices.
    EXPECT_EQ(StrokeTriangles({{0, 0}, {50, 0}}, flat).size(), 6u);
    StrokeStyle round;
    round.feather = 0;
    const size_t disc = static_cast<size_t>(DiscSegments(0.5f)) * 3;
    // Each end adds a fan of DiscSegments triangles with three vertices each. Two points have no
    // inner corner, so no third disc appears. Only the feather is changed here, so the total also
    // depends on round caps being the default.
    EXPECT_EQ(StrokeTriangles({{0, 0}, {50, 0}}, round).size(), 6u + 2 * disc);
}

TEST(StrokeTest, FewerThanTwoDistinctPointsDrawNothing) {
    EXPECT_TRUE(StrokeTriangles({}, {}).empty());
    EXPECT_TRUE(StrokeTriangles({{1, 1}}, {}).empty());
    // Repeated points count once: three copies of (1, 1) give no direction to stroke along.
    EXPECT_TRUE(StrokeTriangles({{1, 1}, {1, 1}, {1, 1}}, {}).empty());
}

} // namespace
