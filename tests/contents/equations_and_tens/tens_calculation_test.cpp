// Adding and subtracting tens, 16_1 and 16_2: the question rules of the six levels, the
// digit-by-digit entry (two-digit in levels 1 and 2, three-digit with reject in level 3),
// the read-aloud boxes, the ten-bundle hint and the scene data of both scenes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "contents/common/mode_button.h"
#include "contents/equations_and_tens/equations_and_tens_fixture.h"
#include "support/scene_validation.h"

namespace {

using contentstest::Hidden;
using contentstest::Shown;
using equationstest::TensScene;
using Sounds = std::vector<std::string>;

// --- the question rules ---------------------------------------------------------------------

struct TensRuleCase {
    // Forms part of the test's name, so it has to be unique among the six rows.
    const char* name;
    int content;
    int level;
    // Both operands are counted in tens and the bounds are inclusive: a 4 here stands for 40 on
    // the screen.
    int leftLo, leftHi;
    // The range of the second number depends on the first, so its bounds are functions of it. The
    // lambdas in the table capture nothing and so convert to plain function pointers.
    int (*rightLo)(int);
    int (*rightHi)(int);
    // The smallest and largest result are given in ones, unlike the operands.
    int answerLo, answerHi;
};

// Content 1 adds and content 2 subtracts. In Add3 a first number of 9 allows 1 to 3, giving 100 to
// 120. In Sub3 a first number of 12 allows 3 to 9, giving 90 down to 30, and the lowest result,
// 10, comes from 10 and 9.
std::vector<TensRuleCase> TensRules() {
    return {
        {"Add1", 1, 1, 1, 4, [](int) { return 1; }, [](int l) { return 5 - l; }, 20, 50},
        {"Add2", 1, 2, 3, 8, [](int) { return 1; }, [](int l) { return 9 - l; }, 40, 90},
        {"Add3", 1, 3, 6, 9, [](int l) { return 10 - l; }, [](int l) { return 12 - l; }, 100, 120},
        {"Sub1", 2, 1, 3, 5, [](int) { return 1; }, [](int l) { return l - 1; }, 10, 40},
        {"Sub2", 2, 2, 6, 9, [](int) { return 1; }, [](int l) { return l - 1; }, 10, 80},
        {"Sub3", 2, 3, 10, 12, [](int) { return 3; }, [](int) { return 9; }, 10, 90},
    };
}

class Menu16QuestionRules : public ::testing::TestWithParam<TensRuleCase> {};

TEST_P(Menu16QuestionRules, EveryQuestionFitsTheLevelAndTheFirstNumberNeverRepeats) {
    const TensRuleCase c = GetParam();
    TensScene scene(c.content, 160 + c.level);
    scene.Enter();
    // The level is not started, so no question has been asked yet and the test draws each one
    // itself.
    auto& mode = scene.TensMode(c.level);
    // The first draw is compared with this value too. As 0 is in none of the ranges, it rules out
    // no first number for the opening question.
    EXPECT_EQ(mode.m_nLeftNumber, 0) << "outside every range before the first question";
    std::set<std::pair<int, int>> allowed, asked;
    std::set<int> answers;
    // Spells out all pairs of the level. For Add1 the first numbers 1 to 4 allow 4, 3, 2 and 1
    // second numbers, ten pairs in all.
    for (int l = c.leftLo; l <= c.leftHi; ++l)
        for (int r = c.rightLo(l); r <= c.rightHi(l); ++r) allowed.insert({l, r});
    int previous = mode.m_nLeftNumber;
    // The largest level, Sub2, has 5 + 6 + 7 + 8 = 26 pairs, so 3000 draws make it practically
    // certain that each one turns up.
    for (int i = 0; i < 3000; ++i) {
        mode.CrateQuestion();
        const std::pair<int, int> q{mode.m_nLeftNumber, mode.m_nRightNumber};
        ASSERT_TRUE(allowed.count(q)) << q.first << ", " << q.second << " on question " << i;
        // Just the first number is barred from repeating. The second one may stay the same.
        ASSERT_NE(q.first, previous) << "the same first number twice in a row";
        ASSERT_EQ(mode.m_nAnswerNumber, c.content == 1 ? 10 * (q.first + q.second) : 10 * (q.first - q.second));
        previous = q.first;
        asked.insert(q);
        answers.insert(mode.m_nAnswerNumber);
    }
    // Pairs outside the rules have already failed above, so a difference here means that an
    // allowed pair never came up.
    EXPECT_EQ(asked, allowed);
    // The set is sorted, so its two ends are the smallest and the largest result seen.
    EXPECT_EQ(*answers.begin(), c.answerLo);
    EXPECT_EQ(*answers.rbegin(), c.answerHi);
}

INSTANTIATE_TEST_SUITE_P(Menu16, Menu16QuestionRules, ::testing::ValuesIn(TensRules()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Menu16Questions, TheScreenShowsTheTensAndTheFirstNumberSurvivesAReturnToTheMenu) {
    TensScene scene(2, 5);
    scene.Enter();
    scene.StartLevel(1);
    auto& mode = scene.TensMode();
    for (int round = 0; round < 6; ++round) {
        EXPECT_EQ(scene.BoxShows(0), std::to_string(10 * mode.m_nLeftNumber));
        EXPECT_EQ(scene.BoxShows(1), std::to_string(10 * mode.m_nRightNumber));
        EXPECT_EQ(scene.Answer(), "");
        // Copied now, because starting the level again overwrites the number in the mode.
        const int left = mode.m_nLeftNumber;
        scene.ReturnToMenu();
        // The number has to outlive the return to the menu. Without it the next start could not
        // avoid asking the same first number again.
        EXPECT_EQ(mode.m_nLeftNumber, left) << "the clean-up keeps it";
        scene.StartLevel(1);
        EXPECT_NE(mode.m_nLeftNumber, left);
    }
}

// --- typing ---------------------------------------------------------------------------------

struct TypingCase {
    const char* name;
    int content;
    int level;
    std::vector<int> keys;
    std::string shown;
    // Clicks are left out of this list, as the test filters them before comparing.
    Sounds spoken; // the words spoken (and the wrong sound), in order
};

class Menu16Typing : public ::testing::TestWithParam<TypingCase> {};

TEST_P(Menu16Typing, KeysChangeTheAnswerAsTheLevelsEntrySays) {
    const TypingCase c = GetParam();
    TensScene scene(c.content, 3);
    // Done before the scene is entered, so that levels 2 and 3 can be started without earning them
    // first.
    scene.OpenAllLevels();
    scene.Enter();
    scene.StartLevel(c.level);
    scene.MarkSounds();
    for (int key : c.keys) {
        scene.PressKey(key);
        // Without this pause the next key could come before the second word of a number such as
        // 47, spoken as 40 and then 7.
        scene.app().Wait(1.0f); // the unit word of a two-part number follows after a pause
    }
    EXPECT_EQ(scene.Answer(), c.shown);
    Sounds spoken;
    for (const auto& clip : scene.SoundsSinceMark())
        if (clip != "Raw/click2") spoken.push_back(clip);
    // Compares the order as well as the words, so a unit spoken before its ten fails.
    EXPECT_EQ(spoken, c.spoken);
    EXPECT_EQ(scene.TensMode().m_nFalseCount, 0) << "a rejected key is no wrong answer";
}

// In levels 1 and 2 a third key starts afresh, so 4, 7, 2 leaves 2. Level 3 takes a third digit
// after 11 or 12, and a fourth key starts afresh. After 25 a third key is refused: the answer is
// emptied, the wrong sound plays and the key's number is not spoken.
INSTANTIATE_TEST_SUITE_P(
    Menu16, Menu16Typing,
    ::testing::Values(
        TypingCase{"TwoDigits", 1, 1, {4, 7}, "47", {"Raw/4", "Raw/40", "Raw/7"}},
        TypingCase{"ThirdKeyStartsANewNumber", 2, 2, {4, 7, 2}, "2", {"Raw/4", "Raw/40", "Raw/7", "Raw/2"}},
        TypingCase{"LoneZeroIsReplaced", 1, 2, {0, 5}, "5", {"Raw/0", "Raw/5"}},
        // 1, 11, 110
        TypingCase{"HundredAndTen", 1, 3, {1, 1, 0}, "110", {"Raw/1", "Raw/10_1", "Raw/1", "Raw/100", "Raw/10"}},
        // 1, 12, 120, then 6 alone
        TypingCase{"FourthKeyAloneAfterThree", 1, 3, {1, 2, 0, 6}, "6",
                   {"Raw/1", "Raw/10_1", "Raw/2", "Raw/100", "Raw/20", "Raw/6"}},
        TypingCase{"NinetyWithTwoKeys", 2, 3, {9, 0}, "90", {"Raw/9", "Raw/90"}},
        // 2, 25, then the wrong sound and nothing spoken
        TypingCase{"PastNineteenIsRejected", 2, 3, {2, 5, 3}, "", {"Raw/2", "Raw/20_1", "Raw/5", "Raw/wrong1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain test may share the suite name with the parameterised one, because that one runs under
// the prefix Menu16/.
TEST(Menu16Typing, NinetyTypedWithTwoKeysAnswersOneHundredTwentyMinusThirty) {
    TensScene scene(2, 4);
    scene.OpenAllLevels();
    scene.Enter();
    scene.StartLevel(3);
    // The arguments are in tens, so this waits for 120 - 30. It must succeed, or the 90 typed
    // below would answer another question.
    ASSERT_TRUE(scene.AskUntil(12, 3));
    EXPECT_EQ(scene.BoxShows(0), "120");
    EXPECT_EQ(scene.BoxShows(1), "30");
    scene.Type(90);
    scene.MarkSounds();
    scene.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/ok"), 1);
    scene.app().Wait(1.4f);
    EXPECT_EQ(scene.Pref(scene.StarKey(3)), 1);
}

// --- read-aloud boxes and the hint ------------------------------------------------------------

TEST(Menu16Boxes, EachBoxSpeaksTheNumberItShows) {
    TensScene scene(1, 6);
    scene.OpenAllLevels();
    scene.Enter();
    scene.StartLevel(2);
    // Both numbers are spoken as a single word, 70 and 20, so the exact sound lists below need no
    // wait for a second word.
    ASSERT_TRUE(scene.AskUntil(7, 2));
    scene.MarkSounds();
    scene.Press(scene.TensBox(0));
    EXPECT_EQ(scene.SoundsSinceMark(), (Sounds{"Raw/click2", "Raw/70"}));
    scene.MarkSounds();
    scene.Press(scene.TensBox(1));
    EXPECT_EQ(scene.SoundsSinceMark(), (Sounds{"Raw/click2", "Raw/20"}));
    scene.MarkSounds();
    scene.Press(scene.TensBox(2));
    EXPECT_EQ(scene.SoundsSinceMark(), (Sounds{"Raw/click2"})) << "an empty answer says nothing";
    EXPECT_EQ(scene.Answer(), "") << "a box tap is no key";
}

// The operands are in tens, so the number of bundles is simply their sum or difference: 9 and 3
// give 12 when adding, 3 and 2 give 1 when subtracting.
struct HintCase {
    int content;
    int level;
    int left, right;
    int bundles;
    // A result such as 120 is spoken in two words, and just the first, the hundred, is checked.
    const char* firstWord; // how the spoken result begins
};

class Menu16Hint : public ::testing::TestWithParam<HintCase> {};

TEST_P(Menu16Hint, TheThirdWrongCheckWritesAndSpeaksTheResultWithOneBundlePerTen) {
    const HintCase c = GetParam();
    TensScene scene(c.content, 8);
    scene.OpenAllLevels();
    scene.Enter();
    scene.StartLevel(c.level);
    ASSERT_TRUE(scene.AskUntil(c.left, c.right));
    EXPECT_TRUE(Hidden(scene.Picture()));
    EXPECT_EQ(scene.ShownBundles(), 0);
    // The picture always holds twelve bundles, enough for the largest result, 120. The hint
    // decides how many of them are shown.
    ASSERT_EQ(scene.Picture().childCount(), 12);
    const int answer = scene.TensMode().m_nAnswerNumber;
    for (int i = 0; i < 3; ++i) {
        // A single digit can never equal a result in whole tens, so the entry is complete but
        // wrong.
        scene.PressKey(answer == 90 ? 8 : 9);
        // Marked anew in each round, so that after the loop the sounds are those of the third
        // check alone.
        scene.MarkSounds();
        scene.PressCheck();
        if (i < 2) {
            // The third check is left out, as it writes the result into the answer box.
            EXPECT_EQ(scene.Answer(), "") << "a wrong answer is emptied below the hint";
        }
    }
    ASSERT_TRUE(scene.TensMode().m_bShowHint);
    EXPECT_EQ(scene.Answer(), std::to_string(answer));
    EXPECT_EQ(scene.CountSince(c.firstWord), 1) << "the result is spoken";
    EXPECT_EQ(scene.ShownBundles(), c.bundles);
    scene.app().Wait(0.2f);
    EXPECT_TRUE(Shown(scene.Picture()));
    EXPECT_TRUE(Hidden(scene.Keypad()));
    EXPECT_TRUE(Shown(scene.TensNextButton()));

    // In the hint state keys do nothing, the answer box speaks the written answer.
    scene.MarkSounds();
    // The keypad is away, so the key's action is run directly. No click belongs to that, and the
    // sound list must stay empty.
    scene.Key("1").GetComponent<sansu::CModeButtonBase>()->ClickAnimationComplete();
    EXPECT_EQ(scene.Answer(), std::to_string(answer));
    EXPECT_TRUE(scene.SoundsSinceMark().empty());
    scene.Press(scene.TensBox(2));
    EXPECT_EQ(scene.CountSince(c.firstWord), 1) << "the answer box speaks the answer it shows";

    // The next button: a new question with the picture hidden again.
    scene.Press(scene.TensNextButton());
    EXPECT_FALSE(scene.TensMode().m_bShowHint);
    EXPECT_TRUE(Hidden(scene.Picture()));
    EXPECT_EQ(scene.ShownBundles(), 0);
    EXPECT_EQ(scene.Answer(), "");
    // The hint gave the answer away, so moving on with the next button saves no star.
    EXPECT_EQ(scene.Pref(scene.StarKey(c.level)), -1);
}

INSTANTIATE_TEST_SUITE_P(Menu16, Menu16Hint,
                         ::testing::Values(HintCase{1, 3, 9, 3, 12, "Raw/100"}, HintCase{1, 3, 6, 4, 10, "Raw/100"},
                                           HintCase{2, 1, 3, 2, 1, "Raw/10"}, HintCase{2, 3, 12, 3, 9, "Raw/90"}),
                         [](const auto& info) {
                             // The result is part of the name because two cases share content 1
                             // and level 3. They become Menu16_1Level3Answer120 and
                             // Menu16_1Level3Answer100.
                             return "Menu16_" + std::to_string(info.param.content) + "Level" +
                                    std::to_string(info.param.level) + "Answer" +
                                    std::to_string(10 * (info.param.content == 1 ? info.param.left + info.param.right
                                                                                 : info.param.left - info.param.right));
                         });

// The counterpart of the hint cases above: the same number of checks, but with nothing typed.
TEST(Menu16Hint, AnEmptyCheckOnlySoundsWrongAndTheHintNeedsThreeRealTries) {
    TensScene scene(1, 9);
    scene.Enter();
    scene.StartLevel(1);
    scene.MarkSounds();
    for (int i = 0; i < 3; ++i) scene.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 3);
    EXPECT_EQ(scene.TensMode().m_nFalseCount, 0);
    EXPECT_FALSE(scene.TensMode().m_bShowHint);
}

// --- the scene data ---------------------------------------------------------------------------

class Menu16SceneData : public ::testing::TestWithParam<int> {};

// Many parts are looked up by their position in the panel, so moving a child in the scene data
// breaks this test even when its name is kept.
TEST_P(Menu16SceneData, EveryPanelHasItsBoxesPictureKeysAndButtons) {
    const int content = GetParam();
    testsupport::ExpectSceneValid("Menu16_" + std::to_string(content) + "ContentsScene");
    TensScene scene(content);
    scene.Enter();
    for (int level = 1; level <= 3; ++level) {
        // Adds the level to each failure message, since the same checks run for all three panels.
        SCOPED_TRACE("level " + std::to_string(level));
        eng::GameObject& panel = scene.Panel(level);
        const std::string mode = "CMenu16_" + std::to_string(content) + "ContentsScene" +
                                 std::string(contentstest::ModeObjectOfLevel(level));
        EXPECT_EQ(panel.GetComponent<sansu::CAnswerMode>()->TypeName(), mode);
        // The fatal checks return from this lambda alone, so after a missing button the test goes
        // on with the remaining ones. They also require that the lambda returns nothing.
        auto buttonClass = [&](eng::GameObject* object) {
            ASSERT_NE(object, nullptr);
            auto* button = object->GetComponent<sansu::CModeButtonBase>();
            ASSERT_NE(button, nullptr) << object->name();
            // Each button must be of the class that belongs to its own level's mode. A button
            // copied from another panel would fail here.
            EXPECT_EQ(button->TypeName(), mode + "Button") << object->name();
        };
        eng::GameObject* row = panel.ResolvePath("#1/#0");
        ASSERT_NE(row, nullptr);
        const char* names[] = {"LeftText", "RightText", "AnswerText (1)"};
        for (int box = 0; box < 3; ++box) {
            EXPECT_EQ(row->Child(box)->name(), names[box]);
            buttonClass(row->Child(box));
        }
        eng::GameObject* sign = row->FindChild("Sign");
        ASSERT_NE(sign, nullptr);
        // The minus is the mathematical sign, neither the ASCII hyphen nor the full-width
        // character of the equation slots in 14_1.
        EXPECT_EQ(sign->GetComponent<eng::Text>()->text(), content == 1 ? "+" : "−");
        EXPECT_EQ(panel.ResolvePath("#1/#1")->childCount(), 12);
        for (int key = 0; key <= 9; ++key) buttonClass(panel.Child(2)->FindChild(std::to_string(key)));
        // The name in the scene data has to agree with the one the mode class gives for its next
        // button.
        EXPECT_EQ(panel.Child(3)->name(), panel.GetComponent<sansu::CAnswerMode>()->NextButtonName());
        buttonClass(panel.Child(3));
        buttonClass(panel.FindInSubtree("KakuninnButton"));
    }
}

INSTANTIATE_TEST_SUITE_P(Menu16, Menu16SceneData, ::testing::Values(1, 2),
                         [](const auto& info) { return "Menu16_" + std::to_string(info.param); });

} // namespace
