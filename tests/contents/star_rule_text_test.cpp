// The congratulation text each mode passes to the star rule comes from its scene's catalogue
// row: a mode whose class name or level does not fit its scene would show the wrong text on
// a content's last level, or the last text too early.
#include <gtest/gtest.h>

#include <string>

#include "contents/common/answer_mode.h"
#include "contents/contents_fixture.h"
#include "contents/numbers/menu1_2_tracing_mode.h"
#include "engine/core/game_object.h"
#include "frame/exercise_scene_catalogue.h"

namespace {

using sansu::ExerciseSceneRow;

std::string TextOfLevel(eng::GameObject& modeObject, const ExerciseSceneRow& row, int level) {
    if (row.variant == sansu::FrameVariant::TenLevel) {
        auto* tracing = modeObject.GetComponent<sansu::CMenu1_2ContentsSceneEasyMode>();
        if (!tracing) return "no tracing mode";
        tracing->m_nPracticeNumber = level;
        return tracing->DialogText();
    }
    auto* mode = modeObject.GetComponent<sansu::CAnswerMode>();
    return mode ? std::string(mode->DialogText()) : "no answer mode";
}

TEST(StarRuleText, EveryModeOfEveryLevelSceneTakesItsRowsText) {
    for (const ExerciseSceneRow& row : sansu::ExerciseSceneCatalogue()) {
        if (row.variant == sansu::FrameVariant::Explanation) continue;
        SCOPED_TRACE(row.SceneName());
        contentstest::ContentsScene scene(row.SceneName());
        ASSERT_TRUE(scene.app().LoadScene(row.SceneName()));
        for (int level = 1; level <= row.LevelCount(); ++level) {
            eng::GameObject* modeObject = scene.runtime().Find(row.Level(level)->modeObject);
            ASSERT_NE(modeObject, nullptr) << "level " << level;
            EXPECT_EQ(TextOfLevel(*modeObject, row, level), row.StarRuleText(level)) << "level " << level;
        }
        EXPECT_FALSE(scene.app().LogContains("names no exercise scene"));
    }
}

// A mode made outside any scene's registration has no row to read.
class UnnamedMode final : public sansu::CAnswerMode {
public:
    UnnamedMode() : CAnswerMode(sansu::ModeLevel::Difficult) {}
    void CrateQuestion() override {}

protected:
    void ShowQuestion() override {}
    eng::Text* EntryText() override { return nullptr; }
};

TEST(StarRuleText, AModeThatNamesNoSceneLogsAndGivesTheNextPracticeText) {
    eng::HeadlessApp app;
    auto* mode = app.runtime().CreateObject("DifficultMode").AddComponent<UnnamedMode>();
    EXPECT_EQ(mode->DialogText(), sansu::kNextPracticeText);
    EXPECT_TRUE(app.LogContains("names no exercise scene"));
}

} // namespace
