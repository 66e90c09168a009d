// Move, scale, size, rotation and path tweens of a transform.
#include <gtest/gtest.h>

#include <algorithm>

#include "tween_fixture.h"

namespace tweentest {
namespace {

using namespace eng;

class TweenTransform : public TweenFixture {};

// Compares each axis on its own, so a failure shows which one is off; the tolerance leaves room
// for rounding in world and local conversions.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(TweenTransform, MoveReachesTheWorldPositionUnderAScaledParent) {
    auto& parent = rt.CreateObject("Parent");
    parent.transform().SetLocalPosition({100, 0, 0});
    parent.transform().SetLocalScale({2, 2, 1});
    auto& child = rt.CreateObject("Child", &parent);
    tween::Move(child, {300, 50, 0}, 0.5f);
    Frames(30);
    // The target is a world position. Under a parent at x 100 with scale 2 the local result is
    // (300 - 100) / 2 = 100 and 50 / 2 = 25.
    ExpectNear(child.transform().position(), {300, 50, 0});
    ExpectNear(child.transform().localPosition(), {100, 25, 0});
}

TEST_F(TweenTransform, SingleAxisMovesLeaveTheOtherAxisAlone) {
    obj.transform().SetLocalPosition({1, 2, 3});
    tween::MoveX(obj, 50, 0.5f);
    // Starts as the first move ends, so each half second moves a single axis and the check in
    // between would catch a stray write to the other one.
    tween::LocalMoveY(obj, -40, 0.5f).SetDelay(0.5f);
    Frames(30);
    ExpectNear(obj.transform().position(), {50, 2, 3});
    Frames(30);
    ExpectNear(obj.transform().position(), {50, -40, 3});
}

TEST_F(TweenTransform, RelativeLocalMoveAddsToTheStart) {
    obj.transform().SetLocalPosition({10, 10, 0});
    tween::LocalMove(obj, {5, -5, 1}, 0.5f).SetRelative();
    // Starts at 1 s, after the local move has brought y from 10 to 5, so it ends at 5 + 100 = 105.
    // A start read at creation would give 110.
    tween::MoveY(obj, 100, 0.5f).SetRelative().SetDelay(1.0f);
    Frames(120);
    ExpectNear(obj.transform().localPosition(), {15, 105, 1});
}

TEST_F(TweenTransform, ScaleAndSizeReachTheirEnds) {
    // A single number scales the three axes alike, z included.
    tween::Scale(obj, 0.5f, 0.3f);
    // The created object is owned by the runtime and fetched again by name below, so no reference
    // to it is kept here.
    tween::Scale(rt.CreateObject("B"), Vec3{2, 3, 1}, 0.3f);
    tween::Size(obj, {300, 40}, 0.3f);
    Frames(18);
    EXPECT_EQ(obj.transform().localScale(), Vec3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(rt.Find("B")->transform().localScale(), Vec3(2, 3, 1));
    EXPECT_EQ(obj.transform().size(), Vec2(300, 40));
}

TEST_F(TweenTransform, OutBackOvershootsTheEnd) {
    float peak = 0;
    tween::Scale(obj, 1.0f, 1.0f).SetEase(Ease::OutBack).OnUpdate([&] { peak = std::max(peak, obj.transform().localScale().x); });
    // Set after creation but before the first step, so the tween runs from 0 to 1 and the
    // overshoot of about 10% appears directly as a peak near 1.1. Only 60 samples are taken, hence
    // the wider tolerance.
    obj.transform().SetLocalScale({0, 0, 0});
    Frames(60);
    EXPECT_NEAR(peak, 1.1f, 2e-3f);
    EXPECT_EQ(obj.transform().localScale().x, 1.0f);
}

// Rotation: the transform keeps z in [0, 360).
struct RotationCase {
    const char* name;
    // Written to the transform, which may store it wrapped: 370 is read back as 10.
    float startDegrees;
    float endDegrees;
    RotateMode mode;
    float midDegrees; // halfway, linear
    // Differs from the end angle where that lies outside the kept range, as with 360, which reads
    // 0.
    float endRead;    // read back at the end
};

class TweenRotate : public TweenFixture, public testing::WithParamInterface<RotationCase> {};

TEST_P(TweenRotate, TurnsTheRightWay) {
    const RotationCase& c = GetParam();
    obj.transform().SetLocalRotationZ(c.startDegrees);
    tween::RotateZ(obj, c.endDegrees, 1.0f, c.mode).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(obj.transform().localRotationZ(), c.midDegrees, 1e-2f);
    Frames(30);
    EXPECT_NEAR(obj.transform().localRotationZ(), c.endRead, 1e-2f);
}

// Fast takes the short way, so 350 to 10 is a turn of 20 up through 0, and 810 counts as 90.
// FastBeyond360 turns the full numeric difference: from 370, read as 10, to 360 the middle is (10
// + 360) / 2 = 185, and halfway to -1280 is -640, which reads -640 + 720 = 80.
INSTANTIATE_TEST_SUITE_P(
    Tween, TweenRotate,
    testing::Values(RotationCase{"FastAcrossZeroUp", 350, 10, RotateMode::Fast, 0, 10},
                    RotationCase{"FastAcrossZeroDown", 10, 350, RotateMode::Fast, 0, 350},
                    RotationCase{"FastTakesTheShortWayFrom720", 0, 720 + 90, RotateMode::Fast, 45, 90},
                    RotationCase{"BeyondFromReadStart", 370, 360, RotateMode::FastBeyond360, 185, 0},
                    RotationCase{"BeyondFullTurn", 0, 360, RotateMode::FastBeyond360, 180, 0},
                    RotationCase{"BeyondBackwards", 0, -1280, RotateMode::FastBeyond360, 80, 160}),
    [](const testing::TestParamInfo<RotationCase>& info) { return std::string(info.param.name); });

// Counts how often the read angle wraps past 360 (up) or below 0 (down) while turning.
int CountWraps(GameObject& obj, Runtime& rt, int frames, bool upwards) {
    int wraps = 0;
    float previous = obj.transform().localRotationZ();
    for (int i = 0; i < frames; ++i) {
        rt.Step(kFrame);
        const float now = obj.transform().localRotationZ();
        // Turning up, the angle can only drop by passing 360; turning down, it can only rise by
        // passing 0. This holds while a frame turns by much less than a full circle, and the
        // callers stay near 10 degrees per frame.
        if (upwards ? now < previous : now > previous) ++wraps;
        previous = now;
    }
    return wraps;
}

TEST_F(TweenTransform, BeyondThreeSixtyTurnsThreeTimesTo1080) {
    tween::RotateZ(obj, 1080, 2.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    // 1080 is three full turns, and the third wrap comes with the last frame, when the angle lands
    // on 0.
    EXPECT_EQ(CountWraps(obj, rt, 120, true), 3);
    EXPECT_NEAR(obj.transform().localRotationZ(), 0.0f, 1e-3f);
}

TEST_F(TweenTransform, BeyondThreeSixtyTurnsBackwardsToMinus1280) {
    tween::RotateZ(obj, -1280, 2.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    // The first frame already wraps, from 0 to about 349. Passing -360, -720 and -1080 adds three
    // more, and -1280 + 1440 leaves 160.
    EXPECT_EQ(CountWraps(obj, rt, 120, false), 4);
    EXPECT_NEAR(obj.transform().localRotationZ(), 160.0f, 1e-2f);
}

TEST_F(TweenTransform, EndlessFullTurnRestartsFromItsStart) {
    obj.transform().SetLocalRotationZ(30);
    tween::RotateZ(obj, 390, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear).SetLoops(-1);
    Frames(60 * 3 + 15);
    // After 3.25 cycles the angle is a quarter of the way from 30 to 390: 30 + 90 = 120. The
    // restart itself is invisible, as 390 and 30 are the same direction.
    EXPECT_NEAR(obj.transform().localRotationZ(), 120.0f, 1e-2f);
}

TEST_F(TweenTransform, PathPassesThroughEveryWaypointFromTheStartPosition) {
    obj.transform().SetLocalPosition({0, 0, 0});
    tween::LocalPath(obj, {{100, 0, 0}, {100, 100, 0}}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(15);
    obj.transform().SetLocalPosition({-50, 0, 0}); // moved during the delay: the path starts here
    Frames(15 + 15);
    const Vec3 quarter = obj.transform().localPosition();
    // A quarter of the way through, only the range is checked, so the exact shape of the curve
    // between waypoints is left open.
    EXPECT_GT(quarter.x, -50.0f);
    EXPECT_LT(quarter.x, 100.0f);
    Frames(15);
    // Half the time reaches the first of two waypoints although the first leg is 150 long and the
    // second 100, so time is shared out by leg and not by distance.
    ExpectNear(obj.transform().localPosition(), {100, 0, 0});
    Frames(30);
    EXPECT_EQ(obj.transform().localPosition(), Vec3(100, 100, 0));
}

TEST_F(TweenTransform, RelativePathOffsetsTheWaypoints) {
    obj.transform().SetLocalPosition({10, 20, 0});
    tween::LocalPath(obj, {{0, 50, 0}}, 0.5f).SetRelative();
    Frames(30);
    // The waypoint is added to the start position: 10 + 0 and 20 + 50.
    EXPECT_EQ(obj.transform().localPosition(), Vec3(10, 70, 0));
}

TEST_F(TweenTransform, PathWithoutWaypointsStaysPut) {
    obj.transform().SetLocalPosition({7, 8, 0});
    // With an empty list there is nowhere to go; the tween runs for its full 30 frames and must
    // leave the position exactly as it was.
    tween::LocalPath(obj, {}, 0.5f);
    Frames(30);
    EXPECT_EQ(obj.transform().localPosition(), Vec3(7, 8, 0));
}

} // namespace
} // namespace tweentest
