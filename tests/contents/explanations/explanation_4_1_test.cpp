// The explanation of addition, "Menu4_1ContentsScene": the step times of its three pages
// and of the demonstration, the page turns, the first-view clear at the start of page 3's
// button, and the whole explanation watched on a first and on a second visit.
#include <gtest/gtest.h>

#include <string>

#include "explanation_tables.h"

namespace explanationtest {
namespace {

// Every test below builds its own scene from this name, so saved values and play time start afresh
// each time.
constexpr const char* kScene = "Menu4_1ContentsScene";

TEST(Explanation4_1Test, Page1PlaysOneSecondAfterTheMode) {
    ExplanationScene scene(kScene);
    scene.Enter();
    // The times in the table count from the start of the page, not from entering the scene.
    ExpectTimeline(scene, scene.FirstPageStart(), Page1Of4_1());
}

TEST(Explanation4_1Test, DemonstrationPutsTheBlocksTogetherWithoutSound) {
    ExplanationScene scene(kScene);
    scene.Enter();
    // The button must be on screen by now, or the tap below fails.
    scene.WaitUntil(scene.FirstPageStart() + 7.5);
    scene.MarkSounds();
    ASSERT_TRUE(scene.Tap(scene.OnPage(1, "AwaseruButton")));
    // The demonstration is timed from the moment the button's action runs, which is later than the
    // tap itself.
    ExpectTimeline(scene, scene.LastAction(), DemonstrationOf4_1());
    // The mark was set before the tap, so the click belongs in the list and any sound of the
    // demonstration would show up as an extra entry.
    EXPECT_EQ(scene.SoundsSinceMark(), (std::vector<std::string>{"Raw/click2"})) << "only the press sounds";
}

TEST(Explanation4_1Test, PagesTwoAndThreeFollowTheirPageTurns) {
    ExplanationScene scene(kScene);
    scene.Enter();
    scene.WaitUntil(scene.FirstPageStart() + 7.5);
    scene.Press(scene.OnPage(1, "AwaseruButton"));
    scene.WaitUntil(scene.LastAction() + 7.4);
    ASSERT_TRUE(scene.Tap(scene.OnPage(1, "NextButton1")));
    // The next page starts half a second after the button's action, so its step times are shifted
    // by that much.
    ExpectTimeline(scene, scene.LastAction() + 0.5, CounterWordPageOf4_1(2));
    EXPECT_EQ(scene.Pref("Menu4_1_1_Unlock"), -1) << "page 2's button clears nothing";
    EXPECT_FALSE(scene.DialogOpen());
    ASSERT_TRUE(scene.Tap(scene.OnPage(2, "NextButton2")));
    const double page3 = scene.LastAction() + 0.5;
    ExpectTimeline(scene, page3, CounterWordPageOf4_1(3));
}

TEST(Explanation4_1Test, FirstViewClearsAtTheStartOfPage3sButton) {
    ExplanationScene scene(kScene);
    scene.Enter();
    // Plays the first two pages and returns the start time of page 3, on which the times below are
    // based.
    const double page3 = Play4_1ToPage3(scene);
    scene.MarkSounds();
    // Looks just before and just after 10.5 s, which pins the clear to a window of twice the
    // slack.
    scene.WaitUntil(page3 + 10.5 - kSlack);
    EXPECT_EQ(scene.Pref("Menu4_1_1_Unlock"), -1);
    EXPECT_EQ(scene.ShownStars(), 0);
    EXPECT_FALSE(scene.DialogOpen());

    scene.WaitUntil(page3 + 10.5 + kSlack);
    EXPECT_EQ(scene.Pref("Menu4_1_1_Unlock"), 1);
    EXPECT_EQ(scene.Pref("Menu4_1_Unlock"), 1) << "the content is cleared: 4_2 opens";
    EXPECT_EQ(scene.Pref("Menu4_1_1_Unlock_Count"), 5);
    // The saved count is already 5 while the one in memory is still 0, so the two must not be
    // taken for the same value on a first visit.
    EXPECT_EQ(scene.Store().m_nStarUnlockCount, 0) << "the count in memory stays as it was loaded";
    EXPECT_EQ(scene.ShownStars(), 5) << "all five at once, without a fly-in";
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_TRUE(scene.DialogSays("クリアーしました。"));
    EXPECT_EQ(scene.CountSince("Raw/next_stage"), 1);
    EXPECT_EQ(scene.CountSince("Raw/kira"), 0) << "no star flies in";
}

TEST(Explanation4_1Test, WatchedToTheEndAndLeftOpensTheNextContent) {
    ExplanationScene scene(kScene);
    // The scene is entered directly here, so the choice normally made in the main menu has to be
    // set by hand for the sub menu that follows.
    scene.SetPref("SelectMainMenuNumber", 4);
    scene.Enter();
    const double page3 = Play4_1ToPage3(scene);
    // Half a second past the clear at 10.5 s, so the dialog is up and has to be closed before the
    // page's button is pressed.
    scene.WaitUntil(page3 + 11.0);
    ASSERT_TRUE(scene.DialogOpen());
    scene.Press("CloseButton");
    scene.app().Wait(0.4f);
    ASSERT_FALSE(scene.DialogOpen());

    scene.Press(scene.OnPage(3, "NextButton3"));
    EXPECT_TRUE(scene.Leaving());
    scene.app().Wait(2.0f);
    ASSERT_EQ(scene.runtime().ActiveSceneName(), "SubMenuScene");
    scene.app().Wait(2.4f); // the sub menu opens its first item
    eng::GameObject* icon = scene.Object("SubMenu3").ResolvePath("#1/#1/#1");
    ASSERT_NE(icon, nullptr);
    auto* image = icon->GetComponent<eng::Image>();
    // Stops the test when the image or its sprite is missing, because the next line reads through
    // both.
    ASSERT_TRUE(image && image->sprite());
    EXPECT_EQ(image->sprite()->resourcePath, "Object/Menu_2") << "4_2 is open in the sub menu";
}

TEST(Explanation4_1Test, SecondVisitShowsFiveStarsAndClearsNothing) {
    ExplanationScene scene(kScene);
    // The saved values must be there before the scene is entered, since it loads them then: the
    // stars are checked right after entering.
    scene.SetPref("Menu4_1_1_Unlock", 1);
    scene.SetPref("Menu4_1_Unlock", 1);
    scene.SetPref("Menu4_1_1_Unlock_Count", 5);
    scene.Enter();
    EXPECT_EQ(scene.ShownStars(), 5);
    EXPECT_EQ(scene.Store().m_nLevelNumber, 1);
    EXPECT_EQ(scene.Store().m_nStarUnlockCount, 5);
    const double page3 = Play4_1ToPage3(scene);
    scene.MarkSounds();
    // Past the moment at which a first visit would clear, so a dialog or sound that was going to
    // come would have come by now.
    scene.WaitUntil(page3 + 11.0);
    EXPECT_TRUE(Shown(scene.OnPage(3, "NextButton3")));
    EXPECT_FALSE(scene.DialogOpen());
    EXPECT_EQ(scene.CountSince("Raw/next_stage"), 0);
    EXPECT_EQ(scene.Pref("Menu4_1_1_Unlock_Count"), 5);
}

} // namespace
} // namespace explanationtest
