// "Menu1_2ContentsScene" end to end: digits traced through the real input clear a level
// with the fifth star and open the next page, the last page clears the content's last
// level, the background goes on behind the level menu and freezes when the scene is left.
#include <gtest/gtest.h>

#include <string>

#include "contents/tracing/tracing_fixture.h"
#include "support/scene_validation.h"

namespace tracingtest {
namespace {

// Apart from the check of the scene file, each test builds its own TracingScene, drives it by
// taps, drags and waits, and then reads back stored preferences, sounds and objects. Turn and
// LockShown reduce the scene to one value that can be compared, an angle or a visible lock. The
// waits let animations finish before the next input, and MarkSounds has to come before the action
// whose sounds CountSince counts.
float Turn(TracingScene& scene) { return scene.Object("BGObject1").transform().localRotationZ(); }

// Pages count from 1 but list children from 0, so page 2 is looked up under "#1/#0/#0". A path
// that finds no object counts as not shown.
bool LockShown(TracingScene& scene, int page) {
    eng::GameObject* lock = scene.Object("LevelSelectMenuSliderList").ResolvePath("#" + std::to_string(page - 1) + "/#0/#0");
    return lock && !contentstest::Hidden(*lock);
}

TEST(TracingSceneTest, TheSceneFileMeetsItsComponentsNeeds) { testsupport::ExpectSceneValid(kScene); }

TEST(TracingSceneTest, FiveDigitsClearTheFirstLevelAndTheSixthKeepsCounting) {
    TracingScene scene;
    scene.EnterLevel(1);
    EXPECT_TRUE(LockShown(scene, 2));
    for (int digit = 1; digit <= 4; ++digit) {
        scene.TraceDigit();
        EXPECT_EQ(scene.StoredStars(1), digit);
        EXPECT_FALSE(scene.DialogOpen());
        scene.app().Wait(1.3f); // the star lands
    }
    // Marked after the fourth star, so only the sounds of the clearing digit are counted.
    scene.MarkSounds();
    scene.TraceDigit();
    EXPECT_EQ(scene.StoredStars(1), 5);
    EXPECT_EQ(scene.Pref("Menu1_2_1_Unlock"), 1);
    EXPECT_EQ(scene.Pref("Menu1_2_Unlock"), 1) << "level 1 clears the content: 1_3 opens";
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_TRUE(scene.DialogSays("次の練習ができるようになりました。"));
    EXPECT_EQ(scene.CountSince("Raw/next_stage"), 1);
    scene.CloseDialog();

    // The count goes on from 5 to 6, but the clear dialog must not come a second time.
    scene.TraceDigit();
    EXPECT_EQ(scene.StoredStars(1), 6) << "the sixth digit is counted too";
    EXPECT_FALSE(scene.DialogOpen());
    scene.app().Wait(1.5f);

    scene.ReturnToMenu();
    EXPECT_FALSE(LockShown(scene, 2)) << "page 2 is open";
    EXPECT_TRUE(LockShown(scene, 3));
}

TEST(TracingSceneTest, ThePage9ClearOpensPage10WhichTracesZeroAndClearsTheLastLevel) {
    TracingScene scene;
    // With 4 stars stored, one traced digit makes 4 + 1 = 5 and clears the page, so neither page
    // needs five digits.
    scene.SetPref("Menu1_2_9_Unlock_Count", 4);
    scene.SetPref("Menu1_2_10_Unlock_Count", 4);
    scene.EnterLevel(9);
    scene.TraceDigit();
    EXPECT_EQ(scene.Pref("Menu1_2_9_Unlock"), 1);
    scene.CloseDialog();
    scene.ReturnToMenu();
    EXPECT_FALSE(LockShown(scene, 10));

    ASSERT_TRUE(scene.app().Tap("NextButton"));
    scene.app().Wait(0.75f);
    scene.StartLevel(10);
    scene.app().Wait(0.5f);
    EXPECT_EQ(scene.Mode().m_nPracticeNumber, 10);
    EXPECT_EQ(scene.Digit().name(), "Digit0");
    // A count of one shows that the digit of page 9 was taken away and not left beside the new
    // one.
    EXPECT_EQ(scene.Holder().childCount(), 1);
    scene.MarkSounds();
    scene.TraceDigit();
    EXPECT_EQ(scene.CountSince("Raw/0"), 1);
    EXPECT_EQ(scene.Pref("Menu1_2_10_Unlock"), 1);
    EXPECT_TRUE(scene.DialogSays("すべてクリアーしました。"));
}

TEST(TracingSceneTest, TheBackgroundSwingsBehindTheLevelMenuAndFreezesWhenTheSceneIsLeft) {
    TracingScene scene;
    scene.EnterLevel(1);
    scene.ReturnToMenu();
    const float before = Turn(scene);
    scene.app().Wait(0.5f);
    EXPECT_NE(Turn(scene), before) << "DestoryObject stops nothing";

    ASSERT_TRUE(scene.app().Tap("ModoruButton"));
    scene.app().Wait(0.25f); // the press animation, then the leave
    const float frozen = Turn(scene);
    scene.app().Wait(0.5f);
    EXPECT_EQ(Turn(scene), frozen) << "every tween stopped where it stood";
    scene.app().Wait(2.0f);
    EXPECT_EQ(scene.runtime().ActiveSceneName(), "SubMenuScene");
}

TEST(TracingSceneTest, EveryLevelStartReplacesTheTemplateAndLevelsShareNoProgress) {
    TracingScene scene;
    // Marks level 1 as cleared, which opens level 2 without tracing five digits.
    scene.SetPref("Menu1_2_1_Unlock", 1);
    scene.EnterLevel(1);
    // One drag clears a single step, so level 1 is left partly traced.
    scene.Drag(scene.At(0, 0), scene.At(0, 1));
    ASSERT_EQ(scene.Star().m_nClearedCount, 1);
    scene.ReturnToMenu();
    scene.StartLevel(2);
    scene.app().Wait(0.5f);
    EXPECT_EQ(scene.Digit().name(), "Digit2");
    EXPECT_EQ(scene.Holder().childCount(), 1);
    EXPECT_EQ(scene.Star().m_nClearedCount, 0);
    EXPECT_TRUE(scene.StarNear(scene.At(0, 0)));
    scene.TraceDigit();
    EXPECT_EQ(scene.StoredStars(2), 1);
    // The partly traced digit never became a star, so level 1 still reads -1 while level 2 has its
    // first.
    EXPECT_EQ(scene.StoredStars(1), -1);
}

} // namespace
} // namespace tracingtest
