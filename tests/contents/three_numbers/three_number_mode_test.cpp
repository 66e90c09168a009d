// Three-number calculations, levels 1 to 3 of 10_1, 10_2 and 10_3 on their real scenes: what
// a question shows, the signs of 10_3, the hint with its counter rows, the entry of each
// level, the read-aloud boxes, the no-repeat of L across a return to the level menu, and the
// scene data of every panel.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "contents/common/mode_button.h"
#include "engine/ui/image.h"
#include "contents/three_numbers/three_numbers_fixture.h"
#include "support/scene_validation.h"

namespace {

using contentstest::ContentsScene;
using contentstest::Hidden;
using contentstest::Shown;
using namespace threenumberstest;

// Precondition: the panel must carry the mode, as the pointer is dereferenced directly. Tests that
// have started a level leave the argument out; the life test names the level because none is
// running yet.
sansu::CThreeNumberMode& ModeOf(ContentsScene& scene, int level = 0) {
    return *scene.Panel(level).GetComponent<sansu::CThreeNumberMode>();
}

struct LevelCase {
    int content;
    int level;
};

// For example {2, 3} becomes "Menu10_2Level3". It serves both as the test name suffix and as the
// trace text in loops over several levels.
std::string CaseName(const LevelCase& c) {
    return "Menu10_" + std::to_string(c.content) + "Level" + std::to_string(c.level);
}

// Level 4 is absent because the word problems run on a different mode class with another panel
// layout.
const LevelCase kLevels[] = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}};

class ThreeNumberLevel : public ::testing::TestWithParam<LevelCase> {
protected:
    // Not a SetUp override, so each test has to call it before touching the mode. The levels are
    // opened before the scene is entered, and the level is started last.
    void Start() {
        OpenAllLevels(scene, GetParam().content);
        scene.Enter();
        scene.StartLevel(GetParam().level);
    }
    // GetParam can be used here because GoogleTest sets the parameter before it constructs the
    // fixture. The second argument differs per case, for example 23 for level 3 of 10_2.
    ContentsScene scene{SceneName(GetParam().content),
                        static_cast<uint64_t>(10 * GetParam().content + GetParam().level)};
};

// Compares the mode's fields with what the scene displays, question after question, so a number
// that is drawn but not written to its box is noticed.
TEST_P(ThreeNumberLevel, EachQuestionShowsItsNumbersAndSignsWithTheCountersHidden) {
    Start();
    auto& mode = ModeOf(scene);
    // No L can be -1, so the first comparison passes whatever is drawn.
    int previousLeft = -1;
    std::set<bool> patterns;
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE("question " + std::to_string(i));
        ASSERT_NE(mode.m_nLeftNumber, previousLeft);
        previousLeft = mode.m_nLeftNumber;
        EXPECT_EQ(scene.Number(0), mode.m_nLeftNumber);
        EXPECT_EQ(scene.Number(1), mode.m_nCenterNumber);
        EXPECT_EQ(scene.Number(2), mode.m_nRightNumber);
        EXPECT_EQ(EntryOf(scene, GetParam().level), "");
        // Works from the displayed numbers and signs instead of the mode's pattern flag, so a sign
        // that was not updated for 10_3 shows up as a different answer.
        EXPECT_EQ(ScreenAnswer(scene), mode.m_nAnswerNumber) << "the signs on the screen give the answer";
        for (int box = 0; box < 4; ++box) EXPECT_EQ(ShownImages(scene.CounterRow(box)), 0) << "box " << box;
        EXPECT_TRUE(Shown(scene.Keypad()));
        EXPECT_TRUE(Hidden(scene.NextButton()));
        patterns.insert(mode.m_bLeftPlus);
        // Asks the next question directly, without typing an answer or pressing the check button.
        mode.SetQuestion();
        scene.app().Wait(0.25f);
    }
    if (GetParam().content == 3) {
        EXPECT_EQ(patterns.size(), 2u) << "10_3 asks both patterns";
    }
}

// Follows one question through its wrong tries into the hint and out again. The steps depend on
// each other: the hint state reached by the third check is what the later key, box and check
// presses are tested in.
TEST_P(ThreeNumberLevel, TheThirdWrongCheckShowsTheAnswerAndEveryCounterRow) {
    Start();
    auto& mode = ModeOf(scene);
    const int answer = mode.m_nAnswerNumber;
    // Always a single digit that differs from the answer, so it can be typed on every level.
    // Subtraction can have the answer 1, hence the switch to 2.
    const int wrong = answer == 1 ? 2 : 1;
    for (int i = 0; i < 2; ++i) {
        TypeNumber(scene, wrong);
        scene.PressCheck();
        EXPECT_EQ(EntryOf(scene, GetParam().level), "") << "a wrong check empties the answer";
        EXPECT_FALSE(mode.m_bShowHint);
    }
    TypeNumber(scene, wrong);
    scene.PressCheck();
    scene.app().Wait(0.2f);
    ASSERT_TRUE(mode.m_bShowHint);
    EXPECT_EQ(EntryOf(scene, GetParam().level), std::to_string(answer));
    EXPECT_EQ(ShownImages(scene.CounterRow(0)), mode.m_nLeftNumber);
    // The minimum caps the expectation at the images the row owns, as a row cannot show more
    // counters than it has.
    EXPECT_EQ(ShownImages(scene.CounterRow(1)), std::min(mode.m_nCenterNumber, scene.CounterRow(1).childCount()));
    EXPECT_EQ(ShownImages(scene.CounterRow(2)), std::min(mode.m_nRightNumber, scene.CounterRow(2).childCount()));
    EXPECT_EQ(ShownImages(scene.CounterRow(3)), answer);
    EXPECT_TRUE(Hidden(scene.Keypad()));
    EXPECT_TRUE(Shown(scene.NextButton()));

    // Keys do nothing now, the boxes still speak, the check moves on without a star.
    scene.MarkSounds();
    // The keypad is hidden by now, so the key's handler is called directly to show that the key
    // itself is inert during the hint, not merely out of sight.
    scene.Key("7").GetComponent<sansu::CModeButtonBase>()->ClickAnimationComplete();
    EXPECT_EQ(EntryOf(scene, GetParam().level), std::to_string(answer));
    EXPECT_TRUE(scene.SoundsSinceMark().empty());
    scene.Press(scene.Box(1));
    scene.app().Wait(1.0f);
    // A lower bound, because the number of clips depends on the number: 7 is one clip, while 12 is
    // spoken as two, which makes three with the click.
    EXPECT_GE(scene.SoundsSinceMark().size(), 2u) << "click and the spoken number";
    scene.MarkSounds();
    scene.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/ok"), 1);
    // The star count stays at -1 here, whereas one right answer brings it to 1 in the star test
    // below.
    EXPECT_EQ(scene.Pref(sansu::StarCountKey(10, GetParam().content, GetParam().level)), -1) << "no star";
    EXPECT_FALSE(mode.m_bShowHint);
    EXPECT_EQ(ShownImages(scene.CounterRow(3)), 0);
}

// Pressed three times because a third wrong answer would open the hint. An empty entry sounds
// wrong but must leave the count of wrong tries at 0.
TEST_P(ThreeNumberLevel, AnEmptyCheckOnlySoundsWrong) {
    Start();
    scene.MarkSounds();
    for (int i = 0; i < 3; ++i) scene.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 3);
    EXPECT_EQ(ModeOf(scene).m_nFalseCount, 0);
    EXPECT_FALSE(ModeOf(scene).m_bShowHint);
}

TEST_P(ThreeNumberLevel, TheRightAnswerEarnsAStarAndAsksAnotherL) {
    Start();
    auto& mode = ModeOf(scene);
    const int left = mode.m_nLeftNumber;
    // Types the answer worked out from the screen, as a child would, rather than the mode's stored
    // answer.
    TypeNumber(scene, ScreenAnswer(scene));
    scene.MarkSounds();
    scene.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/ok"), 1);
    EXPECT_EQ(scene.Pref(sansu::StarCountKey(10, GetParam().content, GetParam().level)), 1);
    EXPECT_NE(mode.m_nLeftNumber, left);
    EXPECT_EQ(EntryOf(scene, GetParam().level), "");
}

// The last L must outlive the return to the menu. A single round could pass by luck, since a fresh
// draw usually differs anyway, so it is repeated six times.
TEST_P(ThreeNumberLevel, LDoesNotRepeatAcrossAReturnToTheLevelMenu) {
    Start();
    for (int round = 0; round < 6; ++round) {
        const int left = ModeOf(scene).m_nLeftNumber;
        scene.ReturnToMenu();
        scene.StartLevel(GetParam().level);
        EXPECT_NE(ModeOf(scene).m_nLeftNumber, left) << "round " << round;
        EXPECT_EQ(scene.Number(0), ModeOf(scene).m_nLeftNumber);
    }
}

INSTANTIATE_TEST_SUITE_P(Topic10, ThreeNumberLevel, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return CaseName(info.param); });

// --- entry ------------------------------------------------------------------------------------

class ThreeNumberEntry : public ::testing::Test {
protected:
    // Can be called again within one test to move to another level. The new scene is fully built
    // before the assignment destroys the old one.
    void Start(int content, int level) {
        scene = std::make_unique<ContentsScene>(SceneName(content), 3);
        OpenAllLevels(*scene, content);
        scene->Enter();
        scene->StartLevel(level);
    }
    // Returns the clips since the last MarkSounds without the click sound, so tests can compare
    // just the spoken numbers, in order.
    std::vector<std::string> Spoken() {
        std::vector<std::string> clips;
        for (const auto& clip : scene->SoundsSinceMark())
            if (clip != "Raw/click2") clips.push_back(clip);
        return clips;
    }
    std::unique_ptr<ContentsScene> scene;
};

// These are the levels whose answers go past 9 (up to 14, 19 and 18), so a second key has to
// extend the entry. With two digits entered, a third key begins a new number instead.
TEST_F(ThreeNumberEntry, TwoDigitLevelsAppendTheSecondKeyAndStartAgainOnTheThird) {
    for (const auto& [content, level] : std::vector<std::pair<int, int>>{{1, 2}, {1, 3}, {3, 3}}) {
        SCOPED_TRACE(CaseName({content, level}));
        Start(content, level);
        scene->MarkSounds();
        scene->PressKey(1);
        scene->PressKey(2);
        EXPECT_EQ(EntryOf(*scene, level), "12");
        scene->app().Wait(1.0f);
        // The first key speaks 1; the second speaks the whole entry, 12, as the two clips
        // "Raw/10_1" and "Raw/2".
        EXPECT_EQ(Spoken(), (std::vector<std::string>{"Raw/1", "Raw/10_1", "Raw/2"}));
        scene->PressKey(3);
        EXPECT_EQ(EntryOf(*scene, level), "3");
    }
}

// Answers here stay at 9 or below, so a second key is a correction and replaces the first.
TEST_F(ThreeNumberEntry, OnePressLevelsReplaceTheEntry) {
    for (const auto& [content, level] : std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {2, 2}, {3, 1}, {3, 2}}) {
        SCOPED_TRACE(CaseName({content, level}));
        Start(content, level);
        scene->PressKey(3);
        scene->PressKey(5);
        EXPECT_EQ(EntryOf(*scene, level), "5");
    }
}

// The largest answer is 14 - 1 - 1 = 12. This keypad has its own keys for 10, 11 and 12, so the
// second press replaces the 1 rather than extending it to 112.
TEST_F(ThreeNumberEntry, TheThirdLevelOfSubtractionTakesAnswersUpToTwelveWithOneKey) {
    Start(2, 3);
    scene->MarkSounds();
    scene->PressKey(1);
    scene->PressKey(12);
    EXPECT_EQ(EntryOf(*scene, 3), "12");
    scene->app().Wait(1.0f);
    EXPECT_EQ(Spoken(), (std::vector<std::string>{"Raw/1", "Raw/10_1", "Raw/2"}));
}

// Level 3 of 10_3 covers both kinds of number: L lies between 10 and 15, while C and R are at most
// 5.
TEST_F(ThreeNumberEntry, EveryBoxReadsItsNumberAloudAndTheEmptyAnswerIsSilent) {
    Start(3, 3);
    auto& mode = ModeOf(*scene);
    const std::vector<int> numbers{mode.m_nLeftNumber, mode.m_nCenterNumber, mode.m_nRightNumber};
    for (int box = 0; box < 3; ++box) {
        scene->MarkSounds();
        scene->Press(scene->Box(box));
        scene->app().Wait(1.0f);
        const std::vector<std::string> spoken = Spoken();
        ASSERT_FALSE(spoken.empty()) << "box " << box;
        const int n = numbers[box];
        // Only the first clip is compared. Exactly 10 has its own clip, 11 and above begin with
        // "Raw/10_1", and a single digit is its own clip.
        EXPECT_EQ(spoken.front(), n < 10 ? "Raw/" + std::to_string(n) : n == 10 ? "Raw/10" : "Raw/10_1");
    }
    scene->MarkSounds();
    scene->Press(scene->Box(3));
    scene->app().Wait(1.0f);
    EXPECT_TRUE(Spoken().empty());
}

// --- the mode's life --------------------------------------------------------------------------

TEST(ThreeNumberModeLife, StartsWithThePlusMinusPatternAndSurvivesCleanUpBeforeAnyStart) {
    // The levels are entered but not started, so the modes still hold their initial values when
    // they are inspected.
    ContentsScene scene(SceneName(3), 8);
    scene.Enter();
    for (int level = 1; level <= 3; ++level) {
        auto& mode = ModeOf(scene, level);
        EXPECT_TRUE(mode.m_bLeftPlus);
        EXPECT_EQ(mode.m_nLeftNumber, 0);
        mode.DestoryObject(); // never started
    }
    scene.StartLevel(1);
    // L is at least 1 in every rule, so a 0 here would mean that no question was set after the
    // early clean-up.
    EXPECT_GE(scene.Number(0), 1);
}

// --- scene data -------------------------------------------------------------------------------

struct PanelCase {
    int content;
    int level;
    std::vector<int> rows; // images of the L, C, R and answer rows
    std::set<std::string> keys;
};

std::set<std::string> Digits() { return {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}; }
std::set<std::string> DigitsToTwelve() {
    auto keys = Digits();
    keys.insert({"10", "11", "12"});
    return keys;
}

// Checks the stored scene objects against a table and against the mode's own rule. Child positions
// matter: on these panels 2 is the keypad, 3 the equation and 4 the next button, and other tests
// find things by the same indices.
TEST(ThreeNumberSceneData, EveryPanelHasItsModeBoxesRowsAndKeys) {
    // Rows must be long enough for the largest number drawn. Level 3 of 10_2 has L up to 14, C up
    // to 11 and R up to 12, hence 15, 12 and 12; level 3 of 10_3 has L up to 15.
    const PanelCase cases[] = {
        {1, 1, {9, 9, 9, 20}, Digits()},  {1, 2, {9, 9, 9, 20}, Digits()},   {1, 3, {9, 9, 9, 20}, Digits()},
        {2, 1, {9, 9, 9, 20}, Digits()},  {2, 2, {9, 9, 9, 20}, Digits()},   {2, 3, {15, 12, 12, 20}, DigitsToTwelve()},
        {3, 1, {9, 9, 9, 20}, Digits()},  {3, 2, {9, 9, 9, 20}, Digits()},   {3, 3, {15, 9, 9, 20}, Digits()},
    };
    const std::vector<std::string> boxNames{"LeftText", "CenterText", "RightText", "AnswerText"};
    for (const auto& c : cases) {
        SCOPED_TRACE(CaseName({c.content, c.level}));
        ContentsScene scene(SceneName(c.content));
        ASSERT_TRUE(scene.app().LoadScene(SceneName(c.content)));
        eng::GameObject& panel = scene.Panel(c.level);
        const std::string prefix = "CMenu10_" + std::to_string(c.content) + "ContentsScene" +
                                   contentstest::ModeObjectOfLevel(c.level);
        auto* mode = panel.GetComponent<sansu::CThreeNumberMode>();
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->TypeName(), prefix);
        const sansu::ThreeNumberRows& rows = mode->Rule().rows;
        EXPECT_EQ((std::vector<int>{rows.left, rows.center, rows.right, rows.answer}), c.rows);

        eng::GameObject& equation = *panel.Child(3);
        for (int box = 0; box < 4; ++box) {
            eng::GameObject& b = *equation.Child(box);
            EXPECT_EQ(b.name(), boxNames[box]);
            EXPECT_EQ(b.Child(1)->childCount(), c.rows[box]) << b.name();
            auto* button = b.GetComponent<sansu::CModeButtonBase>();
            ASSERT_NE(button, nullptr) << b.name() << " reads itself aloud";
            EXPECT_EQ(button->TypeName(), prefix + "Button");
        }
        std::set<std::string> keys;
        for (const auto& key : panel.Child(2)->Children()) {
            auto* button = key->GetComponent<sansu::CModeButtonBase>();
            ASSERT_NE(button, nullptr) << key->name();
            EXPECT_EQ(button->TypeName(), prefix + "Button");
            // The label and the object's name must agree, so the digit the child sees is the name
            // under which tests look the key up.
            EXPECT_EQ(key->Child(0)->GetComponent<eng::Text>()->text(), key->name());
            keys.insert(key->name());
        }
        EXPECT_EQ(keys, c.keys);
        eng::GameObject* check = panel.FindChild("KakuninnButton");
        ASSERT_NE(check, nullptr) << "the check button stays when the keypad goes";
        EXPECT_NE(check->GetComponent<sansu::CModeButtonBase>(), nullptr);
        EXPECT_EQ(panel.Child(4)->name(), mode->NextButtonName());
        EXPECT_NE(panel.Child(4)->GetComponent<sansu::CModeButtonBase>(), nullptr);
        // The fixed signs of 10_1 and 10_2.
        if (c.content != 3) {
            const std::string sign = c.content == 1 ? "＋" : "－";
            // Children 4 and 5 of the equation are the signs, after the four boxes. 10_3 is left
            // out because its signs change with the pattern of each question.
            EXPECT_EQ(TextAt(panel, "#3/#4").text(), sign);
            EXPECT_EQ(TextAt(panel, "#3/#5").text(), sign);
        }
    }
}

TEST(ThreeNumberSceneData, TheScenesMeetTheirContracts) {
    for (int content = 1; content <= 3; ++content) testsupport::ExpectSceneValid(SceneName(content));
}

} // namespace
