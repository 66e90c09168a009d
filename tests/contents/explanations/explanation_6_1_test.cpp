// The explanation of subtraction, "Menu6_1ContentsScene": the step times of its two pages
// and two demonstrations, the first-view clear 4 s into the second demonstration, and the
// whole explanation watched to its end.
#include <gtest/gtest.h>

#include <string>

#include "explanation_tables.h"

namespace explanationtest {
namespace {

// Shared by all tests here, each of which enters the scene anew and plays it from the first page.
constexpr const char* kScene = "Menu6_1ContentsScene";

TEST(Explanation6_1Test, Page1AndItsDemonstration) {
    ExplanationScene scene(kScene);
    scene.Enter();
    ExpectTimeline(scene, scene.FirstPageStart(), WordProblemPageOf6_1(1));
    scene.WaitUntil(scene.FirstPageStart() + 7.5);
    scene.MarkSounds();
    ASSERT_TRUE(scene.Tap(scene.OnPage(1, "AwaseruButton1")));
    // The action is still ahead when the tap returns. Stopping one frame before it shows that the
    // boing belongs to the demonstration and not to the press.
    scene.WaitUntil(scene.LastAction() - kFrame);
    EXPECT_EQ(scene.CountSince("Raw/boing"), 0);
    ExpectTimeline(scene, scene.LastAction(), Demonstration1Of6_1());
    // The mark precedes the tap, so the list holds the click as well and proves that the boing
    // plays just once.
    EXPECT_EQ(scene.SoundsSinceMark(), (std::vector<std::string>{"Raw/click2", "Raw/boing"}))
        << "the boing at the start of the demonstration";
}

TEST(Explanation6_1Test, Page2AndTheSecondDemonstrationClearAt4Seconds) {
    ExplanationScene scene(kScene);
    scene.Enter();
    scene.WaitUntil(scene.FirstPageStart() + 7.5);
    scene.Press(scene.OnPage(1, "AwaseruButton1"));
    // Lets the first demonstration play for 4.4 s, after which its page must offer the next button
    // for the tap below.
    scene.WaitUntil(scene.LastAction() + 4.4);
    ASSERT_TRUE(scene.Tap(scene.OnPage(1, "NextButton1")));
    ExpectTimeline(scene, scene.LastAction() + 0.5, WordProblemPageOf6_1(2));
    EXPECT_EQ(scene.Pref("Menu6_1_1_Unlock"), -1) << "page 2 alone clears nothing";

    scene.MarkSounds();
    ASSERT_TRUE(scene.Tap(scene.OnPage(2, "AwaseruButton2")));
    // Saved in a variable as the zero point of the second demonstration's step times.
    const double demonstration = scene.LastAction();
    ExpectTimeline(scene, demonstration, Demonstration2Of6_1());
    EXPECT_EQ(scene.CountSince("Raw/boing"), 1);
    // Following the timeline has already carried the play time past 4 s, so the clear can be
    // checked without another wait.
    EXPECT_EQ(scene.Pref("Menu6_1_1_Unlock"), 1);
    EXPECT_EQ(scene.Pref("Menu6_1_Unlock"), 1);
    EXPECT_EQ(scene.Pref("Menu6_1_1_Unlock_Count"), 5);
    // The five stars are saved and shown, but the count in memory keeps the 0 it had on entering.
    EXPECT_EQ(scene.Store().m_nStarUnlockCount, 0);
    EXPECT_EQ(scene.ShownStars(), 5);
    EXPECT_TRUE(scene.DialogSays("クリアーしました。"));
    EXPECT_EQ(scene.CountSince("Raw/next_stage"), 1);
}

TEST(Explanation6_1Test, ClearsOnlyOnceTheSecondDemonstrationHasRunFor4Seconds) {
    ExplanationScene scene(kScene);
    scene.Enter();
    const double demonstration = Play6_1ToDemonstration2(scene);
    // The two waits stand on either side of 4.0 s. An early clear fails the first pair of checks,
    // a late one the second.
    scene.WaitUntil(demonstration + 4.0 - kSlack);
    EXPECT_EQ(scene.Pref("Menu6_1_1_Unlock"), -1);
    EXPECT_FALSE(scene.DialogOpen());
    scene.WaitUntil(demonstration + 4.0 + kSlack);
    EXPECT_EQ(scene.Pref("Menu6_1_1_Unlock"), 1);
    EXPECT_TRUE(scene.DialogOpen());
}

TEST(Explanation6_1Test, WatchedToTheEndAndLeftByTheLastButton) {
    ExplanationScene scene(kScene);
    // Stands in for the choice in the main menu, so that leaving leads to the sub menu of content
    // 6.
    scene.SetPref("SelectMainMenuNumber", 6);
    scene.Enter();
    const double demonstration = Play6_1ToDemonstration2(scene);
    // 0.6 s after the clear, so its dialog is open and can be closed. It has to be gone before the
    // page's last button is used.
    scene.WaitUntil(demonstration + 4.6);
    scene.Press("CloseButton");
    scene.app().Wait(0.4f);
    ASSERT_FALSE(scene.DialogOpen());
    scene.Press(scene.OnPage(2, "NextButton2"));
    EXPECT_TRUE(scene.Leaving());
    // Time for the scene change. Until it is over the active scene may still be the explanation.
    scene.app().Wait(2.0f);
    ASSERT_EQ(scene.runtime().ActiveSceneName(), "SubMenuScene");
    EXPECT_EQ(scene.Pref("Menu6_1_Unlock"), 1);
    scene.app().Wait(2.4f);
    eng::GameObject* icon = scene.Object("SubMenu3").ResolvePath("#1/#1/#1");
    ASSERT_NE(icon, nullptr);
    auto* image = icon->GetComponent<eng::Image>();
    ASSERT_TRUE(image && image->sprite());
    EXPECT_EQ(image->sprite()->resourcePath, "Object/Menu_2") << "6_2 is open in the sub menu";
}

TEST(Explanation6_1Test, SecondVisitClearsNothing) {
    ExplanationScene scene(kScene);
    // Set before entering, as the scene reads its saved state at that point and shows the five
    // stars at once.
    scene.SetPref("Menu6_1_1_Unlock", 1);
    scene.SetPref("Menu6_1_Unlock", 1);
    scene.SetPref("Menu6_1_1_Unlock_Count", 5);
    scene.Enter();
    EXPECT_EQ(scene.ShownStars(), 5);
    const double demonstration = Play6_1ToDemonstration2(scene);
    scene.MarkSounds();
    // Half a second past the time of the first-view clear. The page's last button must still
    // appear, so the player can leave although nothing is cleared.
    scene.WaitUntil(demonstration + 4.5);
    EXPECT_TRUE(Shown(scene.OnPage(2, "NextButton2")));
    EXPECT_FALSE(scene.DialogOpen());
    EXPECT_EQ(scene.CountSince("Raw/next_stage"), 0);
    EXPECT_EQ(scene.Pref("Menu6_1_1_Unlock_Count"), 5);
}

} // namespace
} // namespace explanationtest
