/*
 * Checks the clock in its two modes. A manual clock moves by the frame times given to BeginFrame,
 * which makes time repeatable in tests, and its wall time can also be set directly. A system clock
 * follows the machine and refuses to be set.
 */
#include "engine/services/clock.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace eng {
namespace {

TEST(ClockManual, FrameTimeAdvancesTheWallClock) {
    const int64_t start = TicksFromCivil(2026, 12, 26, 9, 30);
    Clock clock = Clock::Manual(start, 540);
    EXPECT_TRUE(clock.IsManual());
    EXPECT_EQ(clock.Now().utcTicks, start);
    EXPECT_EQ(clock.Now().utcOffsetMinutes, 540);

    clock.BeginFrame(0.5f);
    clock.BeginFrame(0.25f);
    EXPECT_DOUBLE_EQ(clock.Time(), 0.75);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.25f);
    EXPECT_EQ(clock.FrameCount(), 2);
    // 0.75 s at 10,000,000 ticks per second is 7,500,000 ticks.
    EXPECT_EQ(clock.Now().utcTicks, start + 7'500'000);
    EXPECT_EQ(clock.Now().LocalTicks(), start + 7'500'000 + 540 * 60 * kTicksPerSecond);
}

TEST(ClockManual, SetNowJumpsTheWallClockOnly) {
    Clock clock = Clock::Manual(0);
    clock.BeginFrame(2.0f);
    const int64_t later = TicksFromCivil(2030, 1, 1);
    clock.SetNow(later, -300);
    EXPECT_EQ(clock.Now().utcTicks, later);
    EXPECT_EQ(clock.Now().utcOffsetMinutes, -300);
    // Game time keeps its 2 seconds, and later frames advance the wall clock from the new instant.
    EXPECT_DOUBLE_EQ(clock.Time(), 2.0);

    clock.BeginFrame(1.0f);
    EXPECT_EQ(clock.Now().utcTicks, later + kTicksPerSecond);
}

TEST(ClockManual, TickCountFollowsFrameTime) {
    Clock clock = Clock::Manual(0);
    EXPECT_EQ(clock.TickCountMs(), 0u);
    clock.BeginFrame(1.5f);
    clock.BeginFrame(0.25f);
    EXPECT_EQ(clock.TickCountMs(), 1750u);
}

TEST(ClockSystem, FollowsRealTime) {
    Clock clock = Clock::System();
    EXPECT_FALSE(clock.IsManual());
    const DateTime now = clock.Now();
    EXPECT_GT(now.utcTicks, TicksFromCivil(2020, 1, 1));
    EXPECT_LT(now.utcTicks, TicksFromCivil(2200, 1, 1));
    EXPECT_GE(now.utcOffsetMinutes, -14 * 60);
    EXPECT_LE(now.utcOffsetMinutes, 14 * 60);
    // The count is small right after creation, so it doesn't run from machine start.
    EXPECT_LT(clock.TickCountMs(), 60'000u);
}

TEST(ClockSystem, RefusesSetNow) {
    Clock clock = Clock::System();
    LogCapture log;
    clock.SetNow(0, 0);
    EXPECT_EQ(log.Lines().size(), 1u);
    // Tick 0 lies in year 1, so an accepted SetNow would fail here.
    EXPECT_GT(clock.Now().utcTicks, TicksFromCivil(2020, 1, 1));
}

} // namespace
} // namespace eng
