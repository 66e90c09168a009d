// The three scenes of topic 10 played from a fresh install to the end: each level answered
// right five times by reading its question off the screen, the cleared dialog, the next level
// unlocked, and level 4 (the word problems) clearing the content with "すべてクリアーしました。".
#include <gtest/gtest.h>

#include <string>

#include "contents/three_numbers/three_numbers_fixture.h"
#include "engine/ui/text.h"

namespace {

using namespace threenumberstest;

void AnswerFiveRight(ContentsScene& scene, int content, int level) {
    const std::string starKey = sansu::StarCountKey(10, content, level);
    for (int star = 1; star <= 5; ++star) {
        ASSERT_FALSE(scene.DialogOpen()) << "before star " << star;
        const int answer = level == 4 ? StoryAnswer(scene) : ScreenAnswer(scene);
        TypeNumber(scene, answer);
        ASSERT_EQ(EntryOf(scene, level), std::to_string(answer));
        scene.PressCheck();
        scene.app().Wait(1.4f);
        ASSERT_EQ(scene.Pref(starKey), star) << "level " << level;
    }
}

class ThreeNumbersScene : public ::testing::TestWithParam<int> {};

TEST_P(ThreeNumbersScene, EveryLevelIsPlayedToItsEndAndTheWordProblemsClearTheContent) {
    const int content = GetParam();
    ContentsScene scene(SceneName(content), 100 + content);
    scene.Enter();
    const char* captions[] = {"かんたん", "ふつう", "むずかしい", "ぶんしょう"};
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_EQ(scene.Pref(sansu::LevelClearedKey(10, content, level)), -1);
        scene.StartLevel(level);
        EXPECT_EQ(scene.Object("ModeNameText").GetComponent<eng::Text>()->text(), captions[level - 1]);
        AnswerFiveRight(scene, content, level);
        EXPECT_TRUE(scene.DialogOpen());
        EXPECT_EQ(scene.DialogMessage(),
                  level == 4 ? "すべてクリアーしました。" : "次の練習ができるようになりました。");
        EXPECT_EQ(scene.Pref(sansu::LevelClearedKey(10, content, level)), 1);
        EXPECT_EQ(scene.Pref(sansu::StarCountKey(10, content, level)), 5);
        EXPECT_TRUE(scene.app().Tap("CloseButton"));
        scene.app().Wait(0.8f);
        ASSERT_FALSE(scene.DialogOpen());
        scene.ReturnToMenu();
    }
    EXPECT_EQ(scene.Pref(sansu::ContentClearedKey(10, content)), 1);
}

INSTANTIATE_TEST_SUITE_P(Topic10, ThreeNumbersScene, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Menu10_" + std::to_string(info.param); });

} // namespace
