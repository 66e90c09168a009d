// The scene files of 11_2, 11_3, 12_2 and 12_3 against what their modes need, and each scene
// played through the level menu: five right answers read off the screen clear a level, the
// first level also the content, the last level with the all-cleared text.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "carry_borrow_fixture.h"
#include "contents/common/mode_button.h"
#include "contents/common/number_text.h"
#include "contents/common/teen_answer_row.h"
#include "support/scene_validation.h"

namespace carrytest {
namespace {

// Checks the four scenes in two ways from one table of cases. The first suite loads a scene
// without entering it and walks its three level panels, holding type names, counters, keys and
// sign against the table. The second suite enters the same scenes, starts a level and answers
// until the dialog opens, then reads the stored progress. Both suites share the table and the name
// function, so a new row is tested in both.
struct SceneCase {
    int topic, content;
    int leftRowImages, rightRowImages; // the mode's counter rows of the left and right box (0: none)
    int firstKey, lastKey;             // the keypad's keys run from firstKey to lastKey
};

// A zero row count switches that check off, so 11_3 makes no demand on the counter rows of its two
// addend boxes. The additions ask for keys 10 to 19, the subtractions for 0 to 9.
const SceneCase kScenes[] = {{11, 2, 10, 10, 10, 19}, {11, 3, 0, 0, 10, 19}, {12, 2, 20, 10, 0, 9},
                             {12, 3, 20, 10, 0, 9}};

// gtest accepts only letters, digits and underscores in these names and needs each to be unique
// within a suite; topic 11 with content 2 gives Menu11_2.
std::string CaseName(const ::testing::TestParamInfo<SceneCase>& info) {
    return "Menu" + std::to_string(info.param.topic) + "_" + std::to_string(info.param.content);
}

class CarryBorrowSceneData : public ::testing::TestWithParam<SceneCase> {};

// Children are found by position: 2 is the keypad, 3 the row of boxes, 4 the next button.
// Reordering a panel in the scene file therefore fails here even when no object is missing.
TEST_P(CarryBorrowSceneData, PanelsCarryTheirModesButtonsKeysAndBoxes) {
    const SceneCase c = GetParam();
    const std::string sceneName = SceneOf(c.topic, c.content);
    testsupport::ExpectSceneValid(sceneName);
    ContentsScene scene(sceneName);
    ASSERT_TRUE(scene.app().LoadScene(sceneName));
    // Topic 11 with content 2 gives CMenu11_2ContentsScene. The mode's object name follows it for
    // the mode's type, and "Button" after that for the type of its buttons, so a component
    // borrowed from another level or scene is noticed.
    const std::string prefix = "CMenu" + std::to_string(c.topic) + "_" + std::to_string(c.content) + "ContentsScene";
    for (int level = 1; level <= 3; ++level) {
        const std::string modeName = contentstest::ModeObjectOfLevel(level);
        SCOPED_TRACE(modeName);
        eng::GameObject& panel = scene.Panel(level);
        EXPECT_EQ(panel.SiblingIndex(), level - 1);
        auto* mode = panel.GetComponent<sansu::CAnswerMode>();
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->TypeName(), prefix + modeName);
        const std::string buttonClass = prefix + modeName + "Button";

        eng::GameObject& row = *panel.Child(3);
        for (int box = 0; box < 3; ++box) {
            eng::GameObject& object = *row.Child(box);
            EXPECT_EQ(object.name(), sansu::kTeenBoxNames[box]);
            auto* button = object.GetComponent<sansu::CModeButtonBase>();
            ASSERT_NE(button, nullptr) << object.name() << " is a read-aloud box";
            EXPECT_EQ(button->TypeName(), buttonClass);
        }
        // Zero skips the count; it does not demand an empty row.
        if (c.leftRowImages) {
            EXPECT_EQ(row.Child(0)->Child(1)->childCount(), c.leftRowImages);
        }
        if (c.rightRowImages) {
            EXPECT_EQ(row.Child(1)->Child(1)->childCount(), c.rightRowImages);
        }
        // The third box needs 20 images in each scene, whatever the table says about the other
        // two.
        EXPECT_EQ(row.Child(2)->Child(1)->childCount(), 20);
        if (c.content == 3 && c.topic == 11) {
            for (int part = 0; part < 2; ++part)
                EXPECT_NE(row.Child(sansu::kSplitChild)->Child(part)->GetComponent<eng::Text>(), nullptr)
                    << "split part " << part << " is a text";
        }

        std::set<int> keys;
        for (const auto& key : panel.Child(2)->Children()) {
            const auto number = sansu::ParseDecimal(key->name());
            // ASSERT rather than EXPECT, because the parsed number is dereferenced below and a key
            // with another name has none.
            ASSERT_TRUE(number) << key->name();
            EXPECT_EQ(key->Child(0)->GetComponent<eng::Text>()->text(), key->name());
            auto* button = key->GetComponent<sansu::CModeButtonBase>();
            ASSERT_NE(button, nullptr) << key->name();
            EXPECT_EQ(button->TypeName(), buttonClass);
            keys.insert(*number);
        }
        // Asks for presence: each number of the range needs a key, in whatever order the keypad
        // holds them.
        for (int n = c.firstKey; n <= c.lastKey; ++n) EXPECT_TRUE(keys.count(n)) << "key " << n;
        eng::GameObject* check = panel.FindChild("KakuninnButton");
        ASSERT_NE(check, nullptr);
        EXPECT_NE(check->GetComponent<sansu::CModeButtonBase>(), nullptr);
        EXPECT_EQ(panel.Child(4)->name(), mode->NextButtonName());
        EXPECT_NE(panel.Child(4)->GetComponent<sansu::CModeButtonBase>(), nullptr);
        eng::GameObject* sign = panel.FindInSubtree("Operator");
        ASSERT_NE(sign, nullptr);
        // The subtraction sign is the typographic minus, not the keyboard hyphen, and the two do
        // not compare equal.
        EXPECT_EQ(sign->GetComponent<eng::Text>()->text(), IsSubtraction(c.topic) ? "−" : "+");
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, CarryBorrowSceneData, ::testing::ValuesIn(kScenes), CaseName);

// --- played to the end ------------------------------------------------------------------------

class CarryBorrowPlayed : public ::testing::TestWithParam<SceneCase> {};

// Five right answers are written as five stars and two cleared flags, for the level and for the
// content. Level 2 has to stay at -1, the reading for progress not yet written.
TEST_P(CarryBorrowPlayed, FiveRightAnswersOnLevelOneClearItAndTheContent) {
    const SceneCase c = GetParam();
    ContentsScene scene(SceneOf(c.topic, c.content), 1000 + c.topic * 10 + c.content);
    scene.Enter();
    scene.StartLevel(1);
    AnswerFiveRight(scene, c.topic, c.content, 1);
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.DialogMessage(), "次の練習ができるようになりました。");
    EXPECT_EQ(scene.Pref(sansu::StarCountKey(c.topic, c.content, 1)), 5);
    EXPECT_EQ(scene.Pref(sansu::LevelClearedKey(c.topic, c.content, 1)), 1);
    EXPECT_EQ(scene.Pref(sansu::ContentClearedKey(c.topic, c.content)), 1);
    EXPECT_EQ(scene.Pref(sansu::LevelClearedKey(c.topic, c.content, 2)), -1);
}

TEST_P(CarryBorrowPlayed, TheLastLevelClearsWithTheAllClearedText) {
    const SceneCase c = GetParam();
    ContentsScene scene(SceneOf(c.topic, c.content), 2000 + c.topic * 10 + c.content);
    OpenAllLevels(scene, c.topic, c.content);
    // Clearing level 1 also clears the content, so a learner who reaches level 3 arrives with this
    // flag set. It goes in before Enter, like the levels above.
    scene.SetPref(sansu::ContentClearedKey(c.topic, c.content), 1);
    scene.Enter();
    scene.StartLevel(3);
    // A hinted question first: its right check gives no star.
    AnswerWrongThreeTimes(scene, c.topic);
    ASSERT_TRUE(scene.Mode().m_bShowHint);
    scene.PressCheck();
    // The count is still unwritten after the hinted question, so the five answers that follow have
    // to earn all five stars themselves.
    EXPECT_EQ(scene.Pref(sansu::StarCountKey(c.topic, c.content, 3)), -1);
    AnswerFiveRight(scene, c.topic, c.content, 3);
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.DialogMessage(), "すべてクリアーしました。");
    EXPECT_EQ(scene.Pref(sansu::LevelClearedKey(c.topic, c.content, 3)), 1);
    // Stars are kept per level: those won on level 3 leave the count of level 1 unwritten.
    EXPECT_EQ(scene.Pref(sansu::StarCountKey(c.topic, c.content, 1)), -1);
}

INSTANTIATE_TEST_SUITE_P(Scenes, CarryBorrowPlayed, ::testing::ValuesIn(kScenes), CaseName);

} // namespace
} // namespace carrytest
