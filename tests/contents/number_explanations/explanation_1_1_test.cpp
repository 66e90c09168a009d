// The explanation of the numbers 0 to 9, "Menu1_1ContentsScene": the step times and the
// spoken numbers of its three pages, the number tiles, the top star of the first page
// turn, and the first-view clear at the start of page 3's button.
#include <gtest/gtest.h>

#include <string>

#include "contents/number_explanations/number_explanation_tables.h"
#include "support/scene_validation.h"

namespace numberexplanationtest {
namespace {

constexpr const char* kScene = "Menu1_1ContentsScene";

TEST(Explanation1_1Test, TheSceneFileMeetsItsComponentsNeeds) { testsupport::ExpectSceneValid(kScene); }

// The number beside each clip is its time in seconds from the start of the page. Zero is spoken
// last, at 8 s, five seconds after the three.
TEST(Explanation1_1Test, Page1PopsInItsNineElementsAndSpeaksOneTwoThreeAndZero) {
    ExplanationScene scene(kScene);
    scene.Enter();
    const double start = scene.FirstPageStart();
    explanationtest::ExpectTimeline(scene, start, Page1Of1_1());
    ExpectSpoken(SpokenSince(scene, start), {{"Raw/1", 1}, {"Raw/2", 2}, {"Raw/3", 3}, {"Raw/0", 8}});
}

TEST(Explanation1_1Test, ATileTappedWhilePage1PopsInSpeaksAtOnceAndTheTimelineGoesOn) {
    ExplanationScene scene(kScene);
    scene.Enter();
    const double start = scene.FirstPageStart();
    // At 2.2 s the timeline has spoken 1 and 2 and speaks 3 only at 3 s, so the tile's word must
    // be the third entry.
    scene.WaitUntil(start + 2.2);
    ASSERT_TRUE(scene.Tap(scene.OnPage(1, "1")));
    // One frame beyond the action gives the sound time to be recorded.
    scene.WaitUntil(scene.LastAction() + kFrame);
    const std::vector<Spoken> spoken = SpokenSince(scene, start);
    ASSERT_EQ(spoken.size(), 3u);
    EXPECT_EQ(spoken[2].clip, "Raw/1") << "the tile speaks its number";
    EXPECT_NEAR(spoken[2].at, scene.LastAction() - start, kSlack) << "when its press animation ends";
    // Waits past the last spoken number at 8 s. The full list then shows the tile's word as an
    // extra entry, with 3 and 0 still at their own times.
    scene.WaitUntil(start + 10.5);
    ExpectSpoken(SpokenSince(scene, start),
                 {{"Raw/1", 1}, {"Raw/2", 2}, {"Raw/1", scene.LastAction() - start}, {"Raw/3", 3}, {"Raw/0", 8}});
}

TEST(Explanation1_1Test, TheFirstPageTurnSendsTheTopStarUpAndPage2SpeaksZeroToFour) {
    ExplanationScene scene(kScene);
    scene.Enter();
    scene.WaitUntil(scene.FirstPageStart() + 10.4);
    eng::GameObject& star = scene.Object("EasyModeTopStar");
    // Taken before the tap, so that the comparison below proves a movement and not just a star
    // that already stood at the top.
    const eng::Vec3 before = star.transform().position();
    ASSERT_TRUE(scene.Tap(scene.OnPage(1, "NextButton1")));
    // The star has arrived 0.2 s after the button's action, well before page 2 starts at 0.5 s.
    scene.WaitUntil(scene.LastAction() + 0.2 + kSlack);
    EXPECT_NE(before, star.transform().position());
    EXPECT_NEAR(star.transform().position().x, 0, 1e-3);
    EXPECT_NEAR(star.transform().position().y, 520, 1e-3);

    // A page's times count from its own start, half a second after the action of the button that
    // turned to it.
    const double page2 = scene.LastAction() + 0.5;
    explanationtest::ExpectTimeline(scene, page2, NumberPageOf1_1(2));
    ExpectSpoken(SpokenSince(scene, page2), {{"Raw/0", 0}, {"Raw/1", 1}, {"Raw/2", 2}, {"Raw/3", 3}, {"Raw/4", 4}});
    EXPECT_EQ(scene.Pref("Menu1_1_1_Unlock"), -1) << "page 2 clears nothing";
}

// Page 3 speaks one number a second from its first moment, as page 2 does, so 5 comes at 0 s and 9
// at 4 s.
TEST(Explanation1_1Test, Page3SpeaksFiveToNine) {
    ExplanationScene scene(kScene);
    scene.Enter();
    const double page3 = Play1_1ToPage3(scene);
    explanationtest::ExpectTimeline(scene, page3, NumberPageOf1_1(3));
    ExpectSpoken(SpokenSince(scene, page3), {{"Raw/5", 0}, {"Raw/6", 1}, {"Raw/7", 2}, {"Raw/8", 3}, {"Raw/9", 4}});
}

// Looks just before and just after 5 s, a slack to either side, which pins the clear to the moment
// the button pops in. One viewing fills all five stars at once, where the practice levels earn
// them one by one.
TEST(Explanation1_1Test, Page3sButtonClearsTheContentOnAFirstViewWhenItPopsIn) {
    ExplanationScene scene(kScene);
    scene.Enter();
    const double page3 = Play1_1ToPage3(scene);
    // Marked before the clear, so the count at the end covers its sound and shows that it plays
    // once.
    scene.MarkSounds();
    scene.WaitUntil(page3 + 5 - kSlack);
    EXPECT_EQ(scene.Pref("Menu1_1_1_Unlock"), -1);
    EXPECT_FALSE(scene.DialogOpen());
    scene.WaitUntil(page3 + 5 + kSlack);
    EXPECT_EQ(scene.Pref("Menu1_1_1_Unlock"), 1);
    EXPECT_EQ(scene.Pref("Menu1_1_Unlock"), 1);
    EXPECT_EQ(scene.Pref("Menu1_1_1_Unlock_Count"), 5);
    EXPECT_EQ(scene.ShownStars(), 5);
    EXPECT_TRUE(scene.DialogSays("クリアーしました。"));
    EXPECT_EQ(scene.CountSince("Raw/next_stage"), 1);
}

TEST(Explanation1_1Test, WatchedToTheEndAndLeftByTheLastButton) {
    ExplanationScene scene(kScene);
    scene.SetPref("SelectMainMenuNumber", 1);
    scene.Enter();
    const double page3 = Play1_1ToPage3(scene);
    // The clear at 5 s has opened the dialog by now. It has to be closed before the page's button
    // is pressed, because an open dialog keeps that button from working.
    scene.WaitUntil(page3 + 5.6);
    ASSERT_TRUE(scene.DialogOpen());
    scene.Press("CloseButton");
    scene.app().Wait(0.4f);
    scene.Press(scene.OnPage(3, "NextButton3"));
    EXPECT_TRUE(scene.Leaving());
    scene.app().Wait(2.0f);
    EXPECT_EQ(scene.runtime().ActiveSceneName(), "SubMenuScene");
    EXPECT_EQ(scene.Pref("Menu1_1_Unlock"), 1);
}

// Leaves in the middle of page 1. Both keys must still read -1, the value they have before a
// clear, so a viewing broken off stores neither the clear nor any stars.
TEST(Explanation1_1Test, TheBackKeyOnPage1LeavesWithoutClearing) {
    ExplanationScene scene(kScene);
    scene.Enter();
    scene.WaitUntil(scene.FirstPageStart() + 3.5);
    scene.Back();
    scene.app().Wait(2.5f);
    EXPECT_EQ(scene.runtime().ActiveSceneName(), "SubMenuScene");
    EXPECT_EQ(scene.Pref("Menu1_1_1_Unlock"), -1);
    EXPECT_EQ(scene.Pref("Menu1_1_1_Unlock_Count"), -1);
}

} // namespace
} // namespace numberexplanationtest
