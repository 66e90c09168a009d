// The question rules of the carrying and borrowing contents, level by level, as tables:
// carrying always happens in 11_2 and 11_3, borrowing always in 12_2 and 12_3, the leading
// number never repeats the question before (the make-ten split: neither addend does), every
// question the rule allows comes up, and the keypad holds a key for every answer.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "carry_borrow_fixture.h"

namespace carrytest {
namespace {

// Draws thousands of questions from each level's mode and holds them against tables of ranges.
// Checks inside the loops stop at the first question that breaks a rule, while the sets collected
// on the way show afterwards whether each allowed pair came up and whether the keypad can answer
// it. The later tests go through the level menu instead, to show that the number to avoid survives
// leaving and restarting a level. The largest table has 24 pairs, so 3000 draws give about 125 for
// each.
constexpr int kDraws = 3000;

// Both ends belong to the range, so {9, 9} holds just the number 9.
struct Range {
    int lo, hi;
    bool Holds(int v) const { return lo <= v && v <= hi; }
};

// Every (first, second) pair of the ranges that `allowed` accepts.
template <class Allowed>
std::set<std::pair<int, int>> Pairs(Range first, Range second, Allowed allowed) {
    // A set drops duplicates and sorts, so it can be compared with the questions asked whatever
    // order they were drawn in.
    std::set<std::pair<int, int>> pairs;
    for (int a = first.lo; a <= first.hi; ++a)
        for (int b = second.lo; b <= second.hi; ++b)
            if (allowed(a, b)) pairs.insert({a, b});
    return pairs;
}

// Keys are looked up by object name, the answer in decimal. The callers pass the answers that
// really came up, not a range from the table.
void ExpectKeysFor(ContentsScene& scene, int level, const std::set<int>& answers) {
    eng::GameObject& keypad = *scene.Panel(level).Child(2);
    for (int answer : answers) EXPECT_NE(keypad.FindChild(std::to_string(answer)), nullptr) << "no key " << answer;
}

// --- 11_2, carrying addition --------------------------------------------------------------

struct CarryCase {
    int level;
    // The sums are written out rather than computed, which pins the smallest and largest result on
    // their own: 8 + 2 = 10 and 9 + 5 = 14 on level 1.
    Range left, right, sums;
    bool countersFromStart;
};

class CarryAdditionRule : public ::testing::TestWithParam<CarryCase> {};

// Calls CrateQuestion directly on the level's mode, with no level started, and reads the numbers
// back from its fields. The ASSERTs leave the test at the first bad question instead of reporting
// thousands.
TEST_P(CarryAdditionRule, TheFirstAddendNeverRepeatsAndTheSumAlwaysCarries) {
    const CarryCase c = GetParam();
    ContentsScene scene(SceneOf(11, 2), 112);
    scene.Enter();
    auto& mode = ModeOf<sansu::CCarryAdditionMode>(scene, c.level);
    EXPECT_EQ(mode.CountersFromStart(), c.countersFromStart);
    // Zero is outside the left ranges, so the first question cannot count as a repeat.
    int previous = 0;
    std::set<std::pair<int, int>> asked;
    std::set<int> sums;
    for (int i = 0; i < kDraws; ++i) {
        mode.CrateQuestion();
        const int l = mode.m_nLeftNumber, r = mode.m_nRightNumber, sum = mode.m_nAnswerNumber;
        ASSERT_NE(l, previous) << "question " << i;
        ASSERT_TRUE(c.left.Holds(l)) << l;
        ASSERT_TRUE(c.right.Holds(r)) << r;
        ASSERT_EQ(sum, l + r);
        ASSERT_GE(sum, 10) << l << " + " << r << " does not carry";
        ASSERT_TRUE(c.sums.Holds(sum)) << sum;
        previous = l;
        asked.insert({l, r});
        sums.insert(sum);
    }
    // The filter accepts everything because each pair in these ranges carries: even the smallest
    // of level 3, 6 + 4, reaches 10.
    EXPECT_EQ(asked, Pairs(c.left, c.right, [](int, int) { return true; }));
    // The set is ordered, so its first element is the smallest sum and its last the largest.
    EXPECT_EQ(*sums.begin(), c.sums.lo) << "the sum 10 is asked";
    EXPECT_EQ(*sums.rbegin(), c.sums.hi);
    ExpectKeysFor(scene, c.level, sums);
}

// Levels 1 and 2 ask the same questions and differ only in whether the counters show from the
// start.
INSTANTIATE_TEST_SUITE_P(Menu11_2, CarryAdditionRule,
                         ::testing::Values(CarryCase{1, {8, 9}, {2, 5}, {10, 14}, true},
                                           CarryCase{2, {8, 9}, {2, 5}, {10, 14}, false},
                                           CarryCase{3, {6, 9}, {4, 9}, {10, 18}, false}),
                         [](const auto& info) { return contentstest::ModeObjectOfLevel(info.param.level); });

// --- 11_3, the make-ten split -------------------------------------------------------------

struct SplitCase {
    int level;
    Range left, right, sums;
    // Which parts of the split the level displays; it is compared with the mode's own rule and has
    // no part in checking the numbers.
    sansu::SplitShown shown;
};

class MakeTenSplitRule : public ::testing::TestWithParam<SplitCase> {};

// Two memories are tested at once, one per addend. On level 1 the left addend has only 8 and 9 to
// choose from, so it has to change sides each time while the right one avoids its own last value.
TEST_P(MakeTenSplitRule, NeitherAddendRepeatsAndBothPartsOfTheSplitAreAtLeastOne) {
    const SplitCase c = GetParam();
    ContentsScene scene(SceneOf(11, 3), 113);
    scene.Enter();
    auto& mode = ModeOf<sansu::CMakeTenSplitMode>(scene, c.level);
    EXPECT_EQ(mode.Rule().shown, c.shown);
    EXPECT_FALSE(mode.CountersFromStart());
    int previousLeft = 0, previousRight = 0;
    std::set<std::pair<int, int>> asked;
    std::set<int> sums;
    for (int i = 0; i < kDraws; ++i) {
        mode.CrateQuestion();
        const int l = mode.m_nLeftNumber, r = mode.m_nRightNumber, sum = mode.m_nAnswerNumber;
        ASSERT_NE(l, previousLeft) << "question " << i;
        ASSERT_NE(r, previousRight) << "question " << i;
        ASSERT_TRUE(c.left.Holds(l)) << l;
        ASSERT_TRUE(c.right.Holds(r)) << r;
        ASSERT_EQ(sum, l + r);
        // The right addend is split into what fills the left one up to ten and the rest. For 8 + 5
        // the parts are 2 and 3, and the sum is 13. A sum of exactly 10, such as the 8 + 2 allowed
        // in 11_2, would leave no rest.
        ASSERT_GE(10 - l, 1);
        ASSERT_GE(sum - 10, 1) << l << " + " << r << ": the rest of the split is empty";
        ASSERT_TRUE(c.sums.Holds(sum)) << sum;
        previousLeft = l;
        previousRight = r;
        asked.insert({l, r});
        sums.insert(sum);
    }
    // No filter is needed here either: the smallest pairs, 8 + 3, 7 + 4 and 6 + 5, all give 11 and
    // so leave a rest of 1.
    EXPECT_EQ(asked, Pairs(c.left, c.right, [](int, int) { return true; }));
    EXPECT_EQ(*sums.begin(), c.sums.lo);
    EXPECT_EQ(*sums.rbegin(), c.sums.hi);
    ExpectKeysFor(scene, c.level, sums);
}

INSTANTIATE_TEST_SUITE_P(Menu11_3, MakeTenSplitRule,
                         ::testing::Values(SplitCase{1, {8, 9}, {3, 5}, {11, 14}, sansu::SplitShown::Both},
                                           SplitCase{2, {7, 9}, {4, 7}, {11, 16}, sansu::SplitShown::FirstOnly},
                                           SplitCase{3, {6, 9}, {5, 9}, {11, 18}, sansu::SplitShown::None}),
                         [](const auto& info) { return contentstest::ModeObjectOfLevel(info.param.level); });

// --- 12_2 and 12_3, borrowing -------------------------------------------------------------

struct BorrowCase {
    int content;
    int level;
    Range minuends;
    Range subtrahends;
    // The smallest and largest difference that really occur, not the corners of the two ranges: 18
    // - 5 = 13 is no question of 12_3 level 3, because it needs no borrowing.
    Range answers;
    bool subtrahendLeads; // the subtrahend is kept from repeating, else the minuend
};

std::string BorrowName(const ::testing::TestParamInfo<BorrowCase>& info) {
    return "Menu12_" + std::to_string(info.param.content) + "_" + contentstest::ModeObjectOfLevel(info.param.level);
}

class BorrowingRule : public ::testing::TestWithParam<BorrowCase> {};

// One body serves both contents. The table says which number must not repeat, and the other one is
// watched only to see whether it may.
TEST_P(BorrowingRule, TheLeadingNumberNeverRepeatsAndTheOnesAreAlwaysTooFew) {
    const BorrowCase c = GetParam();
    ContentsScene scene(SceneOf(12, c.content), 120 + c.content);
    scene.Enter();
    auto& mode = ModeOf<sansu::CBorrowingMode>(scene, c.level);
    EXPECT_FALSE(mode.CountersFromStart()) << "no level shows a counter before the hint";
    // Neither start value lies in a range of the table, so the first draw matches nothing.
    int previousLead = 0, previousOther = -1;
    bool otherRepeated = false;
    std::set<std::pair<int, int>> asked;
    std::set<int> answers;
    for (int i = 0; i < kDraws; ++i) {
        mode.CrateQuestion();
        const int m = mode.m_nLeftNumber, s = mode.m_nRightNumber, answer = mode.m_nAnswerNumber;
        // In 12_2 the subtrahend is the same in each question of a level, so only the minuend can
        // be kept from repeating.
        const int lead = c.subtrahendLeads ? s : m, other = c.subtrahendLeads ? m : s;
        ASSERT_NE(lead, previousLead) << "question " << i;
        ASSERT_TRUE(c.minuends.Holds(m)) << m;
        ASSERT_TRUE(c.subtrahends.Holds(s)) << s;
        ASSERT_EQ(answer, m - s);
        // Minuends run from 11 to 18, so m - 10 is the ones digit. In 14 - 5 the 4 is smaller than
        // 5 and a ten must be broken; 15 - 5 would not borrow.
        ASSERT_LT(m - 10, s) << m << " - " << s << " does not borrow";
        ASSERT_TRUE(c.answers.Holds(answer)) << answer;
        // The comparison binds tighter than the |=, so the flag stays true once a repeat has been
        // seen.
        otherRepeated |= other == previousOther;
        previousLead = lead;
        previousOther = other;
        asked.insert({m, s});
        answers.insert(answer);
    }
    // Here the filter matters: on 12_3 level 2 the ranges span 20 pairs, and six of them, such as
    // 13 - 3 and 15 - 4, do not borrow, which leaves 14.
    EXPECT_EQ(asked, Pairs(c.minuends, c.subtrahends, [](int m, int s) { return m - 10 < s; }));
    EXPECT_EQ(*answers.begin(), c.answers.lo);
    EXPECT_EQ(*answers.rbegin(), c.answers.hi);
    // Shows that the mode remembers only the leading number. A level with a single minuend would
    // repeat it anyway and prove nothing.
    if (c.subtrahendLeads && c.minuends.lo < c.minuends.hi) {
        EXPECT_TRUE(otherRepeated) << "the minuend may come twice in a row";
    }
    ExpectKeysFor(scene, c.level, answers);
}

// The largest minuend is always 9 more than the subtrahend, the last one that still borrows: 18
// for 9, 17 for 8, 16 for 7.
INSTANTIATE_TEST_SUITE_P(Menu12_2, BorrowingRule,
                         ::testing::Values(BorrowCase{2, 1, {11, 18}, {9, 9}, {2, 9}, false},
                                           BorrowCase{2, 2, {11, 17}, {8, 8}, {3, 9}, false},
                                           BorrowCase{2, 3, {11, 16}, {7, 7}, {4, 9}, false}),
                         BorrowName);
INSTANTIATE_TEST_SUITE_P(Menu12_3, BorrowingRule,
                         ::testing::Values(BorrowCase{3, 1, {11, 12}, {3, 4}, {7, 9}, false},
                                           BorrowCase{3, 2, {11, 15}, {3, 6}, {5, 9}, true},
                                           BorrowCase{3, 3, {14, 18}, {5, 9}, {5, 9}, true}),
                         BorrowName);

// Of the minuends 14 to 18 only 14 has a ones digit below 5, so this subtrahend leaves a single
// question.
TEST(BorrowingRuleEdges, In12_3LevelThreeASubtrahendOfFiveAlwaysGivesFourteenMinusFive) {
    ContentsScene scene(SceneOf(12, 3), 7);
    scene.Enter();
    auto& mode = ModeOf<sansu::CBorrowingMode>(scene, 3);
    int fives = 0;
    for (int i = 0; i < 500; ++i) {
        mode.CrateQuestion();
        if (mode.m_nRightNumber != 5) continue;
        ++fives;
        EXPECT_EQ(mode.m_nLeftNumber, 14);
    }
    // Without a single five the loop would have checked nothing and still passed.
    EXPECT_GT(fives, 0);
}

// --- no repeat across a return to the level menu ----------------------------------------------

int LeftOf(const sansu::CAnswerMode& mode) { return mode.m_nLeftNumber; }
int RightOf(const sansu::CAnswerMode& mode) { return mode.m_nRightNumber; }

// The function pointer picks the number each level protects. 11_3 is listed twice because both of
// its addends are remembered, and 12_3 level 2 reads the subtrahend.
TEST(CarryBorrowMemories, TheLeadingNumberDoesNotRepeatAcrossAReturnToTheLevelMenu) {
    const struct {
        int topic, content, level;
        int (*lead)(const sansu::CAnswerMode&);
    } cases[] = {{11, 2, 1, LeftOf}, {11, 3, 1, LeftOf}, {11, 3, 1, RightOf},
                 {12, 2, 1, LeftOf}, {12, 3, 1, LeftOf}, {12, 3, 2, RightOf}};
    for (const auto& c : cases) {
        SCOPED_TRACE(SceneOf(c.topic, c.content) + " level " + std::to_string(c.level));
        ContentsScene scene(SceneOf(c.topic, c.content), 31);
        OpenAllLevels(scene, c.topic, c.content);
        scene.Enter();
        scene.StartLevel(c.level);
        // A level that forgot its last question could still draw a different number once by luck,
        // hence several rounds.
        for (int round = 0; round < 6; ++round) {
            const int before = c.lead(scene.Mode());
            scene.ReturnToMenu();
            scene.StartLevel(c.level);
            EXPECT_NE(c.lead(scene.Mode()), before) << "round " << round;
        }
    }
}

// With two values and no repeats, the next one is fully determined, so the test can name it
// exactly.
TEST(CarryBorrowMemories, InTheFirstLevelsTheFirstAddendAlternatesBetweenEightAndNine) {
    for (int content : {2, 3}) {
        SCOPED_TRACE(SceneOf(11, content));
        ContentsScene scene(SceneOf(11, content), 9);
        scene.Enter();
        scene.StartLevel(1);
        int previous = scene.Mode().m_nLeftNumber;
        for (int i = 0; i < 12; ++i) {
            // One question in the middle comes from restarting the level, the others from
            // SetQuestion; the alternation has to run on across both ways.
            if (i == 5) {
                scene.ReturnToMenu();
                scene.StartLevel(1);
            } else {
                scene.Mode().SetQuestion();
            }
            EXPECT_EQ(scene.Mode().m_nLeftNumber, previous == 8 ? 9 : 8) << "question " << i;
            previous = scene.Mode().m_nLeftNumber;
        }
    }
}

// The minuend range is 11 to 12 here, so avoiding the last value forces the other one.
TEST(CarryBorrowMemories, In12_3LevelOneTheMinuendAlternatesBetweenElevenAndTwelve) {
    ContentsScene scene(SceneOf(12, 3), 4);
    scene.Enter();
    scene.StartLevel(1);
    int previous = scene.Mode().m_nLeftNumber;
    for (int i = 0; i < 10; ++i) {
        scene.Mode().SetQuestion();
        EXPECT_EQ(scene.Mode().m_nLeftNumber, previous == 11 ? 12 : 11);
        previous = scene.Mode().m_nLeftNumber;
    }
}

} // namespace
} // namespace carrytest
