// "Menu6_2ContentsScene", taking away: the question rules per level, the sentence with its
// counters, the pictures of the total, and the levels played to their end by reading the
// total and the taken number off the screen.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "contents/addsub10/menu6_2_modes.h"
#include "contents/common/word_problem_text.h"
#include "contents/word_problems/word_problem_fixture.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"

namespace {

using contentstest::Hidden;
using wordproblemstest::NumbersInText;
using wordproblemstest::WordProblemScene;

// The topic 6 and content 2 given here go into the store keys that OpenAllLevels and StarKey
// build, so they have to agree with the scene name.
WordProblemScene MakeScene(uint64_t seed) { return WordProblemScene("Menu6_2ContentsScene", 6, 2, seed); }

// Gives the mode as its own class so that tests can read its question fields. The cast is to a
// reference, so a mode of another class throws std::bad_cast instead of handing back null. The
// tests leave the level out after StartLevel and name it when they want the mode of a level they
// did not start.
sansu::CTakingAwayMode& TakingAway(WordProblemScene& scene, int level = 0) {
    return dynamic_cast<sansu::CTakingAwayMode&>(scene.Mode(level));
}

// --- question rules ----------------------------------------------------------------------

struct LevelCase {
    int level;
    // Both ends belong to the range, and the test expects each total between them to come up.
    int totalLo, totalHi;
};

class TakingAwayLevel : public ::testing::TestWithParam<LevelCase> {};

// Draws 1000 questions straight from the mode, without starting the level, so levels 2 and 3 need
// not be opened in the store first. Each draw is held against the one before it.
TEST_P(TakingAwayLevel, TotalsAndThingsNeverRepeatAndSomeAreAlwaysLeft) {
    const LevelCase c = GetParam();
    WordProblemScene scene = MakeScene(8);
    scene.Enter();
    auto& mode = TakingAway(scene, c.level);
    // A total is at least 2, so the 0 rules out no total. Row 0 is a real row, though, so the
    // first question drawn here must be about some other thing.
    int previousTotal = 0, previousRow = 0; // both memories start at 0
    std::set<int> totals, rows;
    for (int i = 0; i < 1000; ++i) {
        mode.CrateQuestion();
        // The left number is the total, the right number what is taken and the answer what is
        // left: 7, 3 and 4 for 7 - 3.
        const int total = mode.m_nLeftNumber, taken = mode.m_nRightNumber, rest = mode.m_nAnswerNumber;
        ASSERT_NE(total, previousTotal) << "question " << i;
        ASSERT_NE(mode.m_nMondaiNumber, previousRow) << "question " << i;
        ASSERT_GE(total, c.totalLo);
        ASSERT_LE(total, c.totalHi);
        ASSERT_GE(taken, 1);
        // With at least one taken and one left, a total of 2 can only be split as 1 and 1.
        ASSERT_GE(rest, 1);
        ASSERT_EQ(taken + rest, total);
        ASSERT_GE(mode.m_nMondaiNumber, 0);
        ASSERT_LE(mode.m_nMondaiNumber, 7);
        totals.insert(total);
        rows.insert(mode.m_nMondaiNumber);
        previousTotal = total;
        previousRow = mode.m_nMondaiNumber;
    }
    // The loop has already held every total inside the range, so the count alone proves that none
    // is missing. Level 1 has 5 - 2 + 1 = 4 totals: 2, 3, 4 and 5.
    EXPECT_EQ(static_cast<int>(totals.size()), c.totalHi - c.totalLo + 1);
    EXPECT_EQ(rows.size(), 8u);
}

// The ranges overlap from level to level: 4 and 5 belong to levels 1 and 2, 6 and 7 to levels 2
// and 3. The lambda names each case after its mode object, and GoogleTest needs these names to be
// unique.
INSTANTIATE_TEST_SUITE_P(Menu6_2, TakingAwayLevel,
                         ::testing::Values(LevelCase{1, 2, 5}, LevelCase{2, 4, 7}, LevelCase{3, 6, 9}),
                         [](const auto& info) { return std::string(contentstest::ModeObjectOfLevel(info.param.level)); });

// Apples are row 0, the value the row memory starts with, so the rule against repeating a row
// shuts them out of the first question. Several seeds are tried because a single one could miss
// row 0 by luck.
TEST(Menu6_2Question, TheFirstQuestionOfAVisitNeverTellsOfTheApples) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        WordProblemScene scene = MakeScene(seed);
        scene.Enter();
        scene.StartLevel(1);
        EXPECT_NE(TakingAway(scene).m_nMondaiNumber, 0) << "seed " << seed;
    }
}

// --- the sentence ----------------------------------------------------------------------------

TEST(Menu6_2Question, TellsWhatWasTakenWithTheCounterOfThisContent) {
    WordProblemScene scene = MakeScene(17);
    // Marks levels 1 and 2 as cleared in the store. This comes before Enter so that level 3 can be
    // started.
    scene.OpenAllLevels(3);
    scene.Enter();
    scene.StartLevel(3); // takes up to 8
    auto& mode = TakingAway(scene);
    // (row, taken) -> the sentence
    std::map<std::pair<int, int>, std::string> expected{
        {{1, 6}, "にんじん <color=#ff0000>6ほん</color> を たべました。 のこりは いくつ"},
        {{1, 1}, "にんじん <color=#ff0000>1ぽん</color> を たべました。 のこりは いくつ"},
        {{1, 3}, "にんじん <color=#ff0000>3ぼん</color> を たべました。 のこりは いくつ"},
        {{6, 8}, "さかな <color=#ff0000>8ひき</color> が にげました。 のこりは いくつ"},
        {{6, 3}, "さかな <color=#ff0000>3びき</color> が にげました。 のこりは いくつ"},
        {{6, 1}, "さかな <color=#ff0000>1ぴき</color> が にげました。 のこりは いくつ"},
        {{2, 4}, "ほん <color=#ff0000>4さつ</color> を あげました のこりは いくつ"},
        {{0, 2}, "りんご <color=#ff0000>2こ</color> を たべました。 のこりは いくつ"},
        {{7, 5}, "はっぱ <color=#ff0000>5まい</color> を なくしました。 のこりは いくつ"},
    };
    // Questions come at random, so the loop draws until every listed pair has turned up once, with
    // 5000 as the limit. Fish with 8 taken needs a total of 9, which only level 3 reaches.
    for (int question = 0; question < 5000 && !expected.empty(); ++question) {
        const int row = mode.m_nMondaiNumber;
        const auto found = expected.find({row, mode.m_nRightNumber});
        if (found != expected.end()) {
            EXPECT_EQ(scene.TextAt("#0/#0"), found->second);
            // Erasing ends the life of the iterator, so the comparison with its sentence has to
            // come first. A pair that comes again later is no longer looked up.
            expected.erase(found);
        }
        // Called at the end of the pass, so the question that StartLevel put up is looked at too.
        mode.SetQuestion();
    }
    EXPECT_TRUE(expected.empty()) << expected.size() << " sentences never came";
}

// Checks that the number, the counter word and the pictures all tell of the same row and the same
// total, for 30 questions in a row.
TEST(Menu6_2Question, ShowsTheTotalAsPicturesAndAsANumberWithTheCounterWord) {
    WordProblemScene scene = MakeScene(18);
    scene.OpenAllLevels(3);
    scene.Enter();
    scene.StartLevel(2);
    auto& mode = TakingAway(scene);
    for (int question = 0; question < 30; ++question) {
        // The question's row number is the index into the object table, which gives both the
        // picture and the counter expected on the screen.
        const auto& entry = sansu::ObjectTable()[mode.m_nMondaiNumber];
        ASSERT_EQ(scene.TextAt("#1/#2"), std::to_string(mode.m_nLeftNumber));
        ASSERT_EQ(scene.TextAt("#1/#1/#0"), entry.counter);
        int shown = 0;
        for (const auto& image : scene.At("#1/#0").Children()) {
            // Pictures that the current total does not need may still be children of the panel,
            // only hidden, so the count takes just the visible ones.
            if (Hidden(*image)) continue;
            ++shown;
            ASSERT_EQ(image->GetComponent<eng::Image>()->sprite()->resourcePath, entry.image);
        }
        ASSERT_EQ(shown, mode.m_nLeftNumber);
        // Each new question has to start with three empty boxes.
        ASSERT_EQ(scene.Boxes(), (std::vector<std::string>{"", "", ""}));
        mode.SetQuestion();
    }
}

// Returning to the menu leaves the picture, thing and counter lists empty on all three levels,
// while the verb list of the level that was played keeps its eight phrases.
TEST(Menu6_2Question, TheVerbPhrasesOutliveTheReturnToTheMenu) {
    WordProblemScene scene = MakeScene(19);
    scene.Enter();
    scene.StartLevel(1);
    scene.ReturnToMenu();
    for (int level = 1; level <= 3; ++level) {
        auto& mode = TakingAway(scene, level);
        EXPECT_TRUE(mode.strImageNameList.empty());
        EXPECT_TRUE(mode.strObjectNameList.empty());
        EXPECT_TRUE(mode.strTaniNameList.empty());
    }
    EXPECT_EQ(TakingAway(scene, 1).strDoushiNameList.size(), 8u);
    // Level 2 was not started in this visit, so its empty verb list shows that the phrases are not
    // there before a level starts.
    EXPECT_TRUE(TakingAway(scene, 2).strDoushiNameList.empty()) << "never started";
}

// --- played to the end ---------------------------------------------------------------------

void AnswerFromTheScreen(WordProblemScene& scene) {
    // Works out the answer from the texts on the screen and not from the mode's fields, so a wrong
    // display makes the level fail. A total of 7 with 3 told presses 7, 3 and 4.
    const int total = std::stoi(scene.TextAt("#1/#2"));
    // The colour tags are stripped before the digits are read. Otherwise the zeros of #ff0000
    // would count as a number of their own.
    const std::vector<int> told = NumbersInText(scene.TextAt("#0/#0"));
    // A failed ASSERT leaves only this helper, not the test that called it. The caller then
    // notices through its star count, which has not moved.
    ASSERT_EQ(told.size(), 1u);
    scene.CheckRightAndWait(total, told[0], total - told[0]);
}

TEST(Menu6_2Scene, FiveRightAnswersOnLevelOneClearItAndTheContent) {
    WordProblemScene scene = MakeScene(61);
    scene.Enter();
    scene.StartLevel(1);
    for (int star = 1; star <= 5; ++star) {
        // The dialog may only come with the fifth star, so it must still be closed before each
        // answer.
        ASSERT_FALSE(scene.DialogOpen()) << "before star " << star;
        AnswerFromTheScreen(scene);
        // The star count is read from the store after the wait inside CheckRightAndWait, and each
        // right answer has to raise it by exactly one.
        ASSERT_EQ(scene.Pref("Menu6_2_1_Unlock_Count"), star);
    }
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.DialogMessage(), "次の練習ができるようになりました。");
    EXPECT_EQ(scene.Pref("Menu6_2_1_Unlock"), 1);
    // Clearing level 1 alone already sets the flag of the whole content, next to the level's own
    // flag.
    EXPECT_EQ(scene.Pref("Menu6_2_Unlock"), 1);
}

TEST(Menu6_2Scene, FiveRightAnswersOnLevelThreeClearTheLastLevel) {
    WordProblemScene scene = MakeScene(62);
    // Opens level 3 by marking levels 1 and 2 as cleared. Level 3 itself stays unmarked, so its
    // flag at the end can only come from the five answers.
    scene.OpenAllLevels(3);
    scene.Enter();
    scene.StartLevel(3);
    for (int star = 1; star <= 5; ++star) {
        AnswerFromTheScreen(scene);
        ASSERT_EQ(scene.Pref("Menu6_2_3_Unlock_Count"), star);
    }
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.DialogMessage(), "すべてクリアーしました。");
    EXPECT_EQ(scene.Pref("Menu6_2_3_Unlock"), 1);
}

} // namespace
