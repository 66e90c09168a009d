/*
 * Checks the exercise-scene catalogue against the level catalogue, the game registry and values
 * written out here. Some tests walk every row and check a rule that must hold for all of them;
 * others look up chosen rows by topic and content, by scene name or by class name and compare
 * exact values. Adding or changing an exercise scene therefore means keeping both catalogues, the
 * registry and the lists in these tests in step.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/registry/game_registry.h"
#include "engine/scene/component_registry.h"
#include "frame/exercise_scene_catalogue.h"
#include "shell/level_catalogue.h"
#include "support/absent_contents.h"

namespace sansu {
namespace {

// The level counts live in the level catalogue only; the exercise-scene catalogue lists
// each content's levels. Both tables must name the same contents with the same levels.
TEST(CatalogueTest, EveryRowHasItsLevelCatalogueRowWithTheSameLevels) {
    // Topic and content together identify a row; insert reports false in its second member when
    // the pair is already there, which exposes a duplicate.
    std::set<std::pair<int, int>> seen;
    for (const ExerciseSceneRow& row : ExerciseSceneCatalogue()) {
        const std::string scene = row.SceneName();
        EXPECT_TRUE(seen.insert({row.topic, row.content}).second) << scene << " has two exercise-scene rows";
        if (!LevelCatalogue::HasContent(row.topic, row.content)) {
            ADD_FAILURE() << scene << " has a row in the exercise-scene catalogue (frame/exercise_scene_catalogue.cpp)"
                          << " but none in the level catalogue (shell/level_catalogue.cpp): add {" << row.topic
                          << ", " << row.content << ", " << row.levels.size() << "} there";
            // The failure is recorded without ending the test, so one run reports all the rows
            // that lack a partner. The level comparisons are skipped because there is nothing to
            // compare with.
            continue;
        }
        EXPECT_EQ(static_cast<int>(row.levels.size()), LevelCatalogue::LevelCount(row.topic, row.content))
            << scene << ": the exercise-scene catalogue (frame/exercise_scene_catalogue.cpp) lists "
            << row.levels.size() << " levels, the level catalogue (shell/level_catalogue.cpp) counts "
            << LevelCatalogue::LevelCount(row.topic, row.content);
        // Checks the row's own count method as well as the size of its list, since other code may
        // ask either.
        EXPECT_EQ(row.LevelCount(), LevelCatalogue::LevelCount(row.topic, row.content)) << scene;
    }
    // The opposite direction: the loop above cannot notice a content that only the level catalogue
    // has.
    for (const ContentLevels& content : LevelCatalogue::Contents())
        EXPECT_NE(FindExerciseScene(content.topic, content.content), nullptr)
            << "content " << content.topic << "_" << content.content
            << " has a row in the level catalogue (shell/level_catalogue.cpp) but none in the exercise-scene"
            << " catalogue (frame/exercise_scene_catalogue.cpp)";
}

TEST(CatalogueTest, VariantsExitsAndCleanUp) {
    std::set<std::string> explanation, fourLevel, singleExit, noCleanUp;
    // Plain strings, because one row each is expected. Ids are appended, so a second two-level row
    // would turn "4_3" into a longer text and fail the comparison.
    std::string twoLevel, tenLevel;
    for (const ExerciseSceneRow& row : ExerciseSceneCatalogue()) {
        const std::string id = std::to_string(row.topic) + "_" + std::to_string(row.content);
        switch (row.variant) {
        case FrameVariant::Explanation: explanation.insert(id); break;
        case FrameVariant::FourLevel: fourLevel.insert(id); break;
        case FrameVariant::TwoLevel: twoLevel += id; break;
        case FrameVariant::TenLevel: tenLevel += id; break;
        // Standard rows are not listed by id; each must simply have three levels.
        case FrameVariant::Standard: EXPECT_EQ(row.LevelCount(), 3) << id; break;
        }
        if (row.singleContentExit) singleExit.insert(id);
        if (row.ModesCleanedUpOnReturn().empty()) noCleanUp.insert(id);
        EXPECT_EQ(row.NextScene(), row.singleContentExit ? "MainMenuScene" : "SubMenuScene") << id;
        EXPECT_EQ(row.entryTitleSize, id == "9_3" ? 60 : 66) << id;
    }
    EXPECT_EQ(explanation, (std::set<std::string>{"1_1", "2_1", "4_1", "6_1", "8_1", "9_1", "11_1", "12_1"}));
    EXPECT_EQ(fourLevel, (std::set<std::string>{"10_1", "10_2", "10_3", "15_1", "15_2", "15_3"}));
    EXPECT_EQ(twoLevel, "4_3");
    EXPECT_EQ(tenLevel, "1_2");
    EXPECT_EQ(singleExit, (std::set<std::string>{"3_1", "14_1"}));
    // Explanation rows clean up no modes on return, and neither does 3_1. The other single-exit
    // row, 14_1, does clean up, so the exit flag alone does not decide this.
    std::set<std::string> expectedNoCleanUp = explanation;
    expectedNoCleanUp.insert("3_1");
    EXPECT_EQ(noCleanUp, expectedNoCleanUp);
}

// In a row with three levels, levels 1 and 2 announce that the next practice is open and level 3
// that everything is cleared. Explanation rows are left out of the rule.
TEST(CatalogueTest, StarRuleTextIsTheLastTextOnTheLastLevelOnly) {
    for (const ExerciseSceneRow& row : ExerciseSceneCatalogue()) {
        if (row.variant == FrameVariant::Explanation) continue;
        for (int level = 1; level <= row.LevelCount(); ++level)
            EXPECT_EQ(row.StarRuleText(level),
                      level == row.LevelCount() ? "すべてクリアーしました。" : "次の練習ができるようになりました。")
                << row.SceneName() << " level " << level;
    }
}

struct LevelCase {
    int topic, content, level;
    const char* caption;
    // Compared letter by letter, including the spelling "NomalMode", so a corrected spelling on
    // one side only would fail.
    const char* modeObject;
    // In these cases it goes with the mode object, not the level number: EasyMode 2, NomalMode 3,
    // DifficultMode 4, Difficult1Mode 5. Level 10 of 1_2 still uses EasyMode and so has 2.
    int screenMode;
};

TEST(CatalogueTest, LevelTable) {
    const LevelCase cases[] = {
        {4, 2, 1, "かんたん", "EasyMode", 2},        {7, 2, 3, "むずかしい", "DifficultMode", 4},
        {2, 2, 1, "なんばんめ1", "EasyMode", 2},     {2, 2, 3, "なんばんめ3", "DifficultMode", 4},
        {16, 1, 3, "むずかしい1", "DifficultMode", 4}, {16, 2, 3, "むずかしい", "DifficultMode", 4},
        {4, 3, 2, "ふつう", "NomalMode", 3},         {10, 1, 4, "ぶんしょう", "Difficult1Mode", 5},
        {15, 2, 3, "むずかしい1", "DifficultMode", 4}, {15, 2, 4, "むずかしい2", "Difficult1Mode", 5},
        {1, 2, 1, "かきかた れんしゅう", "EasyMode", 2}, {1, 2, 10, "かきかた れんしゅう", "EasyMode", 2},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.topic) + "_" + std::to_string(c.content) + " level " + std::to_string(c.level));
        const ExerciseSceneRow* row = FindExerciseScene(c.topic, c.content);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->Level(c.level), nullptr);
        EXPECT_EQ(row->Level(c.level)->caption, c.caption);
        EXPECT_EQ(row->Level(c.level)->modeObject, c.modeObject);
        EXPECT_EQ(row->ScreenModeOfLevel(c.level), c.screenMode);
    }
    const ExerciseSceneRow* tenLevels = FindExerciseScene(1, 2);
    // Levels count from 1, so 0 and 11 lie just outside a ten-level row and give null.
    EXPECT_EQ(tenLevels->Level(0), nullptr);
    EXPECT_EQ(tenLevels->Level(11), nullptr);
    // Ten levels share one mode object, and the list names it once rather than once per level.
    EXPECT_EQ(tenLevels->ModeObjects(), (std::vector<std::string_view>{"EasyMode"}));
    EXPECT_EQ(FindExerciseScene(10, 3)->ModeObjects(),
              (std::vector<std::string_view>{"EasyMode", "NomalMode", "DifficultMode", "Difficult1Mode"}));
}

// Spaces, full-width digits and the \r\n break are all part of the titles. Entry and exit titles
// of one row may differ, as in 3_1, where only the entry title has spaces, so neither can be
// derived from the other.
TEST(CatalogueTest, TitlesKeepTheirExactCharacters) {
    EXPECT_EQ(FindExerciseScene(1, 3)->entryTitle, "かずの かぞえかた\r\nれんしゅう");
    EXPECT_EQ(FindExerciseScene(3, 1)->entryTitle, "いくつ と いくつ");
    EXPECT_EQ(FindExerciseScene(3, 1)->exitTitle, "いくつといくつ");
    EXPECT_EQ(FindExerciseScene(5, 1)->entryTitle, "１けた の たしざん");
    EXPECT_EQ(FindExerciseScene(4, 2)->exitTitle, "たしざん１－１");
    EXPECT_EQ(FindExerciseScene(9, 1)->exitTitle, "なんじなんぷん");
    EXPECT_EQ(FindExerciseScene(9, 3)->entryTitle, "じこく の あらわしかた");
    EXPECT_EQ(FindExerciseScene(9, 3)->exitTitle, "なんじ なんぷん");
    EXPECT_EQ(FindExerciseScene(12, 3)->entryTitle, "くりさがりひきざん\r\n減々法");
}

struct NameCase {
    std::string name;
    const char* role;
    int topic, content; // 0: no row
};

// A name must match in full: "C", the scene name with plain numbers, then exactly the role asked
// for. Leading zeros, a minus sign, a missing content number, an extra final letter or another
// role give null, and so does 99999999999, which is too large for a 32-bit int. Well-formed names
// without a row also give null.
TEST(CatalogueTest, ClassNamesAreParsedStrictly) {
    const NameCase cases[] = {
        {"CMenu4_2ContentsSceneEventScript", "EventScript", 4, 2},
        {"CMenu10_1ContentsSceneEventScript", "EventScript", 10, 1},
        {"CMenu16_2ContentsSceneLevelSelectMenuButtons", "LevelSelectMenuButtons", 16, 2},
        {"CMenu1_2ContentsSceneKeyManeger", "KeyManeger", 1, 2},
        {"CMenu4_2ContentsSceneEventScript", "KeyManeger", 0, 0},
        {"CMenu4_2ContentsSceneEventScriptX", "EventScript", 0, 0},
        {"CMenu04_2ContentsSceneEventScript", "EventScript", 0, 0},
        {"CMenu4_02ContentsSceneEventScript", "EventScript", 0, 0},
        {testsupport::AbsentSceneControllerName(), "EventScript", 0, 0},
        {testsupport::SceneControllerName(1, testsupport::ContentAfterTheLast(1)), "EventScript", 0, 0},
        {"CMenu-4_2ContentsSceneEventScript", "EventScript", 0, 0},
        {"CMenu4_ContentsSceneEventScript", "EventScript", 0, 0},
        {"CMenu4_2", "EventScript", 0, 0},
        {"CMenu99999999999_2ContentsSceneEventScript", "EventScript", 0, 0},
        {"", "EventScript", 0, 0},
        {"Menu4_2ContentsSceneEventScript", "EventScript", 0, 0},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ExerciseSceneRow* row = FindExerciseSceneByClassName(c.name, c.role);
        if (c.topic == 0) {
            EXPECT_EQ(row, nullptr);
        } else {
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->topic, c.topic);
            EXPECT_EQ(row->content, c.content);
        }
    }
    // Compares pointers, so both lookups must return the same catalogue row, not equal copies.
    EXPECT_EQ(FindExerciseSceneBySceneName("Menu11_3ContentsScene"), FindExerciseScene(11, 3));
    EXPECT_EQ(FindExerciseSceneBySceneName("Menu11_3ContentsSceneX"), nullptr);
    EXPECT_EQ(FindExerciseSceneBySceneName("SubMenuScene"), nullptr);
}

TEST(CatalogueTest, GameRegistryKnowsTheFourRolesOfEveryScene) {
    auto registry = MakeGameRegistry();
    // Joins prefix and role into the full class name, for example "CMenu10_2ContentsScene" +
    // "KeyManeger". A new catalogue row fails here until all four of its classes are registered
    // under these spellings.
    for (const ExerciseSceneRow& row : ExerciseSceneCatalogue())
        for (const char* role : {"EventScript", "KeyManeger", "LevelSelectMenu", "LevelSelectMenuButtons"})
            EXPECT_TRUE(registry->Has(row.ClassPrefix() + role)) << row.ClassPrefix() << role;
    EXPECT_EQ(FindExerciseScene(10, 2)->ClassPrefix(), "CMenu10_2ContentsScene");
    EXPECT_EQ(FindExerciseScene(10, 2)->SceneName(), "Menu10_2ContentsScene");
}

} // namespace
} // namespace sansu
