// Scale shakes: bounds, segment count, and the return to the start value.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/services/random.h"
#include "engine/tween/shake_schedule.h"
#include "tween_fixture.h"

namespace tweentest {
namespace {

using namespace eng;
using tween_detail::BuildShakeSchedule;

// One input for the segment count: the product of duration and vibrato with its fraction dropped,
// and never less than two.
struct SegmentCase {
    float duration;
    int vibrato;
    int segments;
};

class TweenShakeSegments : public testing::TestWithParam<SegmentCase> {};

TEST_P(TweenShakeSegments, CountIsVibratoTimesDurationAtLeastTwo) {
    const SegmentCase& c = GetParam();
    Random random(7);
    const auto schedule = BuildShakeSchedule(c.duration, {1, 1, 1}, c.vibrato, 90, true, random);
    EXPECT_EQ(schedule.SegmentCount(), c.segments);
    // The last segment ends exactly at 1 with a zero offset, which is what brings a shaken value
    // back to its start.
    EXPECT_EQ(schedule.segmentEnds.back(), 1.0f);
    EXPECT_EQ(schedule.offsets.back(), Vec3());
}

// 0.5 * 20 gives 10 and 0.5 * 5 = 2.5 gives 2. Vibrato 1 gives 0.5 and -3 is negative, so both are
// raised to the minimum of 2.
INSTANTIATE_TEST_SUITE_P(Tween, TweenShakeSegments,
                         testing::Values(SegmentCase{0.5f, 20, 10}, SegmentCase{0.5f, 5, 2}, SegmentCase{0.5f, 1, 2},
                                         SegmentCase{1.0f, 10, 10}, SegmentCase{0.5f, -3, 2}));

TEST(TweenShakeSchedule, FadingOutShrinksAndSlowsTheSwings) {
    Random random(11);
    const Vec3 strength{0.7f, 0.7f, 0.7f};
    const auto schedule = BuildShakeSchedule(0.5f, strength, 20, 90, true, random);
    const int n = schedule.SegmentCount();
    // Starting from zero also requires the first segment to have a positive length.
    float previousLength = 0, previousEnd = 0;
    for (int i = 0; i < n; ++i) {
        const float length = schedule.segmentEnds[static_cast<size_t>(i)] - previousEnd;
        EXPECT_GT(length, previousLength) << "segment " << i;
        previousLength = length;
        previousEnd = schedule.segmentEnds[static_cast<size_t>(i)];
        const Vec3 o = schedule.offsets[static_cast<size_t>(i)];
        // The bound shrinks in equal parts. With 10 segments and strength 0.7, segment 0 may reach
        // 0.7, segment 5 may reach 0.35 and segment 9 only 0.07.
        const float limit = strength.x * (1.0f - static_cast<float>(i) / static_cast<float>(n)) + 1e-5f;
        EXPECT_LE(std::hypot(o.x, o.y), limit) << "segment " << i;
        // The strength has a z part too, yet the swings stay in the x-y plane.
        EXPECT_EQ(o.z, 0.0f);
    }
}

TEST(TweenShakeSchedule, WithoutFadeOutSegmentsAreEvenAndFullSize) {
    Random random(3);
    const auto schedule = BuildShakeSchedule(1.0f, {2, 1, 0}, 4, 0, false, random);
    ASSERT_EQ(schedule.SegmentCount(), 4);
    // Four even segments end at 0.25, 0.5, 0.75 and 1.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(schedule.segmentEnds[static_cast<size_t>(i)], (i + 1) / 4.0f, 1e-6f);
    // Stops before the fourth offset, which is the zero that returns to the start and so does not
    // lie on the ellipse.
    for (int i = 0; i < 3; ++i) {
        const Vec3 o = schedule.offsets[static_cast<size_t>(i)];
        // Full size on the ellipse of the strength's x and y.
        EXPECT_NEAR((o.x / 2) * (o.x / 2) + o.y * o.y, 1.0f, 1e-4f);
    }
    // Randomness 0: each swing points exactly the opposite way.
    EXPECT_NEAR(schedule.offsets[0].x, -schedule.offsets[1].x, 1e-5f);
    EXPECT_NEAR(schedule.offsets[0].y, -schedule.offsets[1].y, 1e-5f);
}

TEST(TweenShakeSchedule, OffsetIsZeroAtBothEndsAndLinearBetween) {
    Random random(5);
    const auto schedule = BuildShakeSchedule(1.0f, {1, 1, 1}, 4, 90, false, random);
    EXPECT_EQ(schedule.OffsetAt(0.0f), Vec3());
    EXPECT_EQ(schedule.OffsetAt(1.0f), Vec3());
    const Vec3 half = schedule.OffsetAt(0.125f); // halfway through the first segment
    // The offset starts at zero, so halfway to the first swing it is half of that swing.
    EXPECT_NEAR(half.x, schedule.offsets[0].x / 2, 1e-5f);
    EXPECT_NEAR(half.y, schedule.offsets[0].y / 2, 1e-5f);
}

// Shakes played through the runtime, as opposed to the bare schedules checked above.
class TweenShake : public TweenFixture {};

TEST_F(TweenShake, StaysWithinStrengthAndEndsWhereItStarted) {
    obj.transform().SetLocalScale({1, 1, 1});
    // Delay and shake last 0.7 s together, which is 168 of the 240 small steps that the loop
    // allows.
    auto handle = tween::ShakeScale(obj, 0.5f, 0.7f, 20, 90, true).SetDelay(0.2f).OnComplete(Note("done"));
    obj.transform().SetLocalScale({2, 2, 1}); // the shake swings around the scale at its start
    bool moved = false;
    // The step limit keeps the loop from running forever if the shake never ended.
    for (int i = 0; i < 4 * 60 && handle.IsActive(); ++i) {
        rt.Step(1.0f / 240);
        const Vec3 s = obj.transform().localScale();
        EXPECT_LE(std::fabs(s.x - 2), 0.7f + 1e-4f);
        EXPECT_LE(std::fabs(s.y - 2), 0.7f + 1e-4f);
        EXPECT_EQ(s.z, 1.0f);
        // Without this a shake that never moved anything would pass the bounds as well.
        moved = moved || s.x != 2.0f;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(Count("done"), 1);
    // Exact comparison: the last step must restore the start scale without leftover rounding.
    EXPECT_EQ(obj.transform().localScale(), Vec3(2, 2, 1));
}

TEST_F(TweenShake, UsesTheSharedRandomSource) {
    auto shakeOnce = [&] {
        // Seed and scale are both reset, so the two runs differ only if the shake draws from some
        // other source of randomness or keeps state between runs.
        rt.random().Seed(42);
        obj.transform().SetLocalScale({1, 1, 1});
        tween::ShakeScale(obj, 0.5f, Vec3{0.5f, 0.5f, 0.5f}, 10);
        Frames(5);
        return obj.transform().localScale();
    };
    const Vec3 first = shakeOnce();
    // The first shake has played only 5 of its 30 frames. Left running, it would write the same
    // scale during the second run and spoil the comparison.
    tween::Kill(obj);
    EXPECT_EQ(shakeOnce(), first);
}

} // namespace
} // namespace tweentest
