/*
 * Checks the life of the congratulation dialog: hidden at the start, growing in, turning and
 * shaking while open, and closing by call or by button. The dialog is hidden by a scale of zero,
 * and ShowDialog and CloseDialog drive it through timed tweens, so the tests move simulated time
 * forward and look at scales, angles and live tweens. m_bDialogShow stays true until the closing
 * has finished, and m_bAnimation marks the button's press animation. Several cases interrupt one
 * phase with another to see that no tween is left behind.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/congratulation_dialog_manager.h"
#include "tests/shell/shell_fixture.h"

namespace {

using sansu::CCongratulationDialogManager;

class CongratulationDialogTest : public ::testing::Test {
protected:
    CongratulationDialogTest() : app(shelltest::OptionsFor(assets)) {
        assets.WriteScene("Dialog", shelltest::SceneWith(R"({"template": "Prefabs/CongratulationDialog"})"));
        assets.WriteScene("NoDialog", shelltest::SceneWith(""));
        EXPECT_TRUE(app.LoadScene("Dialog"));
        app.Frame();
    }
    CCongratulationDialogManager& Dialog() { return *CCongratulationDialogManager::Instance(); }
    // The accessors below go by child order: rays first and panel second under the root, picture
    // first and text second under the panel. Reordering the prefab breaks them.
    eng::GameObject& Root() { return Dialog().gameObject(); }
    eng::GameObject& Rays() { return *Root().Child(0); }
    eng::GameObject& Ray(int i) { return *Rays().Child(i); }
    eng::GameObject& Panel() { return *Root().Child(1); }
    eng::GameObject& Picture() { return *Panel().Child(0); }
    float DimAlpha() { return Root().GetComponent<eng::Image>()->color().a; }
    // Reads x only, which is enough as long as the parts are scaled evenly.
    float Scale(eng::GameObject& o) { return o.transform().localScale().x; }
    // True while either ray picture has a live tween.
    bool RaysTurning() { return eng::tween::IsTweening(Ray(0)) || eng::tween::IsTweening(Ray(1)); }

    // Has to come before app, which is constructed from it.
    shelltest::ShellAssets assets;
    eng::HeadlessApp app;
};

// A scale of zero also keeps the close button from being tapped, although the object exists.
TEST_F(CongratulationDialogTest, HiddenWhenTheSceneStarts) {
    EXPECT_EQ(Root().transform().localScale(), (eng::Vec3{0, 0, 0}));
    EXPECT_FALSE(Dialog().m_bDialogShow);
    EXPECT_FALSE(app.Tap("CloseButton"));
}

// Follows the opening in time: at 0.2 s the dimmer has reached 0.8 and the rays are still at 0, at
// 0.4 s the rays are at full size, and at 0.5 s the panel is too and the rays turn.
TEST_F(CongratulationDialogTest, OpeningGrowsInAndTurnsTheRays) {
    Dialog().ShowDialog("次の練習ができるようになりました。");
    EXPECT_TRUE(Dialog().m_bDialogShow);
    EXPECT_EQ(Root().transform().localScale(), eng::Vec3::One());
    EXPECT_EQ(Panel().Child(1)->GetComponent<eng::Text>()->text(), "次の練習ができるようになりました。");
    // The dimmer covers the whole screen.
    EXPECT_EQ(Root().transform().size(), Root().parent()->transform().size());
    app.Wait(0.2f);
    EXPECT_NEAR(DimAlpha(), 0.8f, 1e-4f);
    EXPECT_NEAR(Scale(Rays()), 0.0f, 1e-5f);
    EXPECT_FALSE(RaysTurning());
    app.Wait(0.2f);
    EXPECT_NEAR(Scale(Rays()), 1.0f, 1e-5f);
    app.Wait(0.1f);
    EXPECT_NEAR(Scale(Panel()), 1.0f, 1e-5f);
    EXPECT_TRUE(RaysTurning());
    // Brings the time since opening to 1.5 s, which lies inside the picture's first shake, from
    // 1.2 to 1.7 s.
    app.Wait(1.0f);
    const float angle0 = Ray(0).transform().localRotationZ();
    // A small backward turn reads as a large angle, -10 as 350 for example, so anything above 180
    // shows the direction.
    const float angle1 = Ray(1).transform().localRotationZ();
    EXPECT_GT(angle0, 0.5f);     // ray 0 turns forwards
    EXPECT_GT(angle1, 180.0f);   // ray 1 turns backwards (read in [0, 360))
    // The picture shakes for 0.5 s every 1.7 s, starting after 1.2 s.
    EXPECT_TRUE(eng::tween::IsTweening(Picture()));
}

TEST_F(CongratulationDialogTest, CloseIsDoneAfterPointThreeSeconds) {
    Dialog().ShowDialog("クリアーしました。");
    app.Wait(2.0f);
    Dialog().CloseDialog();
    EXPECT_TRUE(Dialog().m_bDialogShow);
    // One frame before the end the dialog must still count as shown; the next frame completes the
    // close.
    app.Wait(0.3f - shelltest::kFrame);
    EXPECT_TRUE(Dialog().m_bDialogShow);
    app.Frame();
    EXPECT_FALSE(Dialog().m_bDialogShow);
    EXPECT_EQ(Root().transform().localScale(), (eng::Vec3{0, 0, 0}));
    EXPECT_FALSE(RaysTurning());
    // At 2.0 s the picture rests between two shakes, the next being due at 2.9 s. Closing must
    // remove the repeating tween as well, and leave the picture at its normal scale.
    EXPECT_FALSE(eng::tween::IsTweening(Picture()));
    EXPECT_EQ(Picture().transform().localScale(), eng::Vec3::One());
}

TEST_F(CongratulationDialogTest, CloseButtonPressAnimatesThenClosesOnce) {
    Dialog().ShowDialog("クリアーしました。");
    app.Wait(0.6f);
    EXPECT_TRUE(app.Tap("CloseButton")); // two frames
    EXPECT_TRUE(Dialog().m_bAnimation);
    // m_bAnimation is still true here, so this press must not start a second close.
    app.Tap("CloseButton"); // a second press inside the press animation
    app.Wait(0.2f);
    // The close started at 0.2 s after the first press and is over 0.3 s later.
    app.Wait(0.3f);
    EXPECT_FALSE(Dialog().m_bDialogShow);
    EXPECT_FALSE(Dialog().m_bAnimation);
    // The dialog counts as closed at 0.3 s, but the dimmer's fade runs 0.1 s longer. Only after
    // that can the list of live tweens be empty.
    app.Wait(0.2f); // the hidden dimmer's fade ends 0.4 s after the close started
    EXPECT_TRUE(eng::tween::PlayingTweens().empty());
}

// The first tap proves that the object can be hit at all, so the miss while the dialog is open is
// due to the dimmer. After closing, taps get through at 0.3 s, before the fade has ended, because
// the root is back at scale zero.
TEST_F(CongratulationDialogTest, DimmerCatchesTapsWhileOpen) {
    auto& under = app.runtime().CreateObject("Under", app.runtime().Find("Canvas"));
    under.AddComponent<eng::Image>();
    EXPECT_TRUE(app.Tap("Under"));
    Dialog().ShowDialog("クリアーしました。");
    app.Wait(0.5f);
    EXPECT_FALSE(app.Tap("Under"));
    Dialog().CloseDialog();
    app.Wait(0.3f);
    EXPECT_TRUE(app.Tap("Under"));
}

TEST_F(CongratulationDialogTest, ReopeningGrowsInAgain) {
    Dialog().ShowDialog("クリアーしました。");
    app.Wait(2.0f);
    Dialog().CloseDialog();
    app.Wait(0.5f);
    Dialog().ShowDialog("すべてクリアーしました。");
    // Read before a frame has passed: ShowDialog itself must set the scales to 0, or the parts
    // would appear at full size at once.
    EXPECT_NEAR(Scale(Rays()), 0.0f, 1e-5f);
    EXPECT_NEAR(Scale(Panel()), 0.0f, 1e-5f);
    app.Wait(0.5f);
    EXPECT_NEAR(Scale(Rays()), 1.0f, 1e-5f);
    EXPECT_NEAR(Scale(Panel()), 1.0f, 1e-5f);
    EXPECT_TRUE(RaysTurning());
}

// No close comes in between, so rays and panel stand at full size when the second call arrives. It
// has to reset them and replace the text.
TEST_F(CongratulationDialogTest, ShownWhileOpenRestartsTheGrowIn) {
    Dialog().ShowDialog("クリアーしました。");
    app.Wait(1.0f);
    Dialog().ShowDialog("すべてクリアーしました。");
    EXPECT_NEAR(Scale(Rays()), 0.0f, 1e-5f);
    EXPECT_NEAR(Scale(Panel()), 0.0f, 1e-5f);
    EXPECT_EQ(Panel().Child(1)->GetComponent<eng::Text>()->text(), "すべてクリアーしました。");
    app.Wait(0.5f);
    EXPECT_NEAR(Scale(Panel()), 1.0f, 1e-5f);
}

// The three moments fall before the first frame, during the dimmer's fade and during the growth of
// the rays (0.2 to 0.4 s). Steps still waiting at that point must be cancelled, or the rays would
// begin to turn in a closed dialog.
TEST_F(CongratulationDialogTest, CloseDuringTheOpeningLeavesNothingTurning) {
    for (float closeAt : {0.0f, 0.05f, 0.25f}) {
        SCOPED_TRACE(closeAt);
        Dialog().ShowDialog("クリアーしました。");
        app.Wait(closeAt);
        Dialog().CloseDialog();
        // Long enough to pass the 0.5 s in which the opening would have finished, so a step that
        // survived the close would show up.
        app.Wait(1.0f);
        EXPECT_FALSE(Dialog().m_bDialogShow);
        EXPECT_FALSE(RaysTurning());
        EXPECT_TRUE(eng::tween::PlayingTweens().empty());
        // The next opening grows the rays in as usual.
        Dialog().ShowDialog("クリアーしました。");
        // Halfway through the growth of the rays, so their scale must lie strictly between 0 and
        // 1. A leftover from the interrupted opening would show here.
        app.Wait(0.3f);
        EXPECT_GT(Scale(Rays()), 0.0f);
        EXPECT_LT(Scale(Rays()), 1.0f);
        app.Wait(0.2f);
        EXPECT_TRUE(RaysTurning());
        Dialog().CloseDialog();
        app.Wait(0.5f);
    }
}

// The fixture had a dialog in the scene before. Instance must give null after the load and not the
// one that went away with the old scene.
TEST_F(CongratulationDialogTest, MissingDialogLogsAndGivesNothing) {
    ASSERT_TRUE(app.LoadScene("NoDialog"));
    EXPECT_EQ(CCongratulationDialogManager::Instance(), nullptr);
    EXPECT_TRUE(app.LogContains("축하다이얼로그를 추가해주십시오"));
}

TEST_F(CongratulationDialogTest, DialogWithoutPartsDoesNotCrash) {
    // The object carries the manager alone, with no children, image or text.
    assets.WriteScene("Bare", R"({"objects": [{"name": "D", "components": [{"type": "CCongratulationDialogManager"}]}]})");
    ASSERT_TRUE(app.LoadScene("Bare"));
    app.Frame();
    auto* dialog = CCongratulationDialogManager::Instance();
    ASSERT_NE(dialog, nullptr);
    dialog->ShowDialog("クリアーしました。");
    app.Wait(1.0f);
    // Called directly, as there is no button to tap. Even without parts to animate, the sequence
    // must run to its end and clear m_bDialogShow.
    dialog->DialogCloseButtonAnimation();
    app.Wait(1.0f);
    EXPECT_FALSE(dialog->m_bDialogShow);
    EXPECT_TRUE(app.LogContains("needs the rays at #0"));
}

} // namespace
