// The word stories: "Menu4_3ContentsScene" (increase, two levels) and levels 1 and 2 of
// "Menu6_3ContentsScene" (difference): the question rules per level, the story, picture and
// counter word on the screen, the two right-answer rules, and the levels played to their
// end by reading the numbers out of the story.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "contents/addsub10/menu4_3_modes.h"
#include "contents/addsub10/menu6_3_modes.h"
#include "contents/common/word_problem_text.h"
#include "contents/word_problems/word_problem_fixture.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"

namespace {

using contentstest::Shown;
using wordproblemstest::NumbersInText;
using wordproblemstest::WordProblemScene;

// Both contents are reached through their common story class, so one test body can serve 4_3 and
// 6_3. A mode of any other class makes the reference cast throw std::bad_cast.
sansu::CWordStoryMode& Story(WordProblemScene& scene, int level = 0) {
    return dynamic_cast<sansu::CWordStoryMode&>(scene.Mode(level));
}

// Topic and content must agree with the scene name, since the store keys are built from these two
// numbers.
WordProblemScene Menu4_3(uint64_t seed) { return WordProblemScene("Menu4_3ContentsScene", 4, 3, seed); }
WordProblemScene Menu6_3(uint64_t seed) { return WordProblemScene("Menu6_3ContentsScene", 6, 3, seed); }

// --- question rules ----------------------------------------------------------------------

struct LevelCase {
    int topic; // content 3 of topic 4 (increase) or 6 (difference)
    int level;
    // Inclusive range of the larger quantity in the question: the sum in an increase story, the
    // first number in a difference story.
    int wholeLo, wholeHi;
};

// Builds names such as Menu4_3_ followed by the mode object's name. The topic has to be in it,
// because both contents have a level 1 and a level 2 and the names must be unique.
std::string CaseName(const ::testing::TestParamInfo<LevelCase>& info) {
    return "Menu" + std::to_string(info.param.topic) + "_3_" + contentstest::ModeObjectOfLevel(info.param.level);
}

class WordStoryLevel : public ::testing::TestWithParam<LevelCase> {};

// Draws 1000 questions from the mode of a level without starting it, so level 2 need not be opened
// first. The two contents share the rule for the whole and differ in how the other numbers follow
// from it.
TEST_P(WordStoryLevel, NumbersFollowTheLevelsRule) {
    const LevelCase c = GetParam();
    const bool increase = c.topic == 4;
    WordProblemScene scene = increase ? Menu4_3(5) : Menu6_3(5);
    scene.Enter();
    auto& mode = Story(scene, c.level);
    // No whole is 0, so that start value forbids nothing. Row 0 does exist, which means the first
    // difference question must not be about the apples.
    int previousWhole = 0, previousRow = 0;
    std::set<int> wholes, rows;
    for (int i = 0; i < 1000; ++i) {
        mode.CrateQuestion();
        const int a = mode.m_nLeftNumber, b = mode.m_nRightNumber, result = mode.m_nAnswerNumber;
        // For 2 + 3 = 5 the whole is the answer 5, for 5 - 2 = 3 it is the left number 5. The
        // range and the rule against repeats apply to this value.
        const int whole = increase ? result : a;
        ASSERT_NE(whole, previousWhole) << "question " << i;
        ASSERT_GE(whole, c.wholeLo);
        ASSERT_LE(whole, c.wholeHi);
        ASSERT_GE(b, 1);
        if (increase) {
            ASSERT_GE(a, 1);
            ASSERT_EQ(a + b, result);
        } else {
            // Together with b of at least 1 this keeps the difference between 1 and a - 1, so the
            // story never compares equal amounts.
            ASSERT_LT(b, a) << "the second thing is the fewer";
            ASSERT_EQ(a - b, result);
            // Only the difference stories must change their thing with every question. For an
            // increase the row is neither checked nor gathered here.
            ASSERT_NE(mode.m_nMondaiNumber, previousRow) << "question " << i;
            ASSERT_LE(mode.m_nMondaiNumber, 6) << "no leaves in 6_3";
            rows.insert(mode.m_nMondaiNumber);
            previousRow = mode.m_nMondaiNumber;
        }
        wholes.insert(whole);
        previousWhole = whole;
    }
    // All wholes lie inside the range by now, so the count proves that each one came: 5 - 2 + 1 =
    // 4 on level 1 and 9 - 5 + 1 = 5 on level 2.
    EXPECT_EQ(static_cast<int>(wholes.size()), c.wholeHi - c.wholeLo + 1);
    if (!increase) {
        EXPECT_EQ(rows.size(), 7u);
    }
}

INSTANTIATE_TEST_SUITE_P(WordStories, WordStoryLevel,
                         ::testing::Values(LevelCase{4, 1, 2, 5}, LevelCase{4, 2, 5, 9}, LevelCase{6, 1, 2, 5},
                                           LevelCase{6, 2, 5, 9}),
                         CaseName);

// --- the story on the screen ---------------------------------------------------------------

struct SceneCase {
    int topic;
    int level;
};

class WordStoryScreen : public ::testing::TestWithParam<SceneCase> {};

// Goes through 80 questions of a started level and compares story, counter word, picture and boxes
// with the row that the mode says it shows.
TEST_P(WordStoryScreen, ShowsTheFilledStoryThePictureAndTheCounterWord) {
    const SceneCase c = GetParam();
    const bool increase = c.topic == 4;
    WordProblemScene scene = increase ? Menu4_3(11) : Menu6_3(11);
    // 4_3 has two levels and 6_3 has three. The store is filled before Enter so that level 2 can
    // be started.
    scene.OpenAllLevels(increase ? 2 : 3);
    scene.Enter();
    scene.StartLevel(c.level);
    auto& mode = Story(scene);
    const auto stories = increase ? sansu::IncreaseStories() : sansu::DifferenceStories();
    std::set<int> rows;
    bool repeated = false;
    // No row is -1, so the first question cannot count as a repeat.
    int previousRow = -1;
    for (int question = 0; question < 80; ++question) {
        const int row = mode.ShownRow();
        const std::string& text = scene.TextAt("#1/#0/#0");
        // The expected text comes from the same fill function the app library offers, so this
        // checks that the right story and numbers are on the screen. The filling itself is tested
        // with fixed texts in the word problem text tests.
        ASSERT_EQ(text, sansu::FillWordProblem(stories[row], std::array<int, 2>{mode.m_nLeftNumber, mode.m_nRightNumber}));
        ASSERT_EQ(NumbersInText(text), (std::vector<int>{mode.m_nLeftNumber, mode.m_nRightNumber})) << text;
        // The word beside the boxes stays the plain counter from the table, also when the story
        // says a changed one such as ぴき.
        ASSERT_EQ(scene.TextAt("#1/#1/#0"), sansu::ObjectTable()[row].counter);
        eng::GameObject& picture = scene.At("#1/#1/#2");
        ASSERT_TRUE(Shown(picture));
        ASSERT_EQ(picture.GetComponent<eng::Image>()->sprite()->resourcePath, sansu::ObjectTable()[row].image);
        ASSERT_EQ(scene.Boxes(), (std::vector<std::string>{"", "", ""}));
        if (!increase) {
            // Ties the shown row to the question's row number for the difference stories. For an
            // increase only the shown row is relied on.
            ASSERT_EQ(row, mode.m_nMondaiNumber);
        }
        rows.insert(row);
        // Has to be worked out before previousRow takes the new value, or every question would
        // count as a repeat.
        repeated = repeated || row == previousRow;
        previousRow = row;
        mode.SetQuestion();
    }
    EXPECT_EQ(rows.size(), increase ? 8u : 7u);
    // Works in both directions: among the 80 increase questions some thing must come twice in a
    // row, and among the difference questions none may.
    EXPECT_EQ(repeated, increase) << "only the increase stories may repeat their thing";
}

INSTANTIATE_TEST_SUITE_P(WordStories, WordStoryScreen,
                         ::testing::Values(SceneCase{4, 1}, SceneCase{4, 2}, SceneCase{6, 1}, SceneCase{6, 2}),
                         [](const auto& info) {
                             return "Menu" + std::to_string(info.param.topic) + "_3_" +
                                    contentstest::ModeObjectOfLevel(info.param.level);
                         });

// The row memory starts at 0, which is the row of the apples, so the rule against repeats already
// excludes them from the first question.
TEST(WordStoryScreen, TheFirstDifferenceQuestionOfAVisitNeverTellsOfTheApples) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        WordProblemScene scene = Menu6_3(seed);
        scene.Enter();
        scene.StartLevel(1);
        EXPECT_NE(Story(scene).m_nMondaiNumber, 0) << "seed " << seed;
    }
}

// --- right-answer rules --------------------------------------------------------------------

bool Judge(WordProblemScene& scene, int x, int y, int z) {
    // Writes the texts straight into the boxes, past the keys and the check button, so that only
    // the judgement of the mode is tested. All three are replaced on each call, so nothing carries
    // over from the one before.
    scene.BoxText(0).SetText(std::to_string(x));
    scene.BoxText(1).SetText(std::to_string(y));
    scene.BoxText(2).SetText(std::to_string(z));
    return scene.Mode().CheckAnswer();
}

TEST(WordStoryRules, IncreaseTakesTheAddendsInEitherOrder) {
    WordProblemScene scene = Menu4_3(12);
    scene.Enter();
    scene.StartLevel(1);
    auto& mode = Story(scene);
    // The question is set by hand. Its sum of 7 lies above the range of level 1, which does not
    // matter because the answer is judged by these three fields.
    mode.m_nLeftNumber = 2;
    mode.m_nRightNumber = 5;
    mode.m_nAnswerNumber = 7;
    EXPECT_TRUE(Judge(scene, 2, 5, 7));
    EXPECT_TRUE(Judge(scene, 5, 2, 7));
    EXPECT_FALSE(Judge(scene, 2, 5, 8));
    // The numbers are the right ones, but the sum stands in an addend's box. Only the first two
    // boxes may be exchanged.
    EXPECT_FALSE(Judge(scene, 7, 2, 5));
    // A sum of 2 is 1 + 1.
    for (int i = 0; i < 200; ++i) {
        mode.CrateQuestion();
        // Both addends are at least 1, so this is the one sum with a single split, and its two
        // orders are the same.
        if (mode.m_nAnswerNumber == 2) {
            EXPECT_EQ(mode.m_nLeftNumber, 1);
            EXPECT_TRUE(Judge(scene, 1, 1, 2));
        }
    }
}

TEST(WordStoryRules, DifferenceTakesLargerSmallerAndDifferenceInThisOrderOnly) {
    WordProblemScene scene = Menu6_3(13);
    scene.Enter();
    scene.StartLevel(1);
    auto& mode = Story(scene);
    mode.m_nLeftNumber = 5;
    mode.m_nRightNumber = 2;
    mode.m_nAnswerNumber = 3;
    EXPECT_TRUE(Judge(scene, 5, 2, 3));
    EXPECT_FALSE(Judge(scene, 2, 5, 3));
    // 5 - 3 = 2 is true as arithmetic but still wrong here, because the second box wants the
    // smaller number the story tells, which is 2.
    EXPECT_FALSE(Judge(scene, 5, 3, 2));
}

// --- played to the end ---------------------------------------------------------------------

void AnswerFromTheStory(WordProblemScene& scene, bool increase, bool swap) {
    // Takes both numbers from the story on the screen, so a level can only be finished when the
    // text, the fields and the judgement agree. With 5 and 2 told, an increase gives 7 and a
    // difference 3.
    const std::vector<int> told = NumbersInText(scene.TextAt("#1/#0/#0"));
    // Guards the two reads below. On failure only this helper returns, and the star check of the
    // caller fails next.
    ASSERT_EQ(told.size(), 2u);
    const int result = increase ? told[0] + told[1] : told[0] - told[1];
    // Exchanges the first two boxes. This is right only for an increase, since a difference is
    // accepted in the told order alone.
    if (swap)
        scene.CheckRightAndWait(told[1], told[0], result);
    else
        scene.CheckRightAndWait(told[0], told[1], result);
}

TEST(Menu4_3Scene, BothLevelsPlayedToTheEndClearTheContent) {
    WordProblemScene scene = Menu4_3(31);
    scene.Enter();
    scene.StartLevel(1);
    for (int star = 1; star <= 5; ++star) {
        // The third answer is given with its addends exchanged and must earn its star like the
        // others.
        AnswerFromTheStory(scene, true, star == 3);
        ASSERT_EQ(scene.Pref("Menu4_3_1_Unlock_Count"), star);
    }
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.DialogMessage(), "次の練習ができるようになりました。");
    // The content already counts as cleared after level 1, before level 2 has been played.
    EXPECT_EQ(scene.Pref("Menu4_3_Unlock"), 1);
    ASSERT_TRUE(scene.app().Tap("CloseButton"));
    scene.app().Wait(0.6f);
    scene.ReturnToMenu();
    // Nothing was opened in the store beforehand, so level 2 can be played only because the five
    // answers above cleared level 1.
    scene.StartLevel(2);
    for (int star = 1; star <= 5; ++star) {
        AnswerFromTheStory(scene, true, false);
        ASSERT_EQ(scene.Pref("Menu4_3_2_Unlock_Count"), star);
    }
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.DialogMessage(), "すべてクリアーしました。") << "level 2 is the content's last";
    EXPECT_EQ(scene.Pref("Menu4_3_2_Unlock"), 1);
}

TEST(Menu6_3Scene, FiveRightAnswersOnLevelOneClearItAndTheContent) {
    WordProblemScene scene = Menu6_3(32);
    scene.Enter();
    scene.StartLevel(1);
    for (int star = 1; star <= 5; ++star) {
        // Never swapped, because the larger number has to stay in the first box.
        AnswerFromTheStory(scene, false, false);
        ASSERT_EQ(scene.Pref("Menu6_3_1_Unlock_Count"), star);
    }
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.DialogMessage(), "次の練習ができるようになりました。");
    EXPECT_EQ(scene.Pref("Menu6_3_1_Unlock"), 1);
    // Two separate keys are written: the one above belongs to level 1, this one to the content as
    // a whole.
    EXPECT_EQ(scene.Pref("Menu6_3_Unlock"), 1);
}

} // namespace
