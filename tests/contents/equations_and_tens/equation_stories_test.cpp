// The stories of 14_1 and their question rules: the eleven templates with their plus/minus
// table, the fill-in, and per level the ranges of L and R for additions and subtractions,
// the no-repeat draws of the story and of L, and the tables rebuilt at every level start.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "contents/calc/equation_stories.h"
#include "contents/equations_and_tens/equations_and_tens_fixture.h"

namespace {

using equationstest::EquationScene;
using equationstest::ReadStory;

// Counts occurrences that do not overlap, since the search resumes behind each match: "aa" is
// found once in "aaa". The part must not be empty, or the position would never advance.
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

TEST(Menu14_1Stories, ElevenStoriesWithTheirOperations) {
    const auto stories = sansu::EquationStoryTemplates();
    ASSERT_EQ(stories.size(), 11u);
    // 0 marks an addition and 1 a subtraction, in the order of the templates: six additions and
    // five subtractions. Reordering the stories means reordering this table with them.
    EXPECT_EQ(sansu::EquationStoryOperations(), (std::vector<int>{0, 1, 1, 0, 0, 0, 1, 1, 0, 1, 0}));
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE("story " + std::to_string(i));
        const std::string& story = stories[i];
        // The placeholder has to follow the colour tag directly, because the fixture's
        // NumberAfterTag reads digits only from the position right behind the tag.
        EXPECT_EQ(Count(story, "<color=#ff0000>1Num1"), 1) << "the first number, in red";
        EXPECT_EQ(Count(story, "<color=#0000ff>2Num2"), 1) << "the second number, in blue";
        EXPECT_EQ(Count(story, "</color>"), 2);
        // The three bytes are U+3000, the full-width space, in UTF-8.
        EXPECT_EQ(story.find("\xE3\x80\x80"), std::string::npos) << "plain spaces only";
    }
    EXPECT_EQ(stories[6], "<color=#ff0000>1Num1にん</color>で あそんでいます。 そのなかで <color=#0000ff>2Num2にん</color> "
                          "かえりました。 のこって いるのは なんにん でしょうか。");
    EXPECT_EQ(stories[0], "みんなで でんしゃに のりました。 いすが<color=#ff0000>1Num1こ</color>あいて いるので ひとり ずつ "
                          "すわって のこり <color=#0000ff>2Num2にん</color>は たっています。 あわせて ひとは なんにん "
                          "いるでしょうか。");
}

TEST(Menu14_1Stories, TheFillInPutsTheNumbersInAndChangesNothingElse) {
    const auto stories = sansu::EquationStoryTemplates();
    EXPECT_EQ(sansu::EquationStoryText(stories[7], 9, 3),
              "りんごが <color=#ff0000>9こ</color> あります。 <color=#0000ff>3にん</color>が 1こ ずつ たべると なんこ "
              "のこる でしょう。");
    // Numbers 1, 3, 6 and 8 would change a counter marker; the stories have none.
    EXPECT_EQ(sansu::EquationStoryText(stories[9], 13, 8),
              "あかと しろの いろがみが あわせて <color=#ff0000>13まい</color> あります。 そのうち しろは "
              "<color=#0000ff>8まい</color> です。 あかは なんまい でしょうか。");
    // The screen reader of the tests finds the story and its operation back.
    const auto read = ReadStory(sansu::EquationStoryText(stories[10], 11, 6));
    // Fatal, because reading through an empty optional below would be undefined.
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->story, 10);
    EXPECT_EQ(read->left, 11);
    EXPECT_EQ(read->right, 6);
    EXPECT_TRUE(read->addition);
}

// --- the question rules --------------------------------------------------------------------

struct RuleCase {
    // Levels count from 1, and Rules() lists them in order, so a level's case is at index level -
    // 1.
    int level;
    int leftLo, leftHi;                  // addition
    // R's range is a function of L because in level 1 it shrinks as L grows; both ends are
    // inclusive.
    std::function<std::pair<int, int>(int)> additionRight;
    int subLeftLo, subLeftHi;            // subtraction
    std::function<std::pair<int, int>(int)> subtractionRight;
};

// R's range for an L; an empty range gives its lower end.
std::pair<int, int> Range(int lo, int hi) { return {lo, std::max(lo, hi)}; }

// In level 1 an addition from 3 allows R from 1 to 5, and one from 8 would run from 1 to 0, which
// Range turns into just 1. Levels 2 and 3 ignore L.
std::vector<RuleCase> Rules() {
    return {
        {1, 3, 8, [](int l) { return Range(1, 8 - l); }, 5, 9, [](int l) { return Range(1, 8 - l); }},
        {2, 5, 9, [](int) { return Range(5, 9); }, 10, 13, [](int) { return Range(3, 5); }},
        {3, 8, 13, [](int) { return Range(3, 6); }, 10, 13, [](int) { return Range(5, 9); }},
    };
}

using Question = std::tuple<bool, int, int>; // addition, L, R

// Lists every question a level may ask, with lo counting up to hi inside the loop's own binding.
// Level 1 gives 16 additions and 8 subtractions, 24 questions in all; level 2 gives 37 and level 3
// gives 44.
std::set<Question> Expected(const RuleCase& c) {
    std::set<Question> out;
    for (int l = c.leftLo; l <= c.leftHi; ++l)
        for (auto [lo, hi] = c.additionRight(l); lo <= hi; ++lo) out.insert({true, l, lo});
    for (int l = c.subLeftLo; l <= c.subLeftHi; ++l)
        for (auto [lo, hi] = c.subtractionRight(l); lo <= hi; ++lo) out.insert({false, l, lo});
    return out;
}

class Menu14_1QuestionRules : public ::testing::TestWithParam<RuleCase> {};

// Checks both directions: each draw must be in the allowed set, and after 4000 draws the set of
// questions asked must equal it, so a range that is too narrow fails as well as one that is too
// wide.
TEST_P(Menu14_1QuestionRules, EveryQuestionFitsItsStorysOperationAndNothingRepeats) {
    const RuleCase c = GetParam();
    // A fixed seed for each level keeps the draws repeatable, which the demand that every allowed
    // question turns up relies on.
    EquationScene scene(140 + c.level);
    scene.OpenAllLevels(3);
    scene.Enter();
    scene.StartLevel(c.level);
    auto& mode = scene.StoryMode();
    const std::set<Question> allowed = Expected(c);
    std::set<Question> asked;
    std::set<int> stories;
    // Starts from the question asked by StartLevel, so the first draw of the loop is already
    // compared with its predecessor.
    int previousStory = mode.m_nMondaiNumber, previousLeft = mode.m_nLeftNumber;
    for (int i = 0; i < 4000; ++i) {
        mode.CrateQuestion();
        const Question q{mode.IsAddition(), mode.m_nLeftNumber, mode.m_nRightNumber};
        ASSERT_TRUE(allowed.count(q)) << (mode.IsAddition() ? "addition " : "subtraction ") << mode.m_nLeftNumber
                                      << ", " << mode.m_nRightNumber << " on question " << i;
        ASSERT_EQ(mode.m_nAnswerNumber, mode.IsAddition() ? mode.m_nLeftNumber + mode.m_nRightNumber
                                                          : mode.m_nLeftNumber - mode.m_nRightNumber);
        ASSERT_NE(mode.m_nMondaiNumber, previousStory) << "the same story twice in a row";
        ASSERT_NE(mode.m_nLeftNumber, previousLeft) << "the same first number twice in a row";
        // The story is drawn with its operation: the table entry at the story's index must agree
        // with what the mode reports.
        ASSERT_EQ(mode.IsAddition(), sansu::EquationStoryOperations()[mode.m_nMondaiNumber] == 0);
        previousStory = mode.m_nMondaiNumber;
        previousLeft = mode.m_nLeftNumber;
        asked.insert(q);
        stories.insert(mode.m_nMondaiNumber);
    }
    EXPECT_EQ(asked, allowed);
    EXPECT_EQ(stories.size(), 11u);
}

// The generator's result becomes part of the test name, so it must differ between the levels.
INSTANTIATE_TEST_SUITE_P(Menu14_1, Menu14_1QuestionRules, ::testing::ValuesIn(Rules()),
                         [](const auto& info) { return std::string(contentstest::ModeObjectOfLevel(info.param.level)); });

// Needs no scene: it checks the expected table that the rule test above compares against.
TEST(Menu14_1Questions, AnswerRangesOfTheLevels) {
    // Level 1: sums 4 to 9, differences 2 to 8 (9 - 1 when L is 9, see below); level 2: sums
    // 10 to 18, differences 5 to 10; level 3: sums 11 to 19, differences 1 to 8.
    const std::vector<std::tuple<int, int, int, int, int>> ranges{{1, 4, 9, 2, 8}, {2, 10, 18, 5, 10}, {3, 11, 19, 1, 8}};
    for (const auto& [level, sumLo, sumHi, diffLo, diffHi] : ranges) {
        SCOPED_TRACE("level " + std::to_string(level));
        std::set<int> sums, differences;
        for (const auto& [addition, l, r] : Expected(Rules()[level - 1]))
            (addition ? sums : differences).insert(addition ? l + r : l - r);
        // A set is sorted, so its first and last elements are the extremes. In level 3 they come
        // from 8 + 3 = 11 and 13 + 6 = 19, and from 10 - 9 = 1 and 13 - 5 = 8.
        EXPECT_EQ(*sums.begin(), sumLo);
        EXPECT_EQ(*sums.rbegin(), sumHi);
        EXPECT_EQ(*differences.begin(), diffLo);
        EXPECT_EQ(*differences.rbegin(), diffHi);
    }
}

TEST(Menu14_1Questions, LevelOneWithALargeFirstNumberHasSecondNumberOne) {
    EquationScene scene(7);
    scene.Enter();
    scene.StartLevel(1);
    // Addition 8 + 1 = 9; subtractions 8 - 1 = 7 and 7 - 1 = 6; a subtraction from 9 (its
    // range of R runs from 1 to -1) takes the lower end too: 9 - 1 = 8.
    for (const auto& [addition, left] : std::vector<std::pair<bool, int>>{{true, 8}, {false, 8}, {false, 7}, {false, 9}}) {
        SCOPED_TRACE((addition ? "addition from " : "subtraction from ") + std::to_string(left));
        for (int round = 0; round < 5; ++round) {
            ASSERT_TRUE(scene.AskUntil(addition, left));
            EXPECT_EQ(scene.StoryMode().m_nRightNumber, 1);
            // Moves on to another question; otherwise AskUntil would find the current one still
            // fitting and return at once, and the five rounds would check a single draw.
            scene.StoryMode().SetQuestion();
        }
    }
}

TEST(Menu14_1Questions, TheStoryOnTheScreenTellsTheQuestion) {
    EquationScene scene(11);
    scene.OpenAllLevels(3);
    scene.Enter();
    for (int level = 1; level <= 3; ++level) {
        scene.StartLevel(level);
        for (int i = 0; i < 20; ++i) {
            // Story() refills the templates with the two numbers read and compares the whole text,
            // so a wrong word on the screen throws here instead of passing.
            const auto story = scene.Story();
            auto& mode = scene.StoryMode();
            EXPECT_EQ(story.story, mode.m_nMondaiNumber);
            EXPECT_EQ(story.left, mode.m_nLeftNumber);
            EXPECT_EQ(story.right, mode.m_nRightNumber);
            EXPECT_EQ(story.addition, mode.IsAddition());
            mode.SetQuestion();
            // Lets the relabelling of levels 2 and 3 finish before the next question or the return
            // to the menu.
            scene.app().Wait(0.25f);
        }
        scene.ReturnToMenu();
    }
}

// --- the tables and the memories over a return to the level menu --------------------------------

TEST(Menu14_1Questions, AReturnToTheMenuDropsTheStoriesAndTheNextStartRebuildsThem) {
    EquationScene scene(21);
    scene.Enter();
    // The level is named because none is running yet. The reference is kept over all the returns
    // below, so it is the same mode object that is cleaned up and started again.
    auto& mode = scene.StoryMode(1);
    EXPECT_EQ(mode.m_nMondaiNumber, -1) << "no story asked before the first start";
    EXPECT_TRUE(mode.m_strReibun.empty());
    scene.StartLevel(1);
    EXPECT_EQ(mode.m_strReibun, sansu::EquationStoryTemplates());
    EXPECT_EQ(mode.m_nIsPlusMinus, sansu::EquationStoryOperations());
    // A forgotten story or L could still differ by chance in one round, so the return is repeated.
    for (int round = 0; round < 6; ++round) {
        // Copied before the return, since the next start overwrites both fields.
        const int story = mode.m_nMondaiNumber, left = mode.m_nLeftNumber;
        scene.ReturnToMenu();
        EXPECT_TRUE(mode.m_strReibun.empty()) << "dropped by the clean-up";
        EXPECT_EQ(mode.m_nIsPlusMinus, sansu::EquationStoryOperations()) << "the operations stay";
        scene.StartLevel(1);
        EXPECT_EQ(mode.m_strReibun.size(), 11u);
        EXPECT_NE(mode.m_nMondaiNumber, story) << "the memory of the story survives the return";
        EXPECT_NE(mode.m_nLeftNumber, left) << "and so does that of L";
        EXPECT_EQ(scene.Story().story, mode.m_nMondaiNumber);
    }
}

// The clean-up runs while the modes have not built their stories yet, and a start afterwards must
// still fill them and show a readable question.
TEST(Menu14_1Questions, ACleanUpOfAModeNeverStartedIsHarmless) {
    EquationScene scene(22);
    scene.Enter();
    for (int level = 1; level <= 3; ++level) scene.StoryMode(level).DestoryObject();
    scene.StartLevel(1);
    EXPECT_EQ(scene.Story().story, scene.StoryMode().m_nMondaiNumber);
}

} // namespace
