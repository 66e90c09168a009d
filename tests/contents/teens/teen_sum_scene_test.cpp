// The teen sums and differences, "Menu8_2ContentsScene" (13 + 4) and "Menu8_3ContentsScene"
// (17 - 5): their question rules per level, the teen answer row with its counter rows and
// read-aloud boxes, the one-press teen keys, their scene data and a level played to its end
// by reading the questions off the screen.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "contents/common/mode_button.h"
#include "contents/common/number_text.h"
#include "contents/common/teen_answer_row.h"
#include "contents/contents_fixture.h"
#include "contents/numbers/teen_sum_mode.h"
#include "shell/progress_keys.h"
#include "support/scene_validation.h"

namespace {

using contentstest::ContentsScene;
using contentstest::Hidden;
using contentstest::Shown;

// Goes into the saved-progress keys through LevelClearedKey and StarCountKey. SceneOf spells the
// same 8 inside its string, so the two have to change together.
constexpr int kTopic = 8;

std::string SceneOf(int content) { return "Menu8_" + std::to_string(content) + "ContentsScene"; }
// Decides where the whole of a question sits. In 13 + 4 the whole is the answer, 17; in 17 - 5 it
// is the left number, 17. The tests below pick m_nAnswerNumber or m_nLeftNumber by this.
bool IsSubtraction(int content) { return content == 3; }

// Writes the cleared flags of levels 1 and 2, which is enough to start any of the three levels.
// Level 3's own flag stays unset, so a test can still watch it being written. The callers do this
// before Enter.
void OpenAllLevels(ContentsScene& scene, int content) {
    for (int level = 1; level <= 2; ++level) scene.SetPref(sansu::LevelClearedKey(kTopic, content, level), 1);
}

// Level 0 is used once a level has been started and stands for the running one; 1 to 3 pick a
// panel directly. The cast is to a reference, so a mode of another type throws std::bad_cast and
// fails the test at once.
sansu::CTeenSumMode& TeenMode(ContentsScene& scene, int level = 0) {
    return dynamic_cast<sansu::CTeenSumMode&>(scene.Mode(level));
}

// --- the question rules ---------------------------------------------------------------------

struct LevelCase {
    int content;
    int level;
    // Both bounds are inclusive: 11 and 15 allow five wholes.
    int wholeLo, wholeHi; // the sum (8_2) or the minuend (8_3)
    // True where the counter rows show their numbers as soon as the question appears, false where
    // they stay empty until the hint.
    bool countersFromStart;
};

std::string CaseName(const ::testing::TestParamInfo<LevelCase>& info) {
    return "Menu8_" + std::to_string(info.param.content) + "_" + contentstest::ModeObjectOfLevel(info.param.level);
}

class TeenSumLevel : public ::testing::TestWithParam<LevelCase> {};

// Draws straight from the mode without starting the level, so no cleared flags are needed, even
// for level 3. The 2000 draws serve two purposes: each one must obey the rule, and together they
// must reach every question the rule allows.
TEST_P(TeenSumLevel, QuestionsFollowTheLevelsRule) {
    const LevelCase c = GetParam();
    ContentsScene scene(SceneOf(c.content), 5);
    scene.Enter();
    auto& mode = TeenMode(scene, c.level);
    EXPECT_EQ(mode.CountersFromStart(), c.countersFromStart);
    // Since 0 lies below every range, the first question cannot fail the no-repeat check.
    int previousWhole = 0; // the memory starts at 0
    std::set<int> wholes, answers;
    std::set<std::pair<int, int>> questions;
    bool sameFirstNumberTwice = false;
    int previousFirst = -1;
    for (int i = 0; i < 2000; ++i) {
        mode.CrateQuestion();
        const int a = mode.m_nLeftNumber, b = mode.m_nRightNumber, answer = mode.m_nAnswerNumber;
        // The repeat rule and the range are both about this number, so addition and subtraction
        // share the checks that follow.
        const int whole = IsSubtraction(c.content) ? a : answer;
        ASSERT_NE(whole, previousWhole) << "question " << i;
        ASSERT_GE(whole, c.wholeLo);
        ASSERT_LE(whole, c.wholeHi);
        ASSERT_GE(b, 1);
        if (IsSubtraction(c.content)) {
            ASSERT_EQ(answer, a - b);
            // This and the next check state one limit from both sides: 17 - 7 = 10 is the last
            // question allowed for 17, because 17 - 8 would give 9.
            ASSERT_GE(answer, 10) << a << " - " << b << " goes below ten";
            ASSERT_LE(b, a - 10);
        } else {
            ASSERT_EQ(answer, a + b);
            ASSERT_GE(a, 10);
            ASSERT_LE(answer, 19) << "no carrying";
            // The ones digits must add up within one digit: 13 + 4 gives 3 + 4 = 7, while 15 + 5
            // would reach 10 and carry.
            ASSERT_LE(a % 10 + b, 9) << a << " + " << b << " carries";
        }
        // Stays true once two questions in a row share their first number, for example 12 + 1
        // followed by 12 + 3. That is allowed, because the sums 13 and 15 differ.
        sameFirstNumberTwice |= a == previousFirst;
        previousFirst = a;
        wholes.insert(whole);
        answers.insert(answer);
        questions.insert({a, b});
        previousWhole = whole;
    }
    EXPECT_EQ(static_cast<int>(wholes.size()), c.wholeHi - c.wholeLo + 1);
    // Every question the rule allows comes up: whole W splits W - 10 ways.
    int allowed = 0;
    for (int w = c.wholeLo; w <= c.wholeHi; ++w) allowed += w - 10;
    // For 11 to 15 the count is 1 + 2 + 3 + 4 + 5 = 15 questions, for 15 to 19 it is 5 + 6 + 7 + 8
    // + 9 = 35. The set drops duplicates, so its size is the number of different pairs drawn.
    EXPECT_EQ(static_cast<int>(questions.size()), allowed);
    if (!IsSubtraction(c.content)) {
        EXPECT_TRUE(sameFirstNumberTwice) << "only the sum is kept from repeating";
    }
    // The keypad holds a key for every answer the level asks.
    for (int answer : answers) EXPECT_NE(scene.Panel(c.level).Child(2)->FindChild(std::to_string(answer)), nullptr) << answer;
}

// Levels 1 and 2 ask the same range and differ only in the counters; level 3 moves up to 15 to 19,
// so 15 belongs to all three.
INSTANTIATE_TEST_SUITE_P(Menu8_2, TeenSumLevel,
                         ::testing::Values(LevelCase{2, 1, 11, 15, true}, LevelCase{2, 2, 11, 15, false},
                                           LevelCase{2, 3, 15, 19, false}),
                         CaseName);
// The same table as for addition, but here the ranges bound the minuend, and the answers run from
// 10 up.
INSTANTIATE_TEST_SUITE_P(Menu8_3, TeenSumLevel,
                         ::testing::Values(LevelCase{3, 1, 11, 15, true}, LevelCase{3, 2, 11, 15, false},
                                           LevelCase{3, 3, 15, 19, false}),
                         CaseName);

TEST(TeenSumQuestions, TheSmallestWholeHasOneQuestion) {
    for (int content : {2, 3}) {
        SCOPED_TRACE(SceneOf(content));
        ContentsScene scene(SceneOf(content), 9);
        scene.Enter();
        auto& mode = TeenMode(scene, 1);
        // Counts the questions that were really checked. Without the test on it after the loop, a
        // mode that never drew 11 would pass with nothing examined.
        int seen = 0;
        for (int i = 0; i < 200; ++i) {
            mode.CrateQuestion();
            const int whole = IsSubtraction(content) ? mode.m_nLeftNumber : mode.m_nAnswerNumber;
            if (whole != 11) continue;
            ++seen;
            if (IsSubtraction(content)) {
                EXPECT_EQ(mode.m_nRightNumber, 1) << "11 - 1 = 10, the smallest answer";
                EXPECT_EQ(mode.m_nAnswerNumber, 10);
            } else {
                EXPECT_EQ(mode.m_nLeftNumber, 10) << "11 is always 10 + 1";
                EXPECT_EQ(mode.m_nRightNumber, 1);
            }
        }
        EXPECT_GT(seen, 0);
    }
}

// The first number is at least 10 and the second at least 1, so 19 can be split from 10 + 9 up to
// 18 + 1. All nine splits must turn up, which rules out a draw that favours a fixed first number.
TEST(TeenSumQuestions, TheLargestSumTakesAnyFirstNumberFromTenUp) {
    ContentsScene scene(SceneOf(2), 10);
    scene.Enter();
    auto& mode = TeenMode(scene, 3);
    std::set<int> firstNumbers;
    for (int i = 0; i < 2000; ++i) {
        mode.CrateQuestion();
        if (mode.m_nAnswerNumber == 19) firstNumbers.insert(mode.m_nLeftNumber);
    }
    EXPECT_EQ(firstNumbers, (std::set<int>{10, 11, 12, 13, 14, 15, 16, 17, 18}));
}

// The memory of the last whole has to outlive the level run. Level 1 has only five wholes, so a
// single differing pair could be luck; eight rounds make a forgotten memory likely to show.
TEST(TeenSumQuestions, TheWholeDoesNotRepeatAcrossAReturnToTheLevelMenu) {
    for (int content : {2, 3}) {
        SCOPED_TRACE(SceneOf(content));
        ContentsScene scene(SceneOf(content), 21);
        scene.Enter();
        scene.StartLevel(1);
        for (int round = 0; round < 8; ++round) {
            auto& mode = TeenMode(scene);
            const int whole = IsSubtraction(content) ? mode.m_nLeftNumber : mode.m_nAnswerNumber;
            scene.ReturnToMenu();
            scene.StartLevel(1);
            // Reads through the reference taken before the return to the menu: the same mode
            // object serves both runs and has already drawn its new question when StartLevel comes
            // back.
            EXPECT_NE(IsSubtraction(content) ? mode.m_nLeftNumber : mode.m_nAnswerNumber, whole) << "round " << round;
        }
    }
}

// --- the answer row ------------------------------------------------------------------------------

class TeenAnswerRow : public ::testing::TestWithParam<LevelCase> {};

// Follows one question through its three states: freshly asked, after each of two wrong checks,
// and after the third, which brings the hint. Only a level without counters from the start changes
// its rows at the hint; the others must keep them as they were.
TEST_P(TeenAnswerRow, CounterRowsShowTheNumbersFromTheStartOrAllAtOnceWithTheHint) {
    const LevelCase c = GetParam();
    ContentsScene scene(SceneOf(c.content), 3);
    OpenAllLevels(scene, c.content);
    scene.Enter();
    scene.StartLevel(c.level);
    auto& mode = scene.Mode();
    ASSERT_TRUE(mode.IsRunning());
    EXPECT_EQ(scene.BoxText(0).text(), std::to_string(mode.m_nLeftNumber));
    EXPECT_EQ(scene.BoxText(1).text(), std::to_string(mode.m_nRightNumber));
    EXPECT_EQ(scene.Entry(), "") << "the answer stays empty until a key is pressed";
    // These are the counters a row holds, shown or not. Twenty cover a left number or answer of up
    // to 19, and ten cover the right number, which is at most 9 because 19 - 10 = 9.
    EXPECT_EQ(scene.CounterRow(0).childCount(), 20);
    EXPECT_EQ(scene.CounterRow(1).childCount(), 10);
    EXPECT_EQ(scene.CounterRow(2).childCount(), 20);
    // Copied before any key is pressed. Comparing the rows with these values later also shows that
    // the wrong checks left the question in place.
    const int numbers[3] = {mode.m_nLeftNumber, mode.m_nRightNumber, mode.m_nAnswerNumber};
    for (int box = 0; box < 3; ++box)
        EXPECT_EQ(scene.ShownCounters(box), c.countersFromStart ? numbers[box] : 0) << "box " << box;

    // Picks a key that is on the pad but is not the answer: 10, or 11 when the question is one
    // like 14 - 4 whose answer is 10.
    const int wrong = scene.ScreenAnswer(IsSubtraction(c.content)) == 10 ? 11 : 10;
    for (int i = 0; i < 2; ++i) {
        scene.PressKey(wrong);
        scene.PressCheck();
        EXPECT_EQ(scene.Entry(), "") << "a wrong check empties the answer";
        for (int box = 0; box < 3; ++box)
            EXPECT_EQ(scene.ShownCounters(box), c.countersFromStart ? numbers[box] : 0) << "box " << box;
    }
    // The third wrong check in a row. Instead of emptying the answer it writes the right one and
    // fills the counter rows.
    scene.PressKey(wrong);
    scene.PressCheck();
    ASSERT_TRUE(mode.m_bShowHint);
    EXPECT_EQ(scene.Entry(), std::to_string(mode.m_nAnswerNumber));
    for (int box = 0; box < 3; ++box) EXPECT_EQ(scene.ShownCounters(box), numbers[box]) << "box " << box;
    // The answer and the counters are there straight after the check, but the swap of keypad and
    // next button is looked at only after this wait.
    scene.app().Wait(0.2f);
    EXPECT_TRUE(Hidden(scene.Keypad()));
    EXPECT_TRUE(Shown(scene.NextButton()));
}

INSTANTIATE_TEST_SUITE_P(Menu8_2, TeenAnswerRow,
                         ::testing::Values(LevelCase{2, 1, 11, 15, true}, LevelCase{2, 2, 11, 15, false},
                                           LevelCase{2, 3, 15, 19, false}),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Menu8_3, TeenAnswerRow, ::testing::Values(LevelCase{3, 3, 15, 19, false}), CaseName);

// Every test gets a fresh scene, already on level 1 of the addition with its first question, since
// GoogleTest builds a new fixture object and runs SetUp for each. Sums here lie between 11 and 15.
class TeenAnswerRowPresses : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Enter();
        scene.StartLevel(1);
    }
    // The clips of spoken numbers among the sounds since the mark.
    std::vector<std::string> Spoken() {
        // Drops only the click sound. The sounds of a check would stay in the list, so callers set
        // their mark where no check follows before they read it.
        std::vector<std::string> clips;
        for (const auto& clip : scene.SoundsSinceMark())
            if (clip != "Raw/click2") clips.push_back(clip);
        return clips;
    }
    ContentsScene scene{SceneOf(2), 17};
};

// A teen number is spoken in two clips, Raw/10_1 and then the digit. The second press comes before
// the 3 of 13 has played, so the list holds two openings but only the 7.
TEST_F(TeenAnswerRowPresses, OnePressEntersTheWholeTeenNumberAndASecondReplacesIt) {
    scene.MarkSounds();
    scene.PressKey(13);
    EXPECT_EQ(scene.Entry(), "13");
    scene.PressKey(17);
    EXPECT_EQ(scene.Entry(), "17");
    // Gives the digit of the second number time to follow its opening clip.
    scene.app().Wait(1.0f);
    EXPECT_EQ(Spoken(), (std::vector<std::string>{"Raw/10_1", "Raw/10_1", "Raw/7"}))
        << "13's unit digit is dropped when 17 is spoken";
}

TEST_F(TeenAnswerRowPresses, BoxesReadTheirNumbersAloudAndAnEmptyAnswerIsSilent) {
    const int left = scene.Number(0), right = scene.Number(1);
    scene.MarkSounds();
    scene.Press(scene.Box(1));
    // The right number is a single digit from 1 to 9, so it is one clip and needs no wait.
    EXPECT_EQ(Spoken(), std::vector<std::string>{"Raw/" + std::to_string(right)});
    scene.MarkSounds();
    scene.Press(scene.Box(2));
    EXPECT_TRUE(Spoken().empty());
    EXPECT_EQ(scene.CountSince("Raw/click2"), 1) << "the box is a button all the same";
    scene.MarkSounds();
    scene.Press(scene.Box(0));
    scene.app().Wait(1.0f);
    // The left number can be 10 itself, which has a clip of its own, Raw/10. Any other is spoken
    // in two parts: 14 gives Raw/10_1 and Raw/4.
    const std::vector<std::string> words =
        left == 10 ? std::vector<std::string>{"Raw/10"}
                   : std::vector<std::string>{"Raw/10_1", "Raw/" + std::to_string(left - 10)};
    EXPECT_EQ(Spoken(), words);
    EXPECT_EQ(scene.BoxText(0).text(), std::to_string(left)) << "reading changes nothing";
}

TEST_F(TeenAnswerRowPresses, InTheHintStateKeysAreIgnoredAndBoxesStillSpeak) {
    const int answer = scene.ScreenAnswer(false);
    // Must differ from the answer, or the first check would be right and the hint would never
    // come.
    const int wrong = answer == 19 ? 18 : 19;
    for (int i = 0; i < 3; ++i) {
        scene.PressKey(wrong);
        scene.PressCheck();
    }
    ASSERT_TRUE(scene.Mode().m_bShowHint);
    // Lets clips still pending from the key presses and the hint play out, so that they do not
    // land after the mark.
    scene.app().Wait(1.0f);
    scene.MarkSounds();
    // The keypad is hidden in the hint state, so the test runs the end of the key's click itself.
    // This proves that the mode refuses the key, and not merely that the key is out of reach.
    scene.Key(std::to_string(wrong)).GetComponent<sansu::CModeButtonBase>()->ClickAnimationComplete();
    EXPECT_EQ(scene.Entry(), std::to_string(answer));
    EXPECT_TRUE(Spoken().empty());
    scene.Press(scene.Box(2));
    // Sums on this level are 11 to 15, so each begins with this clip; the digit comes later and is
    // not waited for.
    EXPECT_EQ(Spoken().front(), "Raw/10_1") << "the answer box speaks the answer written by the hint";

    // A check with the written answer: the right sound and the next question, no star.
    scene.MarkSounds();
    scene.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/ok"), 1);
    // A Pref of -1 here means that no star count was saved for the level.
    EXPECT_EQ(scene.Pref(sansu::StarCountKey(kTopic, 2, 1)), -1);
    EXPECT_FALSE(scene.Mode().m_bShowHint);
    EXPECT_EQ(scene.Entry(), "");
}

// --- scene data ------------------------------------------------------------------------------

class TeenSumSceneData : public ::testing::TestWithParam<int> {};

// Loads the scene without entering it, so what is checked is the stored data. The child positions
// matter as much as the names: the tests reach the keypad as child 2, the answer row as child 3
// and the next button as child 4.
TEST_P(TeenSumSceneData, PanelsCarryTheirModesButtonsKeysAndBoxes) {
    const int content = GetParam();
    const std::string sceneName = SceneOf(content);
    testsupport::ExpectSceneValid(sceneName);

    ContentsScene scene(sceneName);
    ASSERT_TRUE(scene.app().LoadScene(sceneName));
    // Type names are composed from this prefix, the name of the mode object and, for buttons, the
    // ending Button. Renaming a mode object therefore means renaming its types too.
    const std::string prefix = "CMenu8_" + std::to_string(content) + "ContentsScene";
    for (int level = 1; level <= 3; ++level) {
        const std::string modeName = contentstest::ModeObjectOfLevel(level);
        SCOPED_TRACE(modeName);
        eng::GameObject& panel = scene.Panel(level);
        EXPECT_EQ(panel.SiblingIndex(), level - 1);
        // Asks for the common base type, so a wrong mode is found and then reported by its type
        // name.
        auto* mode = panel.GetComponent<sansu::CAnswerMode>();
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->TypeName(), prefix + modeName);

        eng::GameObject& row = *panel.Child(3);
        for (int box = 0; box < 3; ++box) {
            eng::GameObject& object = *row.Child(box);
            EXPECT_EQ(object.name(), sansu::kTeenBoxNames[box]);
            auto* button = object.GetComponent<sansu::CModeButtonBase>();
            ASSERT_NE(button, nullptr) << object.name() << " is a read-aloud box";
            EXPECT_EQ(button->TypeName(), prefix + modeName + "Button");
        }
        // Every key is named and labelled by the teen number it enters.
        eng::GameObject& keypad = *panel.Child(2);
        std::set<int> keys;
        for (const auto& key : keypad.Children()) {
            const auto number = sansu::ParseDecimal(key->name());
            ASSERT_TRUE(number) << key->name();
            EXPECT_EQ(key->Child(0)->GetComponent<eng::Text>()->text(), key->name());
            EXPECT_NE(key->GetComponent<sansu::CModeButtonBase>(), nullptr) << key->name();
            keys.insert(*number);
        }
        // Keys 10 to 19 must all be there; the check does not forbid others. Subtraction needs the
        // 10, which no sum on these levels reaches.
        for (int n = 10; n <= 19; ++n) EXPECT_TRUE(keys.count(n)) << "key " << n;
        ASSERT_NE(panel.FindChild("KakuninnButton"), nullptr);
        EXPECT_NE(panel.FindChild("KakuninnButton")->GetComponent<sansu::CModeButtonBase>(), nullptr);
        EXPECT_EQ(panel.Child(4)->name(), mode->NextButtonName());
        EXPECT_NE(panel.Child(4)->GetComponent<sansu::CModeButtonBase>(), nullptr);
        eng::GameObject* sign = panel.FindInSubtree("Operator");
        ASSERT_NE(sign, nullptr);
        // The minus is the mathematical sign, not the keyboard hyphen, so comparing with a plain
        // "-" would fail.
        EXPECT_EQ(sign->GetComponent<eng::Text>()->text(), IsSubtraction(content) ? "−" : "+");
    }
}

INSTANTIATE_TEST_SUITE_P(Contents, TeenSumSceneData, ::testing::Values(2, 3),
                         [](const auto& info) { return "Menu8_" + std::to_string(info.param); });

// --- played to the end -------------------------------------------------------------------------

void AnswerFiveRight(ContentsScene& scene, int content, int level) {
    const std::string starKey = sansu::StarCountKey(kTopic, content, level);
    for (int star = 1; star <= 5; ++star) {
        ASSERT_FALSE(scene.DialogOpen()) << "before star " << star;
        scene.AnswerRight(IsSubtraction(content));
        ASSERT_EQ(scene.Pref(starKey), star);
    }
}

// The keys are written out here instead of being built by the helpers, which pins the names under
// which progress is stored. Clearing level 1 sets its own flag and the content's flag, but not the
// flag of level 2, which is open yet not cleared.
TEST(Menu8_2Scene, FiveRightAnswersOnLevelOneClearItAndTheContent) {
    ContentsScene scene(SceneOf(2), 82);
    scene.Enter();
    scene.StartLevel(1);
    AnswerFiveRight(scene, 2, 1);
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.DialogMessage(), "次の練習ができるようになりました。");
    EXPECT_EQ(scene.Pref("Menu8_2_1_Unlock_Count"), 5);
    EXPECT_EQ(scene.Pref("Menu8_2_1_Unlock"), 1);
    EXPECT_EQ(scene.Pref("Menu8_2_Unlock"), 1);
    EXPECT_EQ(scene.Pref("Menu8_2_2_Unlock"), -1);
}

// Starts from the flags that earlier play would have left. They are set directly, so level 1 has a
// cleared flag but no star count, and the last check shows that playing level 3 does not touch it.
TEST(Menu8_3Scene, FiveRightAnswersOnLevelThreeClearTheLastLevel) {
    ContentsScene scene(SceneOf(3), 83);
    OpenAllLevels(scene, 3);
    scene.SetPref("Menu8_3_Unlock", 1);
    scene.Enter();
    scene.StartLevel(3);
    AnswerFiveRight(scene, 3, 3);
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.DialogMessage(), "すべてクリアーしました。");
    EXPECT_EQ(scene.Pref("Menu8_3_3_Unlock_Count"), 5);
    EXPECT_EQ(scene.Pref("Menu8_3_3_Unlock"), 1);
    EXPECT_EQ(scene.Pref("Menu8_3_1_Unlock_Count"), -1);
}

} // namespace
