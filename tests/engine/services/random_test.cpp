/*
 * Checks two seeded generators: integers stay at or above the low bound and below the high one,
 * and equal seeds give equal sequences. Fixed seeds make each run repeat the same draws.
 */
#include "engine/services/random.h"

#include <climits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace eng {
namespace {

struct RangeCase { int lo, hiExclusive; };

class RandomRange : public testing::TestWithParam<RangeCase> {};

TEST_P(RandomRange, StaysInsideTheBounds) {
    const auto [lo, hi] = GetParam();
    Random random(42);
    TickSeededRandom tickSeeded(1234);
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(lo, hi);
        const int next = tickSeeded.Next(lo, hi);
        // An empty or reversed range returns the low bound, as with {7, 7} and {7, 2}.
        if (hi <= lo) {
            ASSERT_EQ(value, lo);
            ASSERT_EQ(next, lo);
        } else {
            ASSERT_GE(value, lo);
            ASSERT_LT(value, hi);
            ASSERT_GE(next, lo);
            ASSERT_LT(next, hi);
        }
    }
}

// INT_MIN to INT_MAX spans 2^32 - 1 values, which doesn't fit in an int, so the width needs a
// wider or unsigned type.
INSTANTIATE_TEST_SUITE_P(Random, RandomRange,
                         testing::Values(RangeCase{0, 10}, RangeCase{-5, 5}, RangeCase{3, 4}, RangeCase{7, 7},
                                         RangeCase{7, 2}, RangeCase{INT_MIN, INT_MAX}, RangeCase{INT_MAX, INT_MIN},
                                         RangeCase{INT_MAX - 1, INT_MAX}));

TEST(RandomRangeCoverage, DrawsEveryValueOfASmallRange) {
    Random random(7);
    std::set<int> seen;
    // Nine values are possible, as 10 is excluded.
    for (int i = 0; i < 1000; ++i) seen.insert(random.Range(1, 10));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(RandomSeed, SameSeedSameSequence) {
    auto draw = [](Random& random) {
        std::vector<int> values;
        for (int i = 0; i < 50; ++i) values.push_back(random.Range(0, 1000));
        return values;
    };
    Random a(99), b(99), c(100);
    const auto first = draw(a);
    EXPECT_EQ(first, draw(b));
    EXPECT_NE(first, draw(c));
    // Reseeding after 50 draws restarts the sequence from its beginning.
    a.Seed(99);
    EXPECT_EQ(draw(a), first);

    TickSeededRandom x(5000), y(5000);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(x.Next(0, 1000), y.Next(0, 1000));
}

TEST(RandomRangeFloat, StaysInsideTheBounds) {
    Random random(3);
    for (int i = 0; i < 2000; ++i) {
        const float value = random.RangeFloat(-1.5f, 2.5f);
        ASSERT_GE(value, -1.5f);
        // Unlike the integer range, the upper bound itself is allowed here.
        ASSERT_LE(value, 2.5f);
    }
    EXPECT_EQ(random.RangeFloat(2.0f, 2.0f), 2.0f);
    EXPECT_EQ(random.RangeFloat(2.0f, -1.0f), 2.0f);
    // The width, 6e38, is above the largest float, about 3.4e38, so a plain float subtraction
    // would give infinity.
    const float wide = random.RangeFloat(-3e38f, 3e38f);
    EXPECT_GE(wide, -3e38f);
    EXPECT_LE(wide, 3e38f);
}

} // namespace
} // namespace eng
