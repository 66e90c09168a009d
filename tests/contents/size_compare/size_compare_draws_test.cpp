// The question generators of the size comparisons as tables: the right length or amount
// for every left one (scripted draws, so the coin and the subtracted draws are seen in
// their order), and the ranges they cover when drawn from the shared random source.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "contents/clock_size/size_compare_draws.h"
#include "engine/core/runtime.h"
#include "engine/headless/headless_app.h"

namespace {

// Hands out the scripted values in order and records every range asked for.
class ScriptedDraw {
public:
    explicit ScriptedDraw(std::vector<int> values) : m_values(values.begin(), values.end()) {}
    sansu::InclusiveDraw Draw() {
        return [this](int lo, int hi) {
            m_ranges.emplace_back(lo, hi);
            if (m_values.empty()) return lo;
            const int value = m_values.front();
            m_values.pop_front();
            return value;
        };
    }
    const std::vector<std::pair<int, int>>& Ranges() const { return m_ranges; }
    bool AllUsed() const { return m_values.empty(); }

private:
    std::deque<int> m_values;
    std::vector<std::pair<int, int>> m_ranges;
};

struct RightCase {
    int left;
    std::vector<int> draws;                    // what the draws return, in order
    std::vector<std::pair<int, int>> ranges;   // the ranges they are asked for
    int right;
};

void ExpectRightCase(const RightCase& c, int (*rule)(int, const sansu::InclusiveDraw&)) {
    ScriptedDraw draw(c.draws);
    EXPECT_EQ(rule(c.left, draw.Draw()), c.right) << "left " << c.left;
    EXPECT_EQ(draw.Ranges(), c.ranges) << "left " << c.left;
    EXPECT_TRUE(draw.AllUsed()) << "left " << c.left;
}

TEST(SizeCompareDraws, RightLengthForEveryLeftLength) {
    const std::vector<RightCase> table = {
        {0, {2}, {{2, 7}}, 2},
        {0, {7}, {{2, 7}}, 7},
        {1, {3}, {{3, 7}}, 3},
        {2, {1, 4}, {{0, 1}, {4, 7}}, 4},
        {2, {0}, {{0, 1}}, 0}, // the shortest right bar against a left one of 2 steps
        {3, {1, 7}, {{0, 1}, {5, 7}}, 7},
        {3, {0, 2}, {{0, 1}, {2, 3}}, 1},
        {3, {0, 3}, {{0, 1}, {2, 3}}, 0},
        {4, {1, 6}, {{0, 1}, {6, 7}}, 6},
        {4, {0, 4}, {{0, 1}, {2, 4}}, 0},
        {5, {1}, {{0, 1}}, 7},
        {5, {0, 2}, {{0, 1}, {2, 5}}, 3},
        {6, {2}, {{2, 6}}, 4},
        {6, {6}, {{2, 6}}, 0},
        {7, {2}, {{2, 7}}, 5},
        {7, {7}, {{2, 7}}, 0},
    };
    for (const RightCase& c : table) ExpectRightCase(c, sansu::RightLengthFor);
}

TEST(SizeCompareDraws, RightCupsForEveryLeftAmount) {
    const std::vector<RightCase> table = {
        {1, {2}, {{2, 7}}, 2},
        {1, {7}, {{2, 7}}, 7},
        {2, {4}, {{4, 8}}, 4},
        {3, {1, 5}, {{0, 1}, {5, 8}}, 5},
        {3, {0}, {{0, 1}}, 1},
        {4, {1, 8}, {{0, 1}, {6, 8}}, 8},
        {4, {0, 3}, {{0, 1}, {2, 3}}, 1},
        {5, {1, 7}, {{0, 1}, {7, 8}}, 7},
        {5, {0, 4}, {{0, 1}, {2, 4}}, 1},
        {6, {1}, {{0, 1}}, 8}, // all eight cups on the right
        {6, {0, 2}, {{0, 1}, {2, 5}}, 4},
        {7, {6}, {{2, 6}}, 1},
        {8, {2}, {{2, 7}}, 6},
        {8, {7}, {{2, 7}}, 1},
    };
    for (const RightCase& c : table) ExpectRightCase(c, sansu::RightCupsFor);
}

TEST(SizeCompareDraws, ALeftValueOutsideTheTableIsLoggedAndStillGivesAPair) {
    eng::HeadlessApp app;
    ScriptedDraw draw({});
    EXPECT_EQ(sansu::RightLengthFor(9, draw.Draw()), 0);
    EXPECT_EQ(sansu::RightCupsFor(0, draw.Draw()), 8);
    EXPECT_TRUE(app.LogContains("no right length"));
    EXPECT_TRUE(app.LogContains("no right amount"));
}

// The right values each left value meets when the pairs come from the shared random
// source, row by row of the tables.
struct PairRule {
    const char* name;
    sansu::SizePair (*draw)(int&, const sansu::InclusiveDraw&);
    std::map<int, std::set<int>> rightsOfLeft;
    int minDifference;
};

class PairRules : public ::testing::TestWithParam<PairRule> {};

TEST_P(PairRules, NeverRepeatTheLeftValueAndMeetEveryRightValueOfItsRow) {
    const PairRule& rule = GetParam();
    eng::HeadlessOptions options;
    options.seed = 1313;
    eng::HeadlessApp app(std::move(options));
    int memory = 0; // as when the mode object starts
    int previousLeft = 0;
    std::map<int, std::set<int>> seen;
    for (int i = 0; i < 5000; ++i) {
        const sansu::SizePair pair = rule.draw(memory, sansu::SharedDraw());
        ASSERT_NE(pair.left, previousLeft) << "question " << i;
        ASSERT_EQ(memory, pair.left);
        ASSERT_TRUE(rule.rightsOfLeft.count(pair.left)) << "left " << pair.left;
        ASSERT_TRUE(rule.rightsOfLeft.at(pair.left).count(pair.right)) << pair.left << " and " << pair.right;
        ASSERT_GE(std::abs(pair.left - pair.right), rule.minDifference) << pair.left << " and " << pair.right;
        seen[pair.left].insert(pair.right);
        previousLeft = pair.left;
    }
    EXPECT_EQ(seen, rule.rightsOfLeft);
}

std::set<int> Span(int lo, int hi, std::set<int> more = {}) {
    for (int v = lo; v <= hi; ++v) more.insert(v);
    return more;
}

INSTANTIATE_TEST_SUITE_P(
    SizeCompare, PairRules,
    ::testing::Values(
        // 13_1 levels 1 and 2, 13_2 level 1: always at least two steps apart.
        PairRule{"lengths", sansu::DrawLengthPair,
                 {{0, Span(2, 7)}, {1, Span(3, 7)}, {2, Span(4, 7, {0})}, {3, Span(5, 7, {0, 1})},
                  {4, Span(6, 7, {0, 1, 2})}, {5, Span(0, 3, {7})}, {6, Span(0, 4)}, {7, Span(0, 5)}},
                 2},
        // 13_2 levels 2 and 3: never equal, never empty; one cup meets 2 to 7 cups, so
        // a difference of 1 (one cup against two) does occur.
        PairRule{"cups", sansu::DrawCupPair,
                 {{1, Span(2, 7)}, {2, Span(4, 8)}, {3, Span(5, 8, {1})}, {4, Span(6, 8, {1, 2})},
                  {5, Span(7, 8, {1, 2, 3})}, {6, Span(1, 4, {8})}, {7, Span(1, 5)}, {8, Span(1, 6)}},
                 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SizeCompareDraws, TheFirstLengthAfterTheStartIsNeverZero) {
    eng::HeadlessApp app;
    for (int i = 0; i < 200; ++i) {
        app.runtime().random().Seed(static_cast<uint64_t>(i));
        int memory = 0;
        ASSERT_NE(sansu::DrawLengthPair(memory).left, 0) << "seed " << i;
    }
}

TEST(SizeCompareDraws, FourBarsOneFromEachRangeAndTheLongestIsFound) {
    ScriptedDraw draw({2, 3, 6, 7});
    EXPECT_EQ(sansu::DrawFourBarLengths(draw.Draw()), (std::vector<int>{2, 3, 6, 7}));
    EXPECT_EQ(draw.Ranges(), (std::vector<std::pair<int, int>>{{0, 2}, {3, 4}, {5, 6}, {7, 8}}));

    const std::vector<std::pair<std::vector<int>, int>> largest = {
        {{8, 0, 3, 5}, 0}, {{0, 8, 3, 5}, 1}, {{0, 3, 7, 5}, 2}, {{0, 3, 5, 7}, 3}, {{4, 4}, 0}, {{}, -1}};
    for (const auto& [values, index] : largest) EXPECT_EQ(sansu::IndexOfLargest(values), index);
}

} // namespace
