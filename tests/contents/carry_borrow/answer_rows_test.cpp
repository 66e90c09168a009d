// What the answer rows of the carrying and borrowing contents show before and with the hint:
// 11_2's counters from the start in Easy only, 11_3's split texts level by level and its
// answer counters only in the hint, and the red and blue counters of 12_2 and 12_3.
#include <gtest/gtest.h>

#include <string>

#include "carry_borrow_fixture.h"

namespace carrytest {
namespace {

using contentstest::Hidden;
using contentstest::Shown;

// Asks questions until the running level shows `left` and `right` (the draws are random).
bool AskUntil(ContentsScene& scene, int left, int right) {
    for (int i = 0; i < 400; ++i) {
        if (scene.Mode().m_nLeftNumber == left && scene.Mode().m_nRightNumber == right) return true;
        scene.Mode().SetQuestion();
    }
    return false;
}

// --- 11_2 ---------------------------------------------------------------------------------

class CarryAdditionRows : public ::testing::TestWithParam<int> {};

TEST_P(CarryAdditionRows, CountersFromTheStartInEasyOnlyAndAllThreeWithTheHint) {
    const int level = GetParam();
    ContentsScene scene(SceneOf(11, 2), 5);
    OpenAllLevels(scene, 11, 2);
    scene.Enter();
    scene.StartLevel(level);
    auto& mode = scene.Mode();
    EXPECT_EQ(scene.CounterRow(0).childCount(), 10);
    EXPECT_EQ(scene.CounterRow(1).childCount(), 10);
    EXPECT_EQ(scene.CounterRow(2).childCount(), 20);
    const int numbers[3] = {mode.m_nLeftNumber, mode.m_nRightNumber, mode.m_nAnswerNumber};
    EXPECT_EQ(scene.Entry(), "");
    for (int box = 0; box < 3; ++box) EXPECT_EQ(scene.ShownCounters(box), level == 1 ? numbers[box] : 0) << box;
    AnswerWrongThreeTimes(scene, 11);
    ASSERT_TRUE(mode.m_bShowHint);
    EXPECT_EQ(scene.Entry(), std::to_string(numbers[2]));
    for (int box = 0; box < 3; ++box) EXPECT_EQ(scene.ShownCounters(box), numbers[box]) << box;
}

INSTANTIATE_TEST_SUITE_P(Menu11_2, CarryAdditionRows, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return contentstest::ModeObjectOfLevel(info.param); });

// --- 11_3 ---------------------------------------------------------------------------------

struct SplitShowCase {
    int level;
    int left, right;
    const char* tenPartAtStart;
    const char* restAtStart;
    const char* tenPart; // both with the hint
    const char* rest;
};

class MakeTenSplitTexts : public ::testing::TestWithParam<SplitShowCase> {};

TEST_P(MakeTenSplitTexts, TheSplitShowsWhatTheLevelGivesAndTheHintTheRest) {
    const SplitShowCase c = GetParam();
    ContentsScene scene(SceneOf(11, 3), 6);
    OpenAllLevels(scene, 11, 3);
    scene.Enter();
    scene.StartLevel(c.level);
    ASSERT_TRUE(AskUntil(scene, c.left, c.right));
    EXPECT_EQ(scene.BoxText(0).text(), std::to_string(c.left));
    EXPECT_EQ(scene.BoxText(1).text(), std::to_string(c.right));
    EXPECT_EQ(SplitText(scene, 0), c.tenPartAtStart);
    EXPECT_EQ(SplitText(scene, 1), c.restAtStart);
    EXPECT_EQ(scene.ShownCounters(2), 0) << "the answer's counters wait for the hint, in Easy too";
    const int leftCounters = scene.ShownCounters(0), rightCounters = scene.ShownCounters(1);

    AnswerWrongThreeTimes(scene, 11);
    ASSERT_TRUE(scene.Mode().m_bShowHint);
    EXPECT_EQ(scene.Entry(), std::to_string(c.left + c.right));
    EXPECT_EQ(SplitText(scene, 0), c.tenPart);
    EXPECT_EQ(SplitText(scene, 1), c.rest);
    EXPECT_EQ(scene.ShownCounters(2), c.left + c.right);
    EXPECT_EQ(scene.ShownCounters(0), leftCounters) << "the addends' boxes are the scene's";
    EXPECT_EQ(scene.ShownCounters(1), rightCounters);

    scene.app().Wait(0.3f); // the next button grows in
    scene.Press(scene.NextButton());
    EXPECT_EQ(scene.ShownCounters(2), 0) << "hidden again with the next question";
    EXPECT_EQ(scene.Entry(), "");
}

INSTANTIATE_TEST_SUITE_P(Menu11_3, MakeTenSplitTexts,
                         ::testing::Values(SplitShowCase{1, 9, 3, "1", "2", "1", "2"},
                                           SplitShowCase{2, 7, 6, "3", "", "3", "3"},
                                           SplitShowCase{3, 6, 5, "", "", "4", "1"}),
                         [](const auto& info) { return contentstest::ModeObjectOfLevel(info.param.level); });

// --- 12_2 and 12_3 ------------------------------------------------------------------------------

struct ColourCase {
    int content, level;
    int minuend, subtrahend;
    const char* left; // the shown counters' colours with the hint
    const char* right;
    const char* answer;
};

class BorrowingCounters : public ::testing::TestWithParam<ColourCase> {};

TEST_P(BorrowingCounters, NoCounterBeforeTheHintThenTheMethodInRedAndBlue) {
    const ColourCase c = GetParam();
    ContentsScene scene(SceneOf(12, c.content), 8);
    OpenAllLevels(scene, 12, c.content);
    scene.Enter();
    scene.StartLevel(c.level);
    ASSERT_TRUE(AskUntil(scene, c.minuend, c.subtrahend));
    EXPECT_EQ(scene.CounterRow(0).childCount(), 20);
    EXPECT_EQ(scene.CounterRow(1).childCount(), 10);
    EXPECT_EQ(scene.CounterRow(2).childCount(), 20);
    for (int box = 0; box < 3; ++box) EXPECT_EQ(scene.ShownCounters(box), 0) << "box " << box;

    AnswerWrongThreeTimes(scene, 12);
    ASSERT_TRUE(scene.Mode().m_bShowHint);
    EXPECT_EQ(scene.Entry(), std::to_string(c.minuend - c.subtrahend));
    EXPECT_EQ(ShownColours(scene, 0), c.left);
    EXPECT_EQ(ShownColours(scene, 1), c.right);
    EXPECT_EQ(ShownColours(scene, 2), c.answer);
}

// 'r' a red counter (the ten), 'b' a blue one (the ones). The mode leaves the subtrahend's
// counters in 12_2 and the answer's in 12_3 alone; the scene draws them red (all taken
// from, or left of, the ten).
INSTANTIATE_TEST_SUITE_P(
    Hints, BorrowingCounters,
    ::testing::Values(
        // 13 - 9 = 10 - 9 + 3: the rest of the ten (1) in red, then the 3 ones in blue.
        ColourCase{2, 1, 13, 9, "rrrrrrrrrrbbb", "rrrrrrrrr", "rbbb"},
        ColourCase{2, 2, 17, 8, "rrrrrrrrrrbbbbbbb", "rrrrrrrr", "rrbbbbbbb"},
        ColourCase{2, 3, 11, 7, "rrrrrrrrrrb", "rrrrrrr", "rrrb"},
        // 12 - 3 = 12 - 2 - 1: the 2 ones in blue, then 1 from the ten in red.
        ColourCase{3, 1, 12, 3, "rrrrrrrrrrbb", "bbr", "rrrrrrrrr"},
        ColourCase{3, 2, 11, 6, "rrrrrrrrrrb", "brrrrr", "rrrrr"},
        ColourCase{3, 3, 17, 9, "rrrrrrrrrrbbbbbbb", "bbbbbbbrr", "rrrrrrrr"}),
    [](const auto& info) {
        return "Menu12_" + std::to_string(info.param.content) + "_" + std::to_string(info.param.minuend) + "_minus_" +
               std::to_string(info.param.subtrahend);
    });

} // namespace
} // namespace carrytest
