// The explanation of order, "Menu2_1ContentsScene": the one timeline of its three pages,
// labels counted from one side and then from the other, a silent timeline with speaking
// labels, and the first-view clear 13.5 s into page 3.
#include <gtest/gtest.h>

#include <string>

#include "contents/number_explanations/number_explanation_tables.h"
#include "engine/ui/image.h"
#include "support/scene_validation.h"

namespace numberexplanationtest {
namespace {

constexpr const char* kScene = "Menu2_1ContentsScene";

// Reads the fade from the alpha of the Image's own color. The tests check it next to the table of
// steps, both at the end of each page and halfway through the fade.
float LineAlpha(ExplanationScene& scene, int page) {
    return scene.At(ChildOf(page, "#1")).GetComponent<eng::Image>()->color().a;
}

TEST(Explanation2_1Test, TheSceneFileMeetsItsComponentsNeeds) { testsupport::ExpectSceneValid(kScene); }

// One table, filled with the page number, serves all three pages, so a page whose children are in
// another order fails at its own step.
TEST(Explanation2_1Test, EveryPagePlaysTheSameTimelineOnItsOwnChildren) {
    ExplanationScene scene(kScene);
    scene.Enter();
    double start = scene.FirstPageStart();
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        explanationtest::ExpectTimeline(scene, start, OrderPageOf2_1(page));
        EXPECT_NEAR(LineAlpha(scene, page), 1.0f, 1e-4f);
        // Page 3's button leaves the scene instead of turning a page, so the loop stops before
        // pressing it.
        if (page == 3) break;
        scene.Press(scene.OnPage(page, "NextButton" + std::to_string(page)));
        // The next page's timeline starts half a second after the action of the button, and the
        // times of its table count from there.
        start = scene.LastAction() + 0.5;
    }
}

TEST(Explanation2_1Test, TheLineFadesInFromOneSecondOverHalfASecond) {
    ExplanationScene scene(kScene);
    scene.Enter();
    const double start = scene.FirstPageStart();
    scene.WaitUntil(start + 1 - kSlack);
    EXPECT_EQ(LineAlpha(scene, 1), 0.0f);
    // At 1.25 s half of the fade from 1 to 1.5 s has passed. The wide bounds ask only that the
    // line is partly visible, not for an exact value.
    scene.WaitUntil(start + 1.25);
    EXPECT_GT(LineAlpha(scene, 1), 0.2f);
    EXPECT_LT(LineAlpha(scene, 1), 0.8f);
    scene.WaitUntil(start + 1.5 + kSlack);
    EXPECT_NEAR(LineAlpha(scene, 1), 1.0f, 1e-4f);
}

TEST(Explanation2_1Test, TheLabelsCountFromOneSideAndThenFromTheOther) {
    ExplanationScene scene(kScene);
    scene.Enter();
    const double start = scene.FirstPageStart();
    // Labels 0 from item 0 on, labels 1 from item 3 back.
    scene.WaitUntil(start + 6.9);
    // By 6.9 s the first count has reached two items: labels 0 of items 0 and 1 show, those of
    // items 2 and 3 are still hidden.
    for (int item = 0; item < 4; ++item)
        EXPECT_EQ(explanationtest::Hidden(scene.At(LabelOf2_1(1, item, 0))), item > 1) << item;
    scene.WaitUntil(start + 11.9);
    // By 11.9 s the count from the other side has also reached two items: labels 1 of items 3 and
    // 2 show, those of items 1 and 0 are still hidden.
    for (int item = 0; item < 4; ++item)
        EXPECT_EQ(explanationtest::Hidden(scene.At(LabelOf2_1(1, item, 1))), item < 2) << item;
    // Each label names its place from its side.
    for (int item = 0; item < 4; ++item) {
        // The names are the numbers counted, and the two on one item add up to 5: item 0 has 1 and
        // 4, item 3 has 4 and 1.
        EXPECT_EQ(scene.At(LabelOf2_1(1, item, 0)).name(), std::to_string(item + 1));
        EXPECT_EQ(scene.At(LabelOf2_1(1, item, 1)).name(), std::to_string(4 - item));
    }
}

TEST(Explanation2_1Test, TheTimelineSpeaksNothingButATappedLabelSpeaksItsPlace) {
    ExplanationScene scene(kScene);
    scene.Enter();
    const double start = scene.FirstPageStart();
    // Waits past the last step at 13.5 s, so the empty list covers the whole timeline and the tap
    // that follows is the only source of sound.
    scene.WaitUntil(start + 13.9);
    EXPECT_TRUE(SpokenSince(scene, start).empty());
    // Label 1 of item 0 counts from the far side, so its place is 4 - 0 = 4 and the clip is Raw/4,
    // not Raw/1.
    ASSERT_TRUE(scene.Tap(scene.At(LabelOf2_1(1, 0, 1))));
    scene.WaitUntil(scene.LastAction() + kFrame);
    ExpectSpoken(SpokenSince(scene, start), {{"Raw/4", scene.LastAction() - start}});
}

// Checks a slack before and a slack after 13.5 s, so a clear tied to the start of the page or to
// its button being pressed would fail.
TEST(Explanation2_1Test, Page3ClearsTheContentAt13AndAHalfSecondsOnAFirstView) {
    ExplanationScene scene(kScene);
    scene.Enter();
    const double page3 = Play2_1ToPage3(scene);
    scene.WaitUntil(page3 + 13.5 - kSlack);
    EXPECT_EQ(scene.Pref("Menu2_1_1_Unlock"), -1);
    EXPECT_FALSE(scene.DialogOpen());
    scene.WaitUntil(page3 + 13.5 + kSlack);
    EXPECT_EQ(scene.Pref("Menu2_1_1_Unlock"), 1);
    EXPECT_EQ(scene.Pref("Menu2_1_Unlock"), 1);
    EXPECT_EQ(scene.Pref("Menu2_1_1_Unlock_Count"), 5);
    EXPECT_TRUE(scene.DialogSays("クリアーしました。"));
}

TEST(Explanation2_1Test, WatchedToTheEndAndLeftByTheLastButton) {
    ExplanationScene scene(kScene);
    scene.SetPref("SelectMainMenuNumber", 2);
    scene.Enter();
    const double page3 = Play2_1ToPage3(scene);
    // Half a second after the clear the dialog is open. It is closed first, since the page's
    // button does nothing while it is up.
    scene.WaitUntil(page3 + 14);
    scene.Press("CloseButton");
    scene.app().Wait(0.4f);
    scene.Press(scene.OnPage(3, "NextButton3"));
    scene.app().Wait(2.0f);
    EXPECT_EQ(scene.runtime().ActiveSceneName(), "SubMenuScene");
    EXPECT_EQ(scene.Pref("Menu2_1_Unlock"), 1);
}

TEST(Explanation2_1Test, APageButtonPressedWhileTheDialogIsOpenIsIgnored) {
    ExplanationScene scene(kScene);
    scene.Enter();
    const double page3 = Play2_1ToPage3(scene);
    scene.WaitUntil(page3 + 14);
    ASSERT_TRUE(scene.DialogOpen());
    // The result of the tap is not asserted, because what counts is that the scene stays. With the
    // dialog closed the same button starts the leave.
    scene.Tap(scene.OnPage(3, "NextButton3"));
    scene.app().Wait(0.5f);
    EXPECT_FALSE(scene.Leaving());
}

} // namespace
} // namespace numberexplanationtest
