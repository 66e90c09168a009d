// The explanation of the numbers to 20, "Menu8_1ContentsScene": its one page's step times,
// the numbers it speaks (10 at 6.5 s, then 10, 5 and 15), the first-view clear at 19 s, a
// leave before it, and a second visit.
#include <gtest/gtest.h>

#include <string>

#include "contents/number_explanations/number_explanation_tables.h"
#include "support/scene_validation.h"

namespace numberexplanationtest {
namespace {

constexpr const char* kScene = "Menu8_1ContentsScene";

TEST(Explanation8_1Test, TheSceneFileMeetsItsComponentsNeeds) { testsupport::ExpectSceneValid(kScene); }

// The ten is spoken twice as a whole number, at 6.5 s and at 13.72 s. The fifteen uses another
// clip for its ten, Raw/10_1, followed by the same Raw/5 that was heard alone at 15.32 s.
TEST(Explanation8_1Test, ThePageGathersTenAndThenFifteen) {
    ExplanationScene scene(kScene);
    scene.Enter();
    const double start = scene.FirstPageStart();
    explanationtest::ExpectTimeline(scene, start, PageOf8_1());
    // 15 is the teen word, then its unit digit 0.62 s later.
    ExpectSpoken(SpokenSince(scene, start),
                 {{"Raw/10", 6.5}, {"Raw/10", 13.72}, {"Raw/5", 15.32}, {"Raw/10_1", 17}, {"Raw/5", 17.62}});
}

TEST(Explanation8_1Test, TheLeaveButtonClearsTheContentWhenItPopsInAt19Seconds) {
    ExplanationScene scene(kScene);
    scene.Enter();
    const double start = scene.FirstPageStart();
    // The two waits lie a slack before and a slack after 19 s, so the keys must change within that
    // short span.
    scene.WaitUntil(start + 19 - kSlack);
    EXPECT_EQ(scene.Pref("Menu8_1_1_Unlock"), -1);
    // Marked between the two waits, so the single sound counted at the end falls at the moment of
    // the clear.
    scene.MarkSounds();
    scene.WaitUntil(start + 19 + kSlack);
    EXPECT_EQ(scene.Pref("Menu8_1_1_Unlock"), 1);
    EXPECT_EQ(scene.Pref("Menu8_1_Unlock"), 1);
    EXPECT_EQ(scene.Pref("Menu8_1_1_Unlock_Count"), 5);
    EXPECT_EQ(scene.ShownStars(), 5);
    EXPECT_TRUE(scene.DialogSays("クリアーしました。"));
    EXPECT_EQ(scene.CountSince("Raw/next_stage"), 1);
}

TEST(Explanation8_1Test, LeavingBefore19SecondsClearsNothing) {
    ExplanationScene scene(kScene);
    scene.Enter();
    // Half a second before the clear nearly the whole page has been seen, yet leaving now must
    // store neither the clear nor the star count.
    scene.WaitUntil(scene.FirstPageStart() + 18.5);
    scene.Press("ModeModoruButton");
    EXPECT_TRUE(scene.Leaving());
    scene.app().Wait(2.5f);
    EXPECT_EQ(scene.runtime().ActiveSceneName(), "SubMenuScene");
    EXPECT_EQ(scene.Pref("Menu8_1_1_Unlock"), -1);
    EXPECT_EQ(scene.Pref("Menu8_1_1_Unlock_Count"), -1);
}

TEST(Explanation8_1Test, WatchedToTheEndAndLeftByItsButton) {
    ExplanationScene scene(kScene);
    scene.SetPref("SelectMainMenuNumber", 8);
    scene.Enter();
    // By 19.5 s the button has popped in and the dialog lies over the page, so the dialog is
    // closed before the button is pressed.
    scene.WaitUntil(scene.FirstPageStart() + 19.5);
    scene.Press("CloseButton");
    scene.app().Wait(0.4f);
    scene.Press(scene.OnPage(1, "NextButton1"));
    EXPECT_TRUE(scene.Leaving());
    scene.app().Wait(2.0f);
    EXPECT_EQ(scene.runtime().ActiveSceneName(), "SubMenuScene");
    EXPECT_EQ(scene.Pref("Menu8_1_Unlock"), 1);
}

TEST(Explanation8_1Test, ASecondVisitShowsFiveStarsAndClearsNothing) {
    ExplanationScene scene(kScene);
    // These three values are what a first viewing stores. They are set before Enter because the
    // stars are checked right after it.
    scene.SetPref("Menu8_1_1_Unlock", 1);
    scene.SetPref("Menu8_1_Unlock", 1);
    scene.SetPref("Menu8_1_1_Unlock_Count", 5);
    scene.Enter();
    EXPECT_EQ(scene.ShownStars(), 5);
    scene.MarkSounds();
    // Runs past the moment that would clear the content on a first visit. The button still pops
    // in, but neither the dialog nor the sound comes again.
    scene.WaitUntil(scene.FirstPageStart() + 19.5);
    EXPECT_TRUE(explanationtest::Shown(scene.OnPage(1, "NextButton1")));
    EXPECT_FALSE(scene.DialogOpen());
    EXPECT_EQ(scene.CountSince("Raw/next_stage"), 0);
}

} // namespace
} // namespace numberexplanationtest
