// The question rules of the three-number calculations: for every level (and the word
// problems) and both patterns of 10_3, the ranges of L, C and R, the intermediate results,
// the answers, and the no-repeat draw of L.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "contents/calc/three_number_draws.h"
#include "engine/headless/headless_app.h"

namespace {

using sansu::ThreeNumberKind;

// Both ends are inclusive, so {1, 1} allows one value and a range holds hi - lo + 1 values. The
// rule test relies on this when it counts the drawn L.
struct Range {
    int lo;
    int hi;
    bool Holds(int v) const { return v >= lo && v <= hi; }
};

// One row of the rules: L's range, C's range for L, R's range for L and C, and the answers
// the row must reach.
struct RuleCase {
    // Becomes the last part of the test's name, so it must be unique within the table and made of
    // letters, digits or underscores that GoogleTest accepts.
    const char* name;
    ThreeNumberKind kind;
    int level; // 4: the word problems
    // Tells the two Mixed patterns apart: true is plus then minus, false is minus then plus. The
    // addition and subtraction rows all pass true.
    bool leftPlus;
    Range left;
    // A function rather than a fixed range, because C's bounds move with the L already drawn; the
    // range of R below likewise depends on both L and C.
    std::function<Range(int l)> center;
    std::function<Range(int l, int c)> right;
    // These are the exact extremes, not just outer limits: the test fails if an answer leaves the
    // range and also if either end is not reached.
    Range answers;
};

// A bound one below its lower end gives the lower end.
Range R(int lo, int hi) { return {lo, hi < lo ? lo : hi}; }

// Each row restates its bounds independently of the code under test, so a changed rule must be
// changed here too. Example for Add1: L = 5 allows C from 1 to 3; with C = 3 the upper bound for R
// is 8 - 5 - 3 = 0, which R() lifts to 1, giving the answer 9. That lift is why the answers reach
// 9 although the formulas aim at 8.
const RuleCase kRules[] = {
    {"Add1", ThreeNumberKind::Addition, 1, true, {1, 7}, [](int l) { return R(1, 8 - l); },
     [](int l, int c) { return R(1, 8 - l - c); }, {3, 9}},
    {"Add2", ThreeNumberKind::Addition, 2, true, {4, 9}, [](int l) { return R(1, 13 - l); },
     [](int l, int c) { return R(1, 13 - l - c); }, {6, 14}},
    {"Add3", ThreeNumberKind::Addition, 3, true, {3, 9}, [](int l) { return l <= 5 ? R(5, 9) : R(1, 8); },
     [](int l, int c) { return l + c <= 10 ? R(5, 9) : R(1, 19 - l - c); }, {12, 19}},
    {"AddStory", ThreeNumberKind::Addition, 4, true, {1, 7}, [](int l) { return R(1, 8 - l); },
     [](int l, int c) { return R(1, 8 - l - c); }, {3, 9}},
    {"Sub1", ThreeNumberKind::Subtraction, 1, true, {3, 6}, [](int l) { return R(1, l - 3); },
     [](int l, int c) { return R(1, l - c - 1); }, {1, 4}},
    {"Sub2", ThreeNumberKind::Subtraction, 2, true, {5, 9}, [](int l) { return R(1, l - 3); },
     [](int l, int c) { return R(1, l - c - 1); }, {1, 7}},
    {"Sub3", ThreeNumberKind::Subtraction, 3, true, {10, 14}, [](int l) { return R(1, l - 3); },
     [](int l, int c) { return R(1, l - c - 1); }, {1, 12}},
    {"SubStory", ThreeNumberKind::Subtraction, 4, true, {3, 9}, [](int l) { return R(1, l - 3); },
     [](int l, int c) { return R(1, l - c - 1); }, {1, 7}},
    {"Mix1Plus", ThreeNumberKind::Mixed, 1, true, {1, 5}, [](int) { return R(1, 5); },
     [](int l, int c) { return R(1, l + c - 1); }, {1, 9}},
    {"Mix1Minus", ThreeNumberKind::Mixed, 1, false, {3, 5}, [](int l) { return R(1, l - 1); },
     [](int l, int c) { return R(1, c - l + 5); }, {2, 5}},
    {"Mix2Plus", ThreeNumberKind::Mixed, 2, true, {3, 8}, [](int l) { return R(1, 8 - l); },
     [](int l, int c) { return R(1, l + c - 1); }, {1, 8}},
    {"Mix2Minus", ThreeNumberKind::Mixed, 2, false, {5, 9}, [](int l) { return R(1, l - 1); },
     [](int l, int c) { return R(1, c - l + 9); }, {2, 9}},
    {"Mix3Plus", ThreeNumberKind::Mixed, 3, true, {10, 15}, [](int) { return R(1, 4); },
     [](int, int) { return R(1, 5); }, {6, 18}},
    {"Mix3Minus", ThreeNumberKind::Mixed, 3, false, {10, 15}, [](int) { return R(1, 5); },
     [](int, int) { return R(1, 4); }, {6, 18}},
    {"MixStoryPlus", ThreeNumberKind::Mixed, 4, true, {1, 5}, [](int) { return R(1, 5); },
     [](int l, int c) { return R(1, l + c - 1); }, {1, 9}},
    {"MixStoryMinus", ThreeNumberKind::Mixed, 4, false, {3, 5}, [](int l) { return R(1, l - 1); },
     [](int l, int c) { return R(1, c - l + 5); }, {2, 5}},
};

// Constructed anew for each row, so the app exists before the first draw and no state of one
// fixture is carried in a member to the next.
class ThreeNumberRule : public ::testing::TestWithParam<RuleCase> {
protected:
    eng::HeadlessApp app; // the shared random source
};

// Draws many questions for one row, checks each against the ranges, then checks what the whole run
// covered. The ranges of C and R are evaluated with the numbers just drawn, so the assertions go
// from L to C to R.
TEST_P(ThreeNumberRule, DrawsStayInTheirRangesReachThemAndNeverRepeatL) {
    const RuleCase& c = GetParam();
    int memory = 0; // the memory a mode starts with: in no range
    // Kept apart from memory because the draw overwrites memory with the new L; comparing against
    // memory afterwards would compare L with itself.
    int previousLeft = memory;
    std::set<int> lefts, answers;
    // The count has to be large enough for rare extremes. In Sub3 the answer 12 needs 14 - 1 - 1;
    // with even draws that is about 1 in 5 * 11 * 12 = 660, so roughly six times in 4000.
    for (int i = 0; i < 4000; ++i) {
        const sansu::ThreeNumberQuestion q = sansu::DrawThreeNumbers(c.kind, c.level, c.leftPlus, memory);
        SCOPED_TRACE("draw " + std::to_string(i) + ": " + std::to_string(q.left) + ", " + std::to_string(q.center) +
                     ", " + std::to_string(q.right));
        ASSERT_TRUE(c.left.Holds(q.left));
        ASSERT_TRUE(c.center(q.left).Holds(q.center));
        ASSERT_TRUE(c.right(q.left, q.center).Holds(q.right));
        ASSERT_NE(q.left, previousLeft) << "L repeats the question before";
        ASSERT_EQ(memory, q.left) << "L is the memory of the no-repeat draw";
        // Recomputes the answer from the three numbers, so a question whose stored answer
        // disagrees with its own numbers is caught.
        ASSERT_EQ(q.answer, sansu::ThreeNumberAnswer(c.kind, c.leftPlus, q.left, q.center, q.right));
        ASSERT_TRUE(c.answers.Holds(q.answer)) << "answer " << q.answer;
        // What the child works out first never leaves the numbers a first-grader knows.
        const int first = sansu::FirstSign(c.kind, c.leftPlus) == sansu::kPlusSign ? q.left + q.center
                                                                                  : q.left - q.center;
        // Both limits are reached by the table: 3 - 2 = 1 in Mix1Minus and 15 + 4 = 19 in
        // Mix3Plus.
        ASSERT_GE(first, 1);
        ASSERT_LE(first, 19);
        previousLeft = q.left;
        lefts.insert(q.left);
        answers.insert(q.answer);
    }
    // Every L was already held inside the range, so a matching count of distinct values means none
    // is missing.
    EXPECT_EQ(static_cast<int>(lefts.size()), c.left.hi - c.left.lo + 1) << "every L is drawn";
    // A std::set is sorted, so its first and last elements are the smallest and largest answers
    // seen. Gaps between them are not checked.
    EXPECT_EQ(*answers.begin(), c.answers.lo);
    EXPECT_EQ(*answers.rbegin(), c.answers.hi);
}

INSTANTIATE_TEST_SUITE_P(Topic10, ThreeNumberRule, ::testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

// Numbers the rules force: a range whose upper end falls one below its lower end gives the
// lower end.
struct ForcedCase {
    const char* name;
    ThreeNumberKind kind;
    int level;
    bool leftPlus;
    // The condition picks the draws to look at, and the one below states what must then hold.
    // Draws that do not meet the condition are skipped, not failed.
    std::function<bool(const sansu::ThreeNumberQuestion&)> when;
    std::function<bool(const sansu::ThreeNumberQuestion&)> then;
};

// The last row traced: L = 5 and C = 1 give R an upper bound of 1 - 5 + 5 = 1, so R is 1 and the
// answer is 5 - 1 + 1 = 5.
const ForcedCase kForced[] = {
    {"Add1SevenGivesOneAndOne", ThreeNumberKind::Addition, 1, true, [](const auto& q) { return q.left == 7; },
     [](const auto& q) { return q.center == 1 && q.right == 1 && q.answer == 9; }},
    {"Add1EightSoFarGivesOne", ThreeNumberKind::Addition, 1, true,
     [](const auto& q) { return q.left + q.center == 8; }, [](const auto& q) { return q.right == 1 && q.answer == 9; }},
    {"AddStorySevenGivesOneAndOne", ThreeNumberKind::Addition, 4, true, [](const auto& q) { return q.left == 7; },
     [](const auto& q) { return q.center == 1 && q.right == 1 && q.answer == 9; }},
    {"Sub1ThreeGivesOne", ThreeNumberKind::Subtraction, 1, true, [](const auto& q) { return q.left == 3; },
     [](const auto& q) { return q.center == 1 && q.right == 1 && q.answer == 1; }},
    {"Mix2PlusEightGivesCenterOne", ThreeNumberKind::Mixed, 2, true, [](const auto& q) { return q.left == 8; },
     [](const auto& q) { return q.center == 1; }},
    {"MixStoryMinusFiveOneGivesOne", ThreeNumberKind::Mixed, 4, false,
     [](const auto& q) { return q.left == 5 && q.center == 1; },
     [](const auto& q) { return q.right == 1 && q.answer == 5; }},
};

class ThreeNumberForced : public ::testing::TestWithParam<ForcedCase> {
protected:
    eng::HeadlessApp app;
};

TEST_P(ThreeNumberForced, TheOnlyNumberLeftIsDrawn) {
    const ForcedCase& c = GetParam();
    int memory = 0;
    int seen = 0;
    for (int i = 0; i < 3000; ++i) {
        const auto q = sansu::DrawThreeNumbers(c.kind, c.level, c.leftPlus, memory);
        if (!c.when(q)) continue;
        ++seen;
        EXPECT_TRUE(c.then(q)) << q.left << ", " << q.center << ", " << q.right << " = " << q.answer;
    }
    // Without this the test would pass without checking anything if the condition never matched.
    EXPECT_GT(seen, 0) << "the case never came up";
}

INSTANTIATE_TEST_SUITE_P(Topic10, ThreeNumberForced, ::testing::ValuesIn(kForced),
                         [](const auto& info) { return std::string(info.param.name); });

// With an even choice, 100 equal results in a row are practically impossible, so one value in the
// set means the pattern is stuck.
TEST(ThreeNumberDraws, ThePatternTakesBothValues) {
    eng::HeadlessApp app;
    std::set<bool> patterns;
    for (int i = 0; i < 100; ++i) patterns.insert(sansu::DrawOperatorPattern());
    EXPECT_EQ(patterns.size(), 2u);
}

// One memory serves both patterns, although their L ranges differ (1 to 5 and 3 to 5). A
// plus-first question with L = 4 must therefore not be followed by a minus-first one with L = 4.
TEST(ThreeNumberDraws, BothPatternsShareTheMemoryOfL) {
    eng::HeadlessApp app;
    int memory = 0;
    int previous = 0;
    for (int i = 0; i < 500; ++i) {
        const bool leftPlus = sansu::DrawOperatorPattern();
        const auto q = sansu::DrawThreeNumbers(ThreeNumberKind::Mixed, 1, leftPlus, memory);
        ASSERT_NE(q.left, previous) << "question " << i;
        ASSERT_EQ(q.leftPlus, leftPlus);
        previous = q.left;
    }
}

// Level 9 must fall back to the bounds of Add1. Levels 2 and 3 would give themselves away, since
// their L goes up to 9 and their answers beyond 9.
TEST(ThreeNumberDraws, ALevelThatDoesNotExistIsDrawnAsLevelOne) {
    eng::HeadlessApp app;
    int memory = 0;
    for (int i = 0; i < 200; ++i) {
        const auto q = sansu::DrawThreeNumbers(ThreeNumberKind::Addition, 9, true, memory);
        ASSERT_TRUE(q.left >= 1 && q.left <= 7 && q.answer >= 3 && q.answer <= 9);
    }
}

struct SignCase {
    ThreeNumberKind kind;
    bool leftPlus;
    std::string_view first;
    std::string_view second;
};

// Addition ignores the pattern, so both flags expect the same signs. The signs are full-width
// characters and are compared byte for byte; an ASCII plus or hyphen would fail.
TEST(ThreeNumberDraws, SignsFollowTheKindAndPattern) {
    const SignCase cases[] = {
        {ThreeNumberKind::Addition, true, "＋", "＋"},  {ThreeNumberKind::Addition, false, "＋", "＋"},
        {ThreeNumberKind::Subtraction, true, "－", "－"}, {ThreeNumberKind::Mixed, true, "＋", "－"},
        {ThreeNumberKind::Mixed, false, "－", "＋"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sansu::FirstSign(c.kind, c.leftPlus), c.first);
        EXPECT_EQ(sansu::SecondSign(c.kind, c.leftPlus), c.second);
    }
}

} // namespace
