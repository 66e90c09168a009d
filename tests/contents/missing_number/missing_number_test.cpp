// The missing-number scenes, "Menu5_2ContentsScene" (a + ? = S, ? + b = S) and
// "Menu7_2ContentsScene" (M - ? = d, ? - s = d): the question rules per level, the blank
// that changes sides, the entry into the blank, the counter rows, and a level played to
// its end by reading the questions off the screen.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "contents/addsub10/missing_number_mode.h"
#include "contents/common/mode_button.h"
#include "contents/contents_fixture.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "shell/progress_keys.h"
#include "support/scene_validation.h"

namespace {

using contentstest::ContentsScene;
using contentstest::Hidden;
using contentstest::Shown;

// These indices serve for BoxText, Number, Box and ShownCounters and as child numbers below the
// panel's Child(3). The loops from 0 to 2 also match them against arrays in the order left, right,
// answer, so the three values have to keep this order.
constexpr int kLeftBox = 0;
constexpr int kRightBox = 1;
constexpr int kAnswerBox = 2;
constexpr eng::Color kRed{1, 0, 0, 1};
constexpr eng::Color kBlack{0, 0, 0, 1};

std::string SceneOf(int topic) { return "Menu" + std::to_string(topic) + "_2ContentsScene"; }
bool IsSubtraction(int topic) { return topic == 7; }

// Marks levels 1 and 2 as cleared, which is enough for the tests here to start level 2 or 3. Level
// 3 stays untouched, so that a test can watch its own key being set. The tests call this before
// Enter.
void OpenAllLevels(ContentsScene& scene, int topic) {
    for (int level = 1; level <= 2; ++level) scene.SetPref(sansu::LevelClearedKey(topic, 2, level), 1);
}

// The cast is to a reference, so a panel with another mode class throws std::bad_cast and ends the
// test there instead of handing on a null pointer. The question-rule test passes a level because
// it has started none; the others call this after StartLevel and leave the level out.
sansu::CMissingNumberMode& MissingMode(ContentsScene& scene, int level = 0) {
    return dynamic_cast<sansu::CMissingNumberMode&>(scene.Mode(level));
}

// The box left blank on the screen: the operand box without a number.
int BlankBox(ContentsScene& scene) { return scene.BoxText(kLeftBox).text().empty() ? kLeftBox : kRightBox; }

// The missing number worked out from what the screen shows.
int ScreenMissing(ContentsScene& scene, int topic) {
    // Call this before a digit is entered. BlankBox goes by the empty text, so a digit in a blank
    // left box would make it answer with the right box.
    const int blank = BlankBox(scene);
    const int given = scene.Number(blank == kLeftBox ? kRightBox : kLeftBox);
    const int result = scene.Number(kAnswerBox);
    // In a sum both blanks are worked out alike: 2 + ? = 5 and ? + 2 = 5 both give 5 - 2 = 3.
    if (!IsSubtraction(topic)) return result - given;
    // Which side is blank matters here: ? - 2 = 3 gives 3 + 2 = 5, while 5 - ? = 3 gives 5 - 3 =
    // 2.
    return blank == kLeftBox ? result + given : given - result; // ? - s = d, or M - ? = d
}

// A box without an Image or without a sprite gives an empty string, so a comparison fails with a
// readable message instead of following a null pointer.
std::string SpriteOf(eng::GameObject& box) {
    auto* image = box.GetComponent<eng::Image>();
    return image && image->sprite() ? image->sprite()->resourcePath : "";
}

// --- question rules ------------------------------------------------------------------------

struct LevelCase {
    int topic;
    int level;
    // The range of the whole, which is the sum in 5_2 and the number taken from in 7_2. Both ends
    // are included, and the test expects each value between them to turn up.
    int wholeLo, wholeHi;
    // The lower end of the part, which is the left operand in 5_2 and the number taken away in
    // 7_2. Its upper end is not listed because it depends on the question: whole - 1.
    int partLo;
    bool countersFromStart;
    int smallestBlank; // over all questions of the level
};

std::string CaseName(const ::testing::TestParamInfo<LevelCase>& info) {
    return "Menu" + std::to_string(info.param.topic) + "_2" + contentstest::ModeObjectOfLevel(info.param.level);
}

class MissingNumberLevel : public ::testing::TestWithParam<LevelCase> {};

// Draws 1000 questions straight from the mode, with no level started and no key pressed. Each
// question is checked against the rule, and the values collected on the way show afterwards that
// the ranges are used up to their ends.
TEST_P(MissingNumberLevel, QuestionsFollowTheLevelsRuleAndTheBlankAlternates) {
    const LevelCase c = GetParam();
    ContentsScene scene(SceneOf(c.topic), 7);
    scene.Enter();
    auto& mode = MissingMode(scene, c.level);
    ASSERT_TRUE(mode.m_bLeft) << "the side starts on the left, so the first blank is the right box";
    // The start values let the first question pass through the same checks as the later ones. No
    // whole is 0, so the first cannot count as a repeat, and true is the side asserted just above,
    // so the first question must already have changed it.
    int previousWhole = 0;
    bool previousLeft = true;
    std::set<int> wholes, parts, missing;
    for (int i = 0; i < 1000; ++i) {
        mode.CrateQuestion();
        const int a = mode.m_nLeftNumber, b = mode.m_nRightNumber, result = mode.m_nAnswerNumber;
        // Reducing both kinds of question to a whole and a part lets one set of range checks serve
        // both topics. For 5 - 2 = 3 the whole is 5 and the part 2; for 2 + 3 = 5 they are again 5
        // and 2.
        const int whole = IsSubtraction(c.topic) ? a : result;
        const int part = IsSubtraction(c.topic) ? b : a;
        ASSERT_NE(mode.m_bLeft, previousLeft) << "question " << i;
        ASSERT_NE(whole, previousWhole) << "question " << i;
        ASSERT_GE(whole, c.wholeLo);
        ASSERT_LE(whole, c.wholeHi);
        // With a whole of 1 and a lower end of 1 the range 1 to whole - 1 is empty, and the part
        // stays 1, giving 1 + 0 = 1 or 1 - 1 = 0. With a lower end of 0 this branch is not taken,
        // since 0 to 0 still holds one value.
        if (whole - 1 < c.partLo) {
            ASSERT_EQ(part, c.partLo) << "a whole of 1 keeps the part's lower end";
        } else {
            ASSERT_GE(part, c.partLo);
            ASSERT_LE(part, whole - 1);
        }
        if (IsSubtraction(c.topic))
            ASSERT_EQ(result, a - b);
        else
            ASSERT_EQ(a + b, result);
        ASSERT_EQ(mode.MissingNumber(), mode.m_bLeft ? a : b);
        wholes.insert(whole);
        parts.insert(part);
        missing.insert(mode.MissingNumber());
        previousWhole = whole;
        previousLeft = mode.m_bLeft;
    }
    // Nothing outside the range got past the checks in the loop, so the number of different wholes
    // proves that each one was drawn: five for 1 to 5 and five for 5 to 9.
    EXPECT_EQ(static_cast<int>(wholes.size()), c.wholeHi - c.wholeLo + 1);
    EXPECT_EQ(*parts.begin(), c.partLo);
    // The largest part needs the largest whole: 4 with a whole of 5, or 8 with a whole of 9.
    EXPECT_EQ(*parts.rbegin(), c.wholeHi - 1);
    EXPECT_EQ(*missing.begin(), c.smallestBlank);
}

// Looks at the counter rows twice, at the start of the level and after the hint. After the hint
// the rows show the numbers of all three boxes on every level, the blank one included.
TEST_P(MissingNumberLevel, CounterRowsShowFromTheStartOrWithTheHint) {
    const LevelCase c = GetParam();
    ContentsScene scene(SceneOf(c.topic), 3);
    OpenAllLevels(scene, c.topic);
    scene.Enter();
    scene.StartLevel(c.level);
    auto& mode = MissingMode(scene);
    const int expected[3] = {mode.m_nLeftNumber, mode.m_nRightNumber, mode.m_nAnswerNumber};
    for (int box = 0; box < 3; ++box)
        EXPECT_EQ(scene.ShownCounters(box), c.countersFromStart ? expected[box] : 0) << "box " << box;

    // The wrong digit has to be a single key other than the answer, so 9 is used unless 9 is
    // itself the answer.
    const int wrong = ScreenMissing(scene, c.topic) == 9 ? 8 : 9;
    // The key is pressed anew in each round because a wrong check empties the blank, and a check
    // of an empty blank does not count towards the hint.
    for (int i = 0; i < 3; ++i) {
        scene.PressKey(wrong);
        scene.PressCheck();
    }
    ASSERT_TRUE(mode.m_bShowHint);
    // The hint belongs to the same question, so m_bLeft still names the side that was blank.
    // BlankBox is no help at this point, because the answer now fills that box.
    const int blank = mode.m_bLeft ? kLeftBox : kRightBox;
    EXPECT_EQ(scene.BoxText(blank).text(), std::to_string(mode.MissingNumber()));
    EXPECT_EQ(scene.BoxText(blank).color(), kRed) << "the shown answer stays red";
    for (int box = 0; box < 3; ++box) EXPECT_EQ(scene.ShownCounters(box), expected[box]) << "box " << box;
}

// The smallest blank follows from the ranges. On levels 1 and 2 the whole 1 gives 1 + 0 = 1, so a
// blank right box can be 0. On level 3 the part is at most whole - 1, so both operands are at
// least 1.
INSTANTIATE_TEST_SUITE_P(Menu5_2, MissingNumberLevel,
                         ::testing::Values(LevelCase{5, 1, 1, 5, 1, true, 0}, LevelCase{5, 2, 1, 5, 1, false, 0},
                                           LevelCase{5, 3, 5, 9, 1, false, 1}),
                         CaseName);
// On levels 1 and 3 the number taken away can be 0, and so can the blank. On level 2 it starts at
// 1, and the smallest case is 1 - 1 = 0, where either blank is 1.
INSTANTIATE_TEST_SUITE_P(Menu7_2, MissingNumberLevel,
                         ::testing::Values(LevelCase{7, 1, 1, 5, 0, true, 0}, LevelCase{7, 2, 1, 5, 1, false, 1},
                                           LevelCase{7, 3, 5, 9, 0, false, 0}),
                         CaseName);

// --- the blank on the screen ---------------------------------------------------------------

TEST(MissingNumberScreen, TheFirstBlankIsTheRightBoxThenTheLeftAndTheAlternationRunsOn) {
    ContentsScene scene("Menu5_2ContentsScene", 21);
    scene.Enter();
    scene.StartLevel(1);
    auto& mode = MissingMode(scene);
    EXPECT_FALSE(mode.m_bLeft);
    EXPECT_EQ(scene.BoxText(kRightBox).text(), "");
    EXPECT_EQ(scene.BoxText(kRightBox).color(), kRed);
    EXPECT_EQ(scene.BoxText(kLeftBox).text(), std::to_string(mode.m_nLeftNumber));
    EXPECT_EQ(scene.BoxText(kLeftBox).color(), kBlack);
    EXPECT_EQ(scene.BoxText(kAnswerBox).text(), std::to_string(mode.m_nAnswerNumber)) << "the result is given";
    EXPECT_EQ(SpriteOf(scene.Box(kRightBox)), "UI/box_selected") << "the blank is marked";
    EXPECT_EQ(SpriteOf(scene.Box(kLeftBox)), "UI/box");

    // A right answer: the next blank is the left box.
    scene.PressKey(ScreenMissing(scene, 5));
    scene.PressCheck();
    // The next question comes on its own after a right answer, so the checks of the new blank have
    // to wait for it.
    scene.app().Wait(1.4f);
    EXPECT_TRUE(mode.m_bLeft);
    EXPECT_EQ(scene.BoxText(kLeftBox).text(), "");
    EXPECT_EQ(scene.BoxText(kLeftBox).color(), kRed);
    EXPECT_EQ(scene.BoxText(kRightBox).text(), std::to_string(mode.m_nRightNumber));
    EXPECT_EQ(scene.BoxText(kRightBox).color(), kBlack);
    EXPECT_EQ(SpriteOf(scene.Box(kLeftBox)), "UI/box_selected");
    EXPECT_EQ(SpriteOf(scene.Box(kRightBox)), "UI/box");

    // Through the hint and the next button, and through a restart of the level.
    for (int i = 0; i < 3; ++i) {
        // The wrong digit is worked out afresh each time, which works because the blank is empty
        // again after each wrong check.
        scene.PressKey(ScreenMissing(scene, 5) == 9 ? 8 : 9);
        scene.PressCheck();
    }
    scene.app().Wait(0.2f);
    scene.Press(scene.NextButton());
    EXPECT_FALSE(mode.m_bLeft);
    scene.ReturnToMenu();
    scene.StartLevel(1);
    EXPECT_TRUE(mode.m_bLeft) << "a restarted level continues the alternation";
    EXPECT_EQ(BlankBox(scene), kLeftBox);
}

// No question has gone before, so the right box is the blank and the left box holds the given
// number. Both given texts are kept at the start to show that the keys leave them alone.
TEST(MissingNumberScreen, KeysWriteRedIntoTheBlankAndAnEmptyCheckIsNotCounted) {
    ContentsScene scene("Menu7_2ContentsScene", 22);
    scene.Enter();
    scene.StartLevel(1);
    auto& mode = MissingMode(scene);
    const std::string result = scene.BoxText(kAnswerBox).text();
    const std::string given = scene.BoxText(kLeftBox).text();
    scene.MarkSounds();
    scene.PressKey(3);
    scene.PressKey(6);
    EXPECT_EQ(scene.BoxText(kRightBox).text(), "6") << "a second key replaces the first";
    EXPECT_EQ(scene.BoxText(kRightBox).color(), kRed);
    EXPECT_EQ(scene.BoxText(kLeftBox).text(), given);
    EXPECT_EQ(scene.BoxText(kAnswerBox).text(), result);
    EXPECT_EQ(scene.CountSince("Raw/3"), 1);
    EXPECT_EQ(scene.CountSince("Raw/6"), 1);

    // Wrong entries are emptied below the hint; an empty blank is not counted.
    const int wrong = ScreenMissing(scene, 7) == 9 ? 8 : 9;
    scene.PressKey(wrong);
    scene.PressCheck();
    EXPECT_EQ(scene.BoxText(kRightBox).text(), "");
    EXPECT_EQ(mode.m_nFalseCount, 1);
    // Marked again so that the sound of the counted wrong answer stays out of the next count.
    scene.MarkSounds();
    // Three empty checks on top of one wrong answer would pass the three that bring the hint if
    // they counted. Each still plays the wrong sound, but the count stays at 1 and the hint stays
    // away.
    for (int i = 0; i < 3; ++i) scene.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 3);
    EXPECT_EQ(mode.m_nFalseCount, 1);
    EXPECT_FALSE(mode.m_bShowHint);
    EXPECT_TRUE(Hidden(scene.NextButton()));
}

// Poses questions until one fits, without touching the screen; then shows it fresh.
template <class Fits>
void AskUntil(sansu::CMissingNumberMode& mode, Fits fits) {
    // The present question is tested before a new one is drawn, so a question that already fits is
    // kept.
    for (int i = 0; i < 500 && !fits(mode); ++i) mode.SetQuestion();
    // A failed ASSERT returns from this helper alone, which is also why the helper has to return
    // void.
    ASSERT_TRUE(fits(mode)) << "no such question in 500 draws";
}

// Level 3 of 7_2 allows 0 as the number taken away, so the 0 key must count as an entry and not as
// an empty blank. The star count of 1 shows that the answer was accepted.
TEST(MissingNumberScreen, TakingAwayNothingWithTheRightBoxBlankIsAnsweredWithZero) {
    ContentsScene scene("Menu7_2ContentsScene", 23);
    OpenAllLevels(scene, 7);
    scene.Enter();
    scene.StartLevel(3);
    auto& mode = MissingMode(scene);
    AskUntil(mode, [](auto& m) { return !m.m_bLeft && m.m_nRightNumber == 0; });
    EXPECT_EQ(scene.BoxText(kAnswerBox).text(), scene.BoxText(kLeftBox).text()) << "M - 0 = M";
    scene.PressKey(0);
    scene.PressCheck();
    EXPECT_EQ(scene.Pref(sansu::StarCountKey(7, 2, 3)), 1);
}

TEST(MissingNumberScreen, OneTakeOneIsTheOnlyDifferenceZeroAndOnePlusZeroTheOnlySumOne) {
    {
        ContentsScene scene("Menu7_2ContentsScene", 24);
        OpenAllLevels(scene, 7);
        scene.Enter();
        scene.StartLevel(2);
        auto& mode = MissingMode(scene);
        // The side is left open because both blanks have the same answer: 1 - ? = 0 and ? - 1 = 0
        // are each solved by 1.
        AskUntil(mode, [](auto& m) { return m.m_nLeftNumber == 1; });
        EXPECT_EQ(scene.BoxText(kAnswerBox).text(), "0");
        EXPECT_EQ(mode.m_nRightNumber, 1);
        scene.PressKey(1);
        scene.PressCheck();
        EXPECT_EQ(scene.Pref(sansu::StarCountKey(7, 2, 2)), 1);
    }
    {
        ContentsScene scene("Menu5_2ContentsScene", 25);
        OpenAllLevels(scene, 5);
        scene.Enter();
        scene.StartLevel(2);
        auto& mode = MissingMode(scene);
        // The side matters in the sum: with the right box blank the answer is 0, with the left box
        // blank it would be 1.
        AskUntil(mode, [](auto& m) { return m.m_nAnswerNumber == 1 && !m.m_bLeft; });
        EXPECT_EQ(scene.BoxText(kLeftBox).text(), "1");
        scene.PressKey(0); // 1 + 0 = 1
        scene.PressCheck();
        EXPECT_EQ(scene.Pref(sansu::StarCountKey(5, 2, 2)), 1);
    }
}

// --- scene data ----------------------------------------------------------------------------

class MissingNumberSceneData : public ::testing::TestWithParam<int> {};

TEST_P(MissingNumberSceneData, PanelsCarryTheirModesKeysAndPlainBoxes) {
    const int topic = GetParam();
    testsupport::ExpectSceneValid(SceneOf(topic));
    ContentsScene scene(SceneOf(topic));
    // The scene is loaded without Enter, since only the objects and components of its file are
    // looked at and no level is played.
    ASSERT_TRUE(scene.app().LoadScene(SceneOf(topic)));
    const std::string prefix = "CMenu" + std::to_string(topic) + "_2ContentsScene";
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        eng::GameObject& panel = scene.Panel(level);
        ASSERT_NE(panel.GetComponent<sansu::CMissingNumberMode>(), nullptr);
        // Both topics and all levels share one mode class, so the type name is what ties a panel
        // to its own scene and level.
        EXPECT_EQ(panel.GetComponent<sansu::CAnswerMode>()->TypeName(),
                  prefix + contentstest::ModeObjectOfLevel(level));
        for (int key = 0; key <= 9; ++key) {
            eng::GameObject* object = panel.Child(2)->FindChild(std::to_string(key));
            ASSERT_NE(object, nullptr) << "key " << key << " (the blanks asked run from 0 to 9)";
            EXPECT_NE(object->GetComponent<sansu::CModeButtonBase>(), nullptr);
        }
        EXPECT_EQ(panel.Child(4)->name(), panel.GetComponent<sansu::CAnswerMode>()->NextButtonName());
        EXPECT_EQ(SpriteOf(*panel.Child(3)->Child(kAnswerBox)), "UI/box") << "the given result is no entry box";
    }
    // The minus is the mathematical sign, not the ASCII hyphen, and the comparison is exact.
    const std::string sign = IsSubtraction(topic) ? "−" : "+";
    EXPECT_EQ(scene.Panel(1).FindInSubtree("Operator")->GetComponent<eng::Text>()->text(), sign);
}

INSTANTIATE_TEST_SUITE_P(Contents, MissingNumberSceneData, ::testing::Values(5, 7),
                         [](const auto& info) { return "Menu" + std::to_string(info.param) + "_2"; });

// --- played to the end -----------------------------------------------------------------------

void AnswerFiveRight(ContentsScene& scene, int topic, int level) {
    const std::string starKey = sansu::StarCountKey(topic, 2, level);
    for (int star = 1; star <= 5; ++star) {
        // An open dialog before the fifth star would mean that the level was cleared too early.
        ASSERT_FALSE(scene.DialogOpen()) << "before star " << star;
        // The answer is read from the screen before the key goes in, and the wait below lets the
        // next question appear before the next round reads it.
        scene.PressKey(ScreenMissing(scene, topic));
        scene.PressCheck();
        scene.app().Wait(1.4f);
        ASSERT_EQ(scene.Pref(starKey), star);
    }
}

TEST(Menu5_2Scene, FiveRightAnswersOnLevelOneClearItAndTheContent) {
    ContentsScene scene("Menu5_2ContentsScene", 31);
    scene.Enter();
    scene.StartLevel(1);
    AnswerFiveRight(scene, 5, 1);
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.DialogMessage(), "次の練習ができるようになりました。");
    EXPECT_EQ(scene.Pref("Menu5_2_1_Unlock_Count"), 5);
    EXPECT_EQ(scene.Pref("Menu5_2_1_Unlock"), 1);
    EXPECT_EQ(scene.Pref("Menu5_2_Unlock"), 1);
    // Level 2's key stays at -1 although the dialog announces the next practice: a level's key
    // changes when that level is itself cleared.
    EXPECT_EQ(scene.Pref("Menu5_2_2_Unlock"), -1);
}

// Clearing level 3 brings the message that everything is cleared in place of the one about the
// next practice. The earlier levels and the content are marked as cleared beforehand, as they
// would be by then.
TEST(Menu7_2Scene, FiveRightAnswersOnLevelThreeClearTheLastLevel) {
    ContentsScene scene("Menu7_2ContentsScene", 32);
    OpenAllLevels(scene, 7);
    scene.SetPref("Menu7_2_Unlock", 1);
    scene.Enter();
    scene.StartLevel(3);
    AnswerFiveRight(scene, 7, 3);
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.DialogMessage(), "すべてクリアーしました。");
    EXPECT_EQ(scene.Pref("Menu7_2_3_Unlock_Count"), 5);
    EXPECT_EQ(scene.Pref("Menu7_2_3_Unlock"), 1);
}

} // namespace
