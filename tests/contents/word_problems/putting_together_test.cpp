// "Menu4_2ContentsScene", putting together: the question rules per level, the pictures and
// texts of a question, the counter-word choice of level 3, and the levels played to their
// end by reading the pictures off the screen.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "contents/addsub10/menu4_2_modes.h"
#include "contents/common/word_problem_text.h"
#include "contents/word_problems/word_problem_fixture.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"

namespace {

using contentstest::Hidden;
using contentstest::Shown;
using wordproblemstest::PlainText;
using wordproblemstest::WordProblemScene;

// Checks the sums by calling the mode directly, and the play by working from the screen as a child
// would. ReadSum counts the shown pictures and cuts the thing's name out of the question,
// CounterWordOf looks up its counter word, and ChoiceButtonFor finds the button that carries that
// word. AnswerFromTheScreen joins these steps for the tests that play a level. Every scene gets a
// seed, and a level has to be started before PuttingTogether can fetch its mode.
WordProblemScene MakeScene(uint64_t seed) { return WordProblemScene("Menu4_2ContentsScene", 4, 2, seed); }

// The cast to a reference throws std::bad_cast if the current mode is of another type, so the test
// stops there and does not go on with a wrong object.
sansu::CPuttingTogetherMode& PuttingTogether(WordProblemScene& scene) {
    return dynamic_cast<sansu::CPuttingTogetherMode&>(scene.Mode());
}

// What the child sees: the pictures of each row and the thing asked about.
struct SumOnScreen {
    int first = 0;
    int second = 0;
    std::string thing;
    std::string picture; // the sprite of the shown pictures
};

// Hidden pictures are skipped, so the result is the addend the child would count. The sprite is
// overwritten by each shown picture and stays as it was if the row shows none.
int ShownPictures(eng::GameObject& row, std::string& sprite) {
    int shown = 0;
    for (const auto& image : row.Children()) {
        if (Hidden(*image)) continue;
        ++shown;
        sprite = image->GetComponent<eng::Image>()->sprite()->resourcePath;
    }
    return shown;
}

SumOnScreen ReadSum(WordProblemScene& scene) {
    SumOnScreen sum;
    sum.first = ShownPictures(scene.At("#1/#0"), sum.picture);
    // Both rows write to the same field, so the picture kept is that of the last one shown in the
    // second row.
    sum.second = ShownPictures(scene.At("#1/#1"), sum.picture);
    const std::string question = PlainText(scene.TextAt("#0"));
    // The name ends where "は  あわせて" begins, with two spaces inside. PlainText comes first because
    // the name is wrapped in a color tag.
    sum.thing = question.substr(0, question.find("は  あわせて"));
    return sum;
}

// The counter word a child knows for the thing.
std::string CounterWordOf(const std::string& thing) {
    for (const auto& row : sansu::ObjectTable())
        if (row.thing == thing) return std::string(row.counter);
    return "";
}

// Finds the button by its label, since the right word can stand in any of the three places.
eng::GameObject& ChoiceButtonFor(WordProblemScene& scene, const std::string& word) {
    for (int i = 0; i < 3; ++i) {
        eng::GameObject& button = scene.At("#5/#" + std::to_string(i));
        if (button.Child(0)->GetComponent<eng::Text>()->text() == word) return button;
    }
    // A function that returns a reference cannot use ASSERT, so a missing word is reported by
    // throwing, which fails the test with the word in its message.
    throw std::runtime_error("no counter word " + word + " to choose");
}

// --- question rules ----------------------------------------------------------------------

struct LevelCase {
    int level;
    // Both ends belong to the range.
    int sumLo, sumHi;
};

class PuttingTogetherLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(PuttingTogetherLevel, SumsStayInRangeNeverRepeatAndSplitIntoTwoAddends) {
    const LevelCase c = GetParam();
    WordProblemScene scene = MakeScene(7);
    scene.Enter();
    // The mode is fetched by its level number without starting the level, and CrateQuestion is
    // called on it directly.
    auto& mode = dynamic_cast<sansu::CPuttingTogetherMode&>(scene.Mode(c.level));
    int previous = 0; // the memory starts at 0
    std::set<int> sums;
    for (int i = 0; i < 1000; ++i) {
        mode.CrateQuestion();
        const int sum = mode.m_nAnswerNumber;
        ASSERT_NE(sum, previous) << "question " << i;
        ASSERT_GE(sum, c.sumLo);
        ASSERT_LE(sum, c.sumHi);
        ASSERT_GE(mode.m_nLeftNumber, 1);
        ASSERT_GE(mode.m_nRightNumber, 1);
        ASSERT_EQ(mode.m_nLeftNumber + mode.m_nRightNumber, sum);
        // Both addends are at least 1, so 2 can be split in only one way.
        if (sum == 2) {
            ASSERT_EQ(mode.m_nLeftNumber, 1) << "a sum of 2 is always 1 + 1";
        }
        sums.insert(sum);
        previous = sum;
    }
    // Every sum of the range must have come at least once. For 5 to 9 that makes 9 - 5 + 1 = 5
    // different sums.
    EXPECT_EQ(static_cast<int>(sums.size()), c.sumHi - c.sumLo + 1);
}

// The last argument names each case after the mode object of its level, so a failure shows more
// than an index.
INSTANTIATE_TEST_SUITE_P(Menu4_2, PuttingTogetherLevel,
                         ::testing::Values(LevelCase{1, 2, 5}, LevelCase{2, 5, 9}, LevelCase{3, 5, 9}),
                         [](const auto& info) { return std::string(contentstest::ModeObjectOfLevel(info.param.level)); });

// --- what a question shows ---------------------------------------------------------------

TEST(Menu4_2Question, ShowsTheThingsPicturesInTwoRowsWithItsNameAndCounterWord) {
    WordProblemScene scene = MakeScene(3);
    scene.OpenAllLevels(3);
    scene.Enter();
    scene.StartLevel(2);
    auto& mode = PuttingTogether(scene);
    std::set<int> rows;
    bool repeated = false;
    int previousRow = -1;
    // The first pass looks at the question StartLevel put up. SetQuestion at the end of each pass
    // prepares the next.
    for (int question = 0; question < 60; ++question) {
        const int row = mode.ShownRow();
        const auto& entry = sansu::ObjectTable()[row];
        const SumOnScreen sum = ReadSum(scene);
        // The raw text is compared here, tags included, while ReadSum works on the plain text.
        ASSERT_EQ(scene.TextAt("#0"), "<color=#0000FF>" + std::string(entry.thing) + "</color>は  あわせて  いくつ");
        ASSERT_EQ(sum.first, mode.m_nLeftNumber);
        ASSERT_EQ(sum.second, mode.m_nRightNumber);
        ASSERT_EQ(sum.picture, entry.image);
        ASSERT_EQ(scene.TextAt("#1/#2/#0"), entry.counter);
        ASSERT_EQ(scene.Boxes(), (std::vector<std::string>{"", "", ""}));
        rows.insert(row);
        repeated = repeated || row == previousRow;
        previousRow = row;
        mode.SetQuestion();
    }
    EXPECT_EQ(rows.size(), 8u) << "every thing of the table is asked";
    EXPECT_TRUE(repeated) << "the same thing may come twice in a row";
}

// --- counter-word choice (level 3) ---------------------------------------------------------

class CounterWordChoice : public ::testing::Test {
protected:
    // Starts level 3, the level with the row of counter words, for each test.
    void SetUp() override {
        scene.OpenAllLevels(3);
        scene.Enter();
        scene.StartLevel(3);
    }
    sansu::CPuttingTogetherMode& mode() { return PuttingTogether(scene); }
    eng::GameObject& ChoiceRow() { return scene.At("#5"); }
    std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (int i = 0; i < 3; ++i) labels.push_back(scene.TextAt("#5/#" + std::to_string(i) + "/#0"));
        return labels;
    }
    // Fills in only the three numbers. The counter word is left as it is, so a test can vary it
    // separately.
    void FillBoxesRight() { scene.EnterBoxes(mode().m_nLeftNumber, mode().m_nRightNumber, mode().m_nAnswerNumber); }

    WordProblemScene scene = MakeScene(21);
};

TEST_F(CounterWordChoice, OffersThreeDifferentWordsOneOfThemRight) {
    for (int question = 0; question < 40; ++question) {
        const std::vector<std::string> labels = Labels();
        const std::set<std::string> distinct(labels.begin(), labels.end());
        ASSERT_EQ(distinct.size(), 3u) << "question " << question;
        // The right word is worked out from the screen and the table first, and only then compared
        // with what the mode holds.
        const std::string right = CounterWordOf(ReadSum(scene).thing);
        ASSERT_EQ(mode().m_strTaniText, right);
        ASSERT_EQ(distinct.count(right), 1u);
        for (const auto& label : labels) {
            const auto counters = sansu::ObjectCounterList();
            ASSERT_NE(std::find(counters.begin(), counters.end(), label), counters.end()) << label;
        }
        ASSERT_EQ(scene.TextAt("#1/#2/#0"), "") << "the counter word waits for the child";
        mode().SetQuestion();
    }
}

TEST_F(CounterWordChoice, TheRowGrowsInAfterTheQuestionAndAChoiceFillsTheCounterText) {
    // From the hint, where the row is away, to the next question.
    scene.app().Wait(0.3f);
    // A word has to be chosen first, because a check without one only warns and would not count
    // towards the hint.
    scene.Press(scene.At("#5/#0"));
    // 9 + 9 is not 9, so these boxes are wrong for any question, and the third wrong check brings
    // the hint.
    for (int i = 0; i < 3; ++i) scene.CheckBoxes(9, 9, 9);
    ASSERT_TRUE(mode().m_bShowHint);
    scene.app().Wait(0.2f);
    ASSERT_TRUE(Hidden(ChoiceRow()));
    ASSERT_TRUE(scene.Tap(scene.NextButton()));
    scene.app().Wait(0.25f); // the press animation, then 0.05 s of the new question
    EXPECT_EQ(scene.TextAt("#1/#2/#0"), "");
    EXPECT_LT(ChoiceRow().transform().localScale().x, 0.5f) << "the row waits 0.1 s";
    // By now 0.35 s of the new question have passed, enough for the 0.1 s delay and the growing.
    scene.app().Wait(0.3f);
    EXPECT_TRUE(Shown(ChoiceRow()));
    const std::string word = Labels()[1];
    scene.Press(scene.At("#5/#1"));
    EXPECT_EQ(scene.TextAt("#1/#2/#0"), word);
    scene.Press(scene.At("#5/#2"));
    EXPECT_EQ(scene.TextAt("#1/#2/#0"), Labels()[2]) << "the choice can change";
}

TEST_F(CounterWordChoice, ACheckWithoutACounterWordWarnsAndShakesTheRowUncounted) {
    scene.app().Wait(0.3f); // the row has grown in
    // The numbers are right, so the missing counter word is all that stops the check.
    FillBoxesRight();
    scene.MarkSounds();
    ASSERT_TRUE(scene.Tap(scene.CheckButton()));
    // Just past the press animation, so the warning has sounded and the shake has only begun.
    scene.app().Wait(0.21f);
    EXPECT_EQ(scene.CountSince("Raw/warning"), 1);
    EXPECT_TRUE(eng::tween::IsTweening(ChoiceRow())) << "the row shakes";
    EXPECT_EQ(mode().m_nFalseCount, 0);
    EXPECT_EQ(scene.Pref(scene.StarKey(3)), -1);

    // A second check while the row still shakes does nothing at all.
    scene.MarkSounds();
    scene.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/warning"), 0);
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 0);
    scene.app().Wait(0.5f);
    EXPECT_TRUE(Shown(ChoiceRow())) << "the shake ends where it began";

    // An empty box comes first: the wrong sound only.
    scene.PressBox(2);
    // The counter word is still missing too, so two things are incomplete at once. Hearing the
    // wrong sound and no warning shows that the empty box is found first.
    scene.BoxText(2).SetText("");
    scene.MarkSounds();
    scene.PressCheck();
    EXPECT_EQ(scene.SoundsSinceMark(), (std::vector<std::string>{"Raw/click2", "Raw/wrong1"}));
}

TEST_F(CounterWordChoice, TheNumbersNeedTheRightCounterWordToo) {
    scene.app().Wait(0.3f);
    const std::string right = mode().m_strTaniText;
    std::string wrong;
    // Keeps the last label that is not the right one. The three words differ, so there is always
    // one.
    for (const auto& label : Labels())
        if (label != right) wrong = label;
    scene.Press(ChoiceButtonFor(scene, wrong));
    FillBoxesRight();
    scene.MarkSounds();
    scene.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 1);
    // A wrong word counts as a wrong answer, unlike a missing one, which leaves the count at 0.
    EXPECT_EQ(mode().m_nFalseCount, 1);

    // Only the word is changed. The numbers stay in the boxes after the wrong check, so the next
    // check passes and earns the star.
    scene.Press(ChoiceButtonFor(scene, right));
    scene.MarkSounds();
    scene.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/ok"), 1);
    EXPECT_EQ(scene.Pref(scene.StarKey(3)), 1);
}

TEST_F(CounterWordChoice, TheHintWritesTheRightWordAndPutsTheRowAway) {
    scene.app().Wait(0.3f);
    const std::string right = mode().m_strTaniText;
    std::string wrong;
    for (const auto& label : Labels())
        if (label != right) wrong = label;
    scene.Press(ChoiceButtonFor(scene, wrong));
    // The numbers are right in all three checks, so it is the wrong word alone that leads to the
    // hint.
    for (int i = 0; i < 3; ++i) {
        FillBoxesRight();
        scene.PressCheck();
    }
    ASSERT_TRUE(mode().m_bShowHint);
    EXPECT_EQ(scene.TextAt("#1/#2/#0"), right);
    scene.app().Wait(0.15f);
    EXPECT_TRUE(Hidden(ChoiceRow()));
    scene.MarkSounds();
    // Nothing is entered again, since the numbers are in place and the hint wrote the right word.
    // The check passes, but the star count still reads -1.
    scene.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/ok"), 1);
    EXPECT_EQ(scene.Pref(scene.StarKey(3)), -1);
    scene.app().Wait(0.35f);
    EXPECT_TRUE(Shown(ChoiceRow())) << "back for the next question";
}

// --- a broken panel ----------------------------------------------------------------------

TEST(Menu4_2Question, APanelMissingItsCounterTextAndCursorLogsAndStillPlays) {
    WordProblemScene scene = MakeScene(44);
    scene.Enter();
    scene.StartLevel(1);
    // Both objects go before SetQuestion is called, so the new question has to cope with their
    // absence. The log must name each missing path, and a right answer must still earn a star.
    scene.runtime().Destroy(scene.At("#1/#2")); // the counter text's group
    scene.runtime().Destroy(scene.At("#3/#5")); // the cursor
    auto& mode = PuttingTogether(scene);
    mode.SetQuestion();
    EXPECT_TRUE(scene.app().LogContains("has no child #1/#2/#0"));
    EXPECT_TRUE(scene.app().LogContains("has no child #3/#5"));
    scene.CheckRightAndWait(mode.m_nLeftNumber, mode.m_nRightNumber, mode.m_nAnswerNumber);
    EXPECT_EQ(scene.Pref("Menu4_2_1_Unlock_Count"), 1);
}

// --- played to the end ---------------------------------------------------------------------

// Answers the question on the screen: the pictures counted, the counter word chosen in
// level 3; waits for the star.
void AnswerFromTheScreen(WordProblemScene& scene, int level, bool swapAddends) {
    // Read before any button is pressed, while the question's pictures and text are still on the
    // screen.
    const SumOnScreen sum = ReadSum(scene);
    if (level == 3) {
        // The row of words needs time to grow in before one of its buttons can be pressed.
        scene.app().Wait(0.3f);
        scene.Press(ChoiceButtonFor(scene, CounterWordOf(sum.thing)));
    }
    // The addends are accepted in either order. With 2 and 3 pictures, both 2 + 3 = 5 and 3 + 2 =
    // 5 earn a star.
    if (swapAddends)
        scene.CheckRightAndWait(sum.second, sum.first, sum.first + sum.second);
    else
        scene.CheckRightAndWait(sum.first, sum.second, sum.first + sum.second);
}

TEST(Menu4_2Scene, FiveRightAnswersOnLevelOneClearItAndTheContent) {
    WordProblemScene scene = MakeScene(41);
    scene.Enter();
    scene.StartLevel(1);
    for (int star = 1; star <= 5; ++star) {
        ASSERT_FALSE(scene.DialogOpen()) << "before star " << star;
        // Even stars are answered with the addends swapped, so both orders count towards the same
        // clear.
        AnswerFromTheScreen(scene, 1, star % 2 == 0);
        ASSERT_EQ(scene.Pref("Menu4_2_1_Unlock_Count"), star);
    }
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.DialogMessage(), "次の練習ができるようになりました。");
    EXPECT_EQ(scene.Pref("Menu4_2_1_Unlock"), 1);
    EXPECT_EQ(scene.Pref("Menu4_2_Unlock"), 1);
    // Clearing level 1 sets its own key and that of the content, but does not mark level 2 as
    // cleared.
    EXPECT_EQ(scene.Pref("Menu4_2_2_Unlock"), -1);
}

TEST(Menu4_2Scene, LevelThreeIsClearedWithTheCounterWordsAndEndsTheContent) {
    WordProblemScene scene = MakeScene(42);
    scene.OpenAllLevels(3);
    scene.Enter();
    scene.StartLevel(3);
    for (int star = 1; star <= 5; ++star) {
        // Level 3 also needs the counter word chosen for each of the five answers.
        AnswerFromTheScreen(scene, 3, false);
        ASSERT_EQ(scene.Pref("Menu4_2_3_Unlock_Count"), star);
    }
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.DialogMessage(), "すべてクリアーしました。");
    EXPECT_EQ(scene.Pref("Menu4_2_3_Unlock"), 1);
}

TEST(Menu4_2Scene, ALevelStartedAgainShowsItsStarsAndANewSum) {
    WordProblemScene scene = MakeScene(43);
    scene.Enter();
    scene.StartLevel(1);
    AnswerFromTheScreen(scene, 1, false);
    AnswerFromTheScreen(scene, 1, false);
    // Two questions are answered by now, so this is the sum of the one waiting on the screen. The
    // next start must not repeat it, even though the level was left in between.
    const int lastSum = scene.Mode().m_nAnswerNumber;
    scene.ReturnToMenu();
    EXPECT_TRUE(PuttingTogether(scene).strImageNameList.empty()) << "the tables are dropped";
    scene.StartLevel(1);
    EXPECT_NE(scene.Mode().m_nAnswerNumber, lastSum);
    // The start has filled the table again, with all eight counter words.
    EXPECT_EQ(PuttingTogether(scene).strTaniNameList.size(), 8u);
    auto& stars = scene.Object("StarUnlockManager");
    // Two stars are stored, so slots 0 and 1 show theirs and slots 2 to 4 do not.
    for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(Shown(*stars.Child(slot)->Child(0)), slot < 2) << "slot " << slot;
    // The new star is added to the two stored before the level was left, which makes 3.
    AnswerFromTheScreen(scene, 1, true);
    EXPECT_EQ(scene.Pref("Menu4_2_1_Unlock_Count"), 3);
}

} // namespace
