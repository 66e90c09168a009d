// The two one-digit scenes, "Menu5_1ContentsScene" (addition) and "Menu7_1ContentsScene"
// (subtraction): their question rules per level, their counter rows, their scene data and
// a level played to its end by reading the questions off the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "contents/addsub10/one_digit_mode.h"
#include "contents/common/mode_button.h"
#include "contents/common/number_text.h"
#include "contents/contents_fixture.h"
#include "engine/ui/image.h"
#include "shell/progress_keys.h"
#include "support/scene_validation.h"

namespace {

using contentstest::ContentsScene;

// One row of the level table that drives the OneDigitLevel tests. wholeLo and wholeHi bound, both
// ends included, the larger number of a question: the sum for topic 5, the number taken from for
// topic 7. LevelCase{5, 2, 5, 9, true} therefore means addition, level 2, sums from 5 to 9,
// counters visible at once. With countersFromStart false the rows stay empty until the hint
// appears.
struct LevelCase {
    int topic;
    int level;
    int wholeLo, wholeHi;
    bool countersFromStart;
};

std::string SceneOf(int topic) { return "Menu" + std::to_string(topic) + "_1ContentsScene"; }
// Every topic other than 7 counts as addition, so a further subtraction topic would have to be
// added here.
bool IsSubtraction(int topic) { return topic == 7; }

// The topic is left out of the name because each topic has its own instantiation prefix; within
// one prefix the level alone must keep the names unique, as gtest requires.
std::string CaseName(const ::testing::TestParamInfo<LevelCase>& info) {
    return std::string(contentstest::ModeObjectOfLevel(info.param.level));
}

// Opens every level of the content so that any level can be started.
void OpenAllLevels(ContentsScene& scene, int topic) {
    // Level 3 keeps its flag unset, so a test can still watch it being cleared. The tests call
    // this before Enter.
    for (int level = 1; level <= 2; ++level) scene.SetPref(sansu::LevelClearedKey(topic, 1, level), 1);
}

// The tray of a counter row (its own Image) is drawn, not transparent.
bool TrayShown(ContentsScene& scene, int box) {
    // The tray is an Image on the row object itself, while the counters are its children. A row
    // without an Image counts as not shown.
    auto* tray = scene.CounterRow(box).GetComponent<eng::Image>();
    return tray && tray->color().a > 0;
}

class OneDigitLevel : public ::testing::TestWithParam<LevelCase> {};

// Draws 1000 questions straight from the mode without starting the level, which is why no level
// has to be opened first.
TEST_P(OneDigitLevel, QuestionsFollowTheLevelsRule) {
    const LevelCase c = GetParam();
    ContentsScene scene(SceneOf(c.topic), 7);
    scene.Enter();
    auto& mode = scene.Mode(c.level);
    int previousWhole = 0; // the memory starts at 0
    std::set<int> wholes;
    for (int i = 0; i < 1000; ++i) {
        mode.CrateQuestion();
        const int a = mode.m_nLeftNumber, b = mode.m_nRightNumber, answer = mode.m_nAnswerNumber;
        // The number that must stay in range and change each time: 9 for 9 - 4 = 5, and also 9 for
        // 4 + 5 = 9.
        const int whole = IsSubtraction(c.topic) ? a : answer;
        // Stricter than forbidding the same question twice: 2 + 3 followed by 1 + 4 fails too,
        // since both make 5. No range contains 0, so the first question cannot clash with the
        // starting value.
        ASSERT_NE(whole, previousWhole) << "question " << i;
        ASSERT_GE(whole, c.wholeLo);
        ASSERT_LE(whole, c.wholeHi);
        if (IsSubtraction(c.topic)) {
            ASSERT_EQ(answer, a - b);
            // With both b and the difference at least 1, the left number is at least 2, which is
            // why the range of topic 7 level 1 starts at 2 and not at 1.
            ASSERT_GE(b, 1);
            ASSERT_GE(answer, 1) << "a difference of 0 is never asked";
        } else if (whole == 1) {
            ASSERT_EQ(a, 1); // the one question with a 0
            ASSERT_EQ(b, 0);
        } else {
            // A sum of 2 or more is split into two parts of at least 1. Only a sum of 1 cannot be,
            // hence the separate branch above.
            ASSERT_EQ(a + b, answer);
            ASSERT_GE(a, 1);
            ASSERT_GE(b, 1);
        }
        wholes.insert(whole);
        previousWhole = whole;
    }
    // The loop has already kept every whole inside the range, so comparing the count is enough to
    // prove that each one came up: 5 to 9 needs 9 - 5 + 1 = 5 different values.
    EXPECT_EQ(static_cast<int>(wholes.size()), c.wholeHi - c.wholeLo + 1);
}

TEST_P(OneDigitLevel, CounterRowsShowTheNumbersFromTheStartOrWithTheHint) {
    const LevelCase c = GetParam();
    ContentsScene scene(SceneOf(c.topic), 3);
    OpenAllLevels(scene, c.topic);
    scene.Enter();
    scene.StartLevel(c.level);
    auto& mode = scene.Mode();
    ASSERT_TRUE(mode.IsRunning());
    ASSERT_EQ(scene.Entry(), "");
    // Copied before any wrong answer, so the later comparisons also fail if a wrong answer swaps
    // the question.
    const int expected[3] = {mode.m_nLeftNumber, mode.m_nRightNumber, mode.m_nAnswerNumber};
    for (int box = 0; box < 3; ++box) {
        EXPECT_EQ(scene.ShownCounters(box), c.countersFromStart ? expected[box] : 0) << "box " << box;
        EXPECT_EQ(TrayShown(scene, box), c.countersFromStart) << "box " << box << ": no empty tray";
    }

    // The first two wrong checks must leave the rows as they were, whether full or empty.
    for (int i = 0; i < 2; ++i) {
        scene.PressKey(scene.WrongKey(IsSubtraction(c.topic)));
        scene.PressCheck();
        for (int box = 0; box < 3; ++box)
            EXPECT_EQ(scene.ShownCounters(box), c.countersFromStart ? expected[box] : 0) << "box " << box;
    }
    // The third wrong check turns the hint on, and from then on all three rows and trays show, the
    // answer's row included.
    scene.PressKey(scene.WrongKey(IsSubtraction(c.topic)));
    scene.PressCheck();
    ASSERT_TRUE(mode.m_bShowHint);
    for (int box = 0; box < 3; ++box) {
        EXPECT_EQ(scene.ShownCounters(box), expected[box]) << "box " << box;
        EXPECT_TRUE(TrayShown(scene, box)) << "box " << box;
    }
}

TEST(Menu5_1Scene, CountersStandInGroupsOfFiveInTheMiddleOfTheirTray) {
    ContentsScene scene("Menu5_1ContentsScene", 3);
    OpenAllLevels(scene, 5);
    scene.Enter();
    scene.StartLevel(2);
    const int shown[3] = {scene.Mode().m_nLeftNumber, scene.Mode().m_nRightNumber, scene.Mode().m_nAnswerNumber};
    // Level 2 sums run from 5 to 9, so the answer's row has at least one full group of five.
    ASSERT_GE(shown[2], 5);
    for (int box = 0; box < 3; ++box) {
        const eng::GameObject& row = scene.CounterRow(box);
        const eng::Vec2 lo = row.transform().RectMin(), hi = row.transform().RectMax();
        // The limits start inside out so that the first counter replaces all four. This relies on
        // each row showing at least one counter, which holds because both parts of a level 2 sum
        // are at least 1.
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (int i = 0; i < shown[box]; ++i) {
            const eng::Transform& image = row.Child(i)->transform();
            // Takes the local position as the middle of the image and reaches half its size to
            // each side; a scale on the counter is not included.
            const eng::Vec2 at = image.localPosition().xy(), half = image.size() * 0.5f;
            left = std::min(left, at.x - half.x);
            right = std::max(right, at.x + half.x);
            bottom = std::min(bottom, at.y - half.y);
            top = std::max(top, at.y + half.y);
        }
        EXPECT_GE(left, lo.x) << "box " << box;
        EXPECT_LE(right, hi.x) << "box " << box;
        EXPECT_GE(bottom, lo.y) << "box " << box;
        EXPECT_LE(top, hi.y) << "box " << box;
        // The middle is that of the shown counters only, so a row of 3 must be centred as 3 and
        // not as a full group of five.
        EXPECT_NEAR((left + right) / 2, (lo.x + hi.x) / 2, 0.5f) << "box " << box;
        EXPECT_NEAR((bottom + top) / 2, (lo.y + hi.y) / 2, 0.5f) << "box " << box;
        // Whether this runs depends on the question drawn: a sum of 5 fills one group and skips
        // it, a sum of 6 or more reaches it in the answer's row.
        if (shown[box] > 5) {
            // The sixth counter starts a second group under the first.
            const eng::Vec3 first = row.Child(0)->transform().localPosition();
            const eng::Vec3 sixth = row.Child(5)->transform().localPosition();
            EXPECT_FLOAT_EQ(sixth.x, first.x) << "box " << box;
            EXPECT_LT(sixth.y, first.y) << "box " << box;
        }
    }
}

// Levels 2 and 3 share their range and differ only in whether the counters show before the hint.
INSTANTIATE_TEST_SUITE_P(Menu5_1, OneDigitLevel,
                         ::testing::Values(LevelCase{5, 1, 1, 5, true}, LevelCase{5, 2, 5, 9, true},
                                           LevelCase{5, 3, 5, 9, false}),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Menu7_1, OneDigitLevel,
                         ::testing::Values(LevelCase{7, 1, 2, 5, true}, LevelCase{7, 2, 5, 9, true},
                                           LevelCase{7, 3, 5, 9, false}),
                         CaseName);

// --- scene data --------------------------------------------------------------------------

class OneDigitSceneData : public ::testing::TestWithParam<int> {};

// Checks the scene as loaded, without starting a level: the order of the children, the type names
// and the object names that the buttons depend on.
TEST_P(OneDigitSceneData, PanelsCarryTheirModesButtonsKeysAndBoxes) {
    const int topic = GetParam();
    const std::string scene = SceneOf(topic);
    testsupport::ExpectSceneValid(scene);

    ContentsScene app(scene);
    ASSERT_TRUE(app.app().LoadScene(scene));
    const std::string prefix = "CMenu" + std::to_string(topic) + "_1ContentsScene";
    for (int level = 1; level <= 3; ++level) {
        const std::string modeName = contentstest::ModeObjectOfLevel(level);
        eng::GameObject& panel = app.Panel(level);
        SCOPED_TRACE(modeName);
        EXPECT_EQ(panel.parent()->name(), "Canvas");
        EXPECT_EQ(panel.SiblingIndex(), level - 1) << "the mode panel of level L is child L - 1 of Canvas";
        auto* mode = panel.GetComponent<sansu::CAnswerMode>();
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->TypeName(), prefix + modeName);

        // Every tappable object acts by its name: the check button, the level's next button
        // or a number key.
        std::set<std::string> keys;
        // Walks the whole panel with an explicit stack, so buttons are found at any depth. The
        // visiting order does not matter because the keys are gathered in a set.
        std::vector<eng::GameObject*> pending{&panel};
        while (!pending.empty()) {
            eng::GameObject* object = pending.back();
            pending.pop_back();
            for (const auto& child : object->Children()) pending.push_back(child.get());
            auto* button = object->GetComponent<sansu::CModeButtonBase>();
            if (!button) continue;
            EXPECT_EQ(button->TypeName(), prefix + modeName + "Button") << object->name();
            const std::string& name = object->name();
            // The two buttons that are not number keys leave here; whatever remains must have a
            // name that reads as a number from 0 to 9.
            if (name == "KakuninnButton" || name == mode->NextButtonName()) continue;
            const auto number = sansu::ParseDecimal(name);
            EXPECT_TRUE(number && *number >= 0 && *number <= 9) << "'" << name << "' is no key of 0 to 9";
            EXPECT_EQ(object->parent(), panel.Child(2)) << "keys sit in the keypad";
            // The key's first child must exist, but its text is compared only when it carries a
            // Text.
            if (auto* label = object->Child(0)->GetComponent<eng::Text>()) {
                EXPECT_EQ(label->text(), name) << "a key's label is its number";
            }
            keys.insert(name);
        }
        // Keys 1 to 9 are required on every level. A 0 key is accepted by the walk above but not
        // demanded here.
        for (int k = 1; k <= 9; ++k) EXPECT_TRUE(keys.count(std::to_string(k))) << "key " << k;
        ASSERT_NE(panel.FindInSubtree("KakuninnButton"), nullptr);
        EXPECT_NE(panel.FindInSubtree("KakuninnButton")->GetComponent<sansu::CModeButtonBase>(), nullptr);
        EXPECT_EQ(panel.Child(4)->name(), mode->NextButtonName());
        for (int box = 0; box < 3; ++box) {
            EXPECT_NE(app.Box(box).Child(0)->GetComponent<eng::Text>(), nullptr) << "box " << box;
            EXPECT_EQ(app.CounterRow(box).childCount(), sansu::kOneDigitCounterImages) << "box " << box;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Contents, OneDigitSceneData, ::testing::Values(5, 7),
                         [](const auto& info) { return "Menu" + std::to_string(info.param) + "_1"; });

// --- played to the end ---------------------------------------------------------------------

void AnswerFiveRight(ContentsScene& scene, int topic, int level) {
    // The level must be started and its star count still unset, since the first right answer has
    // to bring the count to exactly 1. A failed ASSERT in this helper ends only the helper, and
    // the calling test goes on.
    const std::string starKey = sansu::StarCountKey(topic, 1, level);
    for (int star = 1; star <= 5; ++star) {
        // The dialog may open only after the fifth star, so it must still be closed before each
        // answer.
        ASSERT_FALSE(scene.DialogOpen()) << "before star " << star;
        scene.AnswerRight(IsSubtraction(topic));
        ASSERT_EQ(scene.Pref(starKey), star);
    }
}

TEST(Menu5_1Scene, FiveRightAnswersOnLevelOneClearItAndTheContent) {
    ContentsScene scene("Menu5_1ContentsScene", 11);
    scene.Enter();
    scene.StartLevel(1);
    AnswerFiveRight(scene, 5, 1);
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.DialogMessage(), "次の練習ができるようになりました。");
    EXPECT_EQ(scene.Pref("Menu5_1_1_Unlock_Count"), 5);
    EXPECT_EQ(scene.Pref("Menu5_1_1_Unlock"), 1);
    // Clearing level 1 alone already marks the whole content as cleared, while level 2's own flag
    // stays unset.
    EXPECT_EQ(scene.Pref("Menu5_1_Unlock"), 1);
    EXPECT_EQ(scene.Pref("Menu5_1_2_Unlock"), -1);
    // The next question is already shown under the dialog.
    EXPECT_EQ(scene.Entry(), "");
    EXPECT_FALSE(scene.Mode().m_bShowHint);
}

TEST(Menu7_1Scene, FiveRightAnswersOnLevelThreeClearTheLastLevel) {
    ContentsScene scene("Menu7_1ContentsScene", 12);
    OpenAllLevels(scene, 7);
    // Puts the content in the already cleared state that clearing level 1 leaves behind.
    scene.SetPref("Menu7_1_Unlock", 1);
    scene.Enter();
    scene.StartLevel(3);
    AnswerFiveRight(scene, 7, 3);
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.DialogMessage(), "すべてクリアーしました。");
    EXPECT_EQ(scene.Pref("Menu7_1_3_Unlock_Count"), 5);
    EXPECT_EQ(scene.Pref("Menu7_1_3_Unlock"), 1);
    // OpenAllLevels set level 1's flag but not its count, so -1 shows that the stars went only to
    // the level played.
    EXPECT_EQ(scene.Pref("Menu7_1_1_Unlock_Count"), -1);
}

TEST(Menu7_1Scene, ASixthRightAnswerOnlyCounts) {
    ContentsScene scene("Menu7_1ContentsScene", 13);
    // Count 5 with the flag at 1 is the state five right answers leave, so the next one is the
    // sixth.
    scene.SetPref("Menu7_1_1_Unlock_Count", 5);
    scene.SetPref("Menu7_1_1_Unlock", 1);
    scene.Enter();
    scene.StartLevel(1);
    auto& stars = scene.Object("StarUnlockManager");
    for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(contentstest::Shown(*stars.Child(slot)->Child(0)));
    scene.PressKey(scene.ScreenAnswer(true));
    scene.PressCheck();
    // The count goes on past the five star slots, but no dialog opens again and the scene is not
    // left locked.
    EXPECT_EQ(scene.Pref("Menu7_1_1_Unlock_Count"), 6);
    EXPECT_FALSE(scene.DialogOpen());
    EXPECT_FALSE(scene.SceneLock());
}

TEST(Menu5_1Scene, OpensFromTheSubMenuIsPlayedAndLeavesBackToIt) {
    ContentsScene scene("Menu5_1ContentsScene", 14);
    // Set before the sub menu loads, so that it opens on topic 5.
    scene.SetPref("SelectMainMenuNumber", 5);
    ASSERT_TRUE(scene.app().LoadScene("SubMenuScene"));
    scene.app().Wait(2.4f); // the items have slid in and item 1 is open
    eng::GameObject* play = scene.Object("SubMenu2").ResolvePath("#0/#0/#1");
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(scene.Tap(*play));
    scene.app().Wait(2.5f);
    ASSERT_EQ(scene.runtime().ActiveSceneName(), "Menu5_1ContentsScene");
    // This test arrives through the menu and not through Enter, so it has to wait out the reveal
    // itself before starting a level.
    scene.app().Wait(1.1f); // the reveal
    scene.StartLevel(1);
    scene.AnswerRight(false);
    EXPECT_EQ(scene.Pref("Menu5_1_1_Unlock_Count"), 1);
    scene.ReturnToMenu();
    ASSERT_TRUE(scene.app().Tap("ModoruButton"));
    scene.app().Wait(2.2f);
    EXPECT_EQ(scene.runtime().ActiveSceneName(), "SubMenuScene");
}

} // namespace
