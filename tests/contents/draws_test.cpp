// The drawing rules of the question generators: no-repeat draw, split draw, time-seeded
// shuffle.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "contents/common/draws.h"
#include "engine/headless/headless_app.h"

namespace {

class DrawTest : public ::testing::Test {
protected:
    eng::HeadlessApp app; // the current runtime: shared random source and clock
};

struct Bounds {
    int lo;
    int hi;
};

class DrawNoRepeatRange : public DrawTest, public ::testing::WithParamInterface<Bounds> {};

TEST_P(DrawNoRepeatRange, NeverRepeatsTheValueBeforeAndReachesBothEnds) {
    const Bounds b = GetParam();
    int memory = 0;
    int previous = memory;
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = sansu::DrawNoRepeat(b.lo, b.hi, memory);
        ASSERT_NE(value, previous) << "draw " << i;
        ASSERT_GE(value, b.lo);
        ASSERT_LE(value, b.hi);
        ASSERT_EQ(memory, value);
        seen.insert(value);
        previous = value;
    }
    EXPECT_EQ(static_cast<int>(seen.size()), b.hi - b.lo + 1);
}

INSTANTIATE_TEST_SUITE_P(Draw, DrawNoRepeatRange,
                         ::testing::Values(Bounds{1, 5}, Bounds{2, 5}, Bounds{5, 9}, Bounds{0, 1}, Bounds{-3, 3}));

TEST_F(DrawTest, NoRepeatAllowsTheValueBeforeTheLastOne) {
    // v, w, v: with two values the draw must alternate, so the value before the last comes back.
    int memory = 0;
    const int first = sansu::DrawNoRepeat(0, 1, memory);
    sansu::DrawNoRepeat(0, 1, memory);
    EXPECT_EQ(sansu::DrawNoRepeat(0, 1, memory), first);
}

TEST_F(DrawTest, NoRepeatFirstDrawAvoidsTheStartingMemory) {
    for (int i = 0; i < 200; ++i) {
        int memory = 0; // the memory a mode starts with
        EXPECT_NE(sansu::DrawNoRepeat(0, 2, memory), 0);
    }
}

TEST_F(DrawTest, NoRepeatOnARangeOfOneValueLogsAndEnds) {
    for (const Bounds b : {Bounds{4, 4}, Bounds{5, 2}}) {
        int memory = b.lo; // the one value is also the previous one: a plain loop never ends
        EXPECT_EQ(sansu::DrawNoRepeat(b.lo, b.hi, memory), b.lo);
        EXPECT_EQ(memory, b.lo);
    }
    EXPECT_TRUE(app.LogContains("no-repeat draw"));
}

struct SplitCase {
    int wholeLo, wholeHi, partLo;
};

class DrawSplitBounds : public DrawTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(DrawSplitBounds, PartsStayInTheirBoundsAndAddUpToTheWhole) {
    const SplitCase c = GetParam();
    int memory = 0;
    std::set<int> parts;
    for (int i = 0; i < 2000; ++i) {
        const sansu::Split s = sansu::DrawSplit(c.wholeLo, c.wholeHi, memory, c.partLo);
        ASSERT_GE(s.whole, c.wholeLo);
        ASSERT_LE(s.whole, c.wholeHi);
        ASSERT_EQ(s.part + s.rest, s.whole);
        if (s.whole - 1 >= c.partLo) {
            ASSERT_GE(s.part, c.partLo);
            ASSERT_LE(s.part, s.whole - 1);
        } else {
            ASSERT_EQ(s.part, c.partLo); // the platform's rule for an empty range
        }
        parts.insert(s.part);
    }
    EXPECT_TRUE(parts.count(c.partLo));
    EXPECT_TRUE(parts.count(c.wholeHi - 1));
}

INSTANTIATE_TEST_SUITE_P(Draw, DrawSplitBounds,
                         ::testing::Values(SplitCase{1, 5, 1}, SplitCase{2, 5, 1}, SplitCase{5, 9, 1},
                                           SplitCase{1, 9, 0}));

TEST_F(DrawTest, SplitOfAWholeOfOneWithPartsFromOneIsOnePlusZero) {
    int memory = 0;
    for (int i = 0; i < 500; ++i) {
        const sansu::Split s = sansu::DrawSplit(1, 2, memory, 1);
        if (s.whole == 1) {
            EXPECT_EQ(s.part, 1);
            EXPECT_EQ(s.rest, 0);
        } else {
            EXPECT_EQ(s.part, 1);
            EXPECT_EQ(s.rest, 1);
        }
    }
}

// An element whose swaps are counted (found by the shuffle's unqualified swap).
struct Counted {
    int value;
    static int swaps;
    friend void swap(Counted& a, Counted& b) {
        ++swaps;
        std::swap(a.value, b.value);
    }
};
int Counted::swaps = 0;

std::vector<Counted> CountedList(int n) {
    std::vector<Counted> list;
    for (int i = 0; i < n; ++i) list.push_back({i});
    return list;
}

TEST_F(DrawTest, ShuffleSwapsOnceForEveryElementButTheFirst) {
    for (const auto& [length, swaps] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {9, 8}, {20, 19}}) {
        auto list = CountedList(length);
        Counted::swaps = 0;
        sansu::TimeSeededShuffle(list);
        EXPECT_EQ(Counted::swaps, swaps) << "length " << length;
        std::vector<int> values;
        for (const Counted& c : list) values.push_back(c.value);
        std::sort(values.begin(), values.end());
        std::vector<int> expected(length);
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(values, expected) << "a shuffle only reorders";
    }
}

TEST_F(DrawTest, ShuffleIsSeededFromTheClockAndLeavesTheSharedSourceAlone) {
    app.Wait(0.5f);
    std::vector<int> a(20), b(20);
    std::iota(a.begin(), a.end(), 0);
    std::iota(b.begin(), b.end(), 0);
    sansu::TimeSeededShuffle(a);
    sansu::TimeSeededShuffle(b); // same tick: same generator, same order
    EXPECT_EQ(a, b);
    // The shared source was not drawn from: its next value is the seeded sequence's first.
    eng::Random fresh(1);
    EXPECT_EQ(app.runtime().random().Range(0, 1000), fresh.Range(0, 1000));
}

} // namespace
