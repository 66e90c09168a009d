// The shell's templates together in one scene, as an exercise scene uses them.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/line_renderer.h"
#include "engine/ui/text.h"
#include "shell/common_dialgo_box.h"
#include "shell/congratulation_dialog_manager.h"
#include "shell/fade_screen_manager.h"
#include "shell/line_list.h"
#include "shell/star_unlock_manager.h"
#include "support/scene_validation.h"
#include "tests/shell/shell_fixture.h"

namespace {

TEST(ShellTemplates, EveryShellTemplateIsValid) {
    for (const char* path : {"Prefabs/FadeScreenPrefabs", "Prefabs/drawline", "Prefabs/StarRow",
                             "Prefabs/CongratulationDialog", "Prefabs/MessageBox", "Prefabs/ScratchPad",
                             "Prefabs/TopBarCanvase"}) {
        // Adds the template's path to any failure below, which would otherwise not say which round
        // of the loop it came from.
        SCOPED_TRACE(path);
        testsupport::ExpectTemplateValid(path);
    }
}

TEST(ShellTemplates, ASceneWithEveryPieceMeetsItsContracts) {
    shelltest::ShellAssets assets;
    assets.WriteScene("Full", shelltest::FullShellScene());
    // Validates against the test's own folder, because the scene was written there. The demo scene
    // below is checked without a folder argument.
    testsupport::ExpectSceneValid("Full", assets.Dir());
}

TEST(ShellTemplates, DemoSceneIsValid) { testsupport::ExpectSceneValid("ShellManagersDemoScene"); }

// Starts each test with every shell template in one scene and one frame already run.
class ShellSceneTest : public ::testing::Test {
protected:
    ShellSceneTest() : app(shelltest::OptionsFor(assets)) {
        assets.WriteScene("Full", shelltest::FullShellScene());
        EXPECT_TRUE(app.LoadScene("Full"));
        app.Frame();
    }
    // The layer of the first object of that name.
    int SortOrderOf(const eng::GameObject& object) {
        // Compares addresses, so the caller passes the object itself. An object that has no entry
        // in the draw order gives -1.
        for (const auto& entry : eng::CollectDrawOrder(app.runtime()))
            if (entry.object == &object) return entry.sortOrder;
        return -1;
    }

    shelltest::ShellAssets assets;
    eng::HeadlessApp app;
};

TEST_F(ShellSceneTest, EveryManagerIsFound) {
    EXPECT_NE(sansu::CStarUnlockManager::Instance(), nullptr);
    EXPECT_NE(sansu::CCongratulationDialogManager::Instance(), nullptr);
    EXPECT_NE(sansu::CCommonDialgoBox::Instance(), nullptr);
    EXPECT_NE(sansu::CLineList::Instance(), nullptr);
    // The full scene lists no cover template, yet the manager must still be available.
    EXPECT_NE(sansu::CFadeScreenManager::Instance(), nullptr);
    // The streamed part runs only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(app.log()->Lines().empty()) << app.log()->Lines().front();
}

TEST_F(ShellSceneTest, LayersStackCanvasPadStarsDialogsTopBarCover) {
    auto* cover = sansu::CFadeScreenManager::Instance();
    auto* dialog = sansu::CCongratulationDialogManager::Instance();
    auto* box = sansu::CCommonDialgoBox::Instance();
    // The dialog, the box and the cover are opened before measuring, because the helper sees only
    // objects that are in the draw order at that moment.
    dialog->ShowDialog("クリアーしました。");
    box->ShowDialogBox("メッセージ", "アプリをおわりますか。", "おわる", "まだ", [] {});
    cover->FadeOutScreen(sansu::kCoverColor, nullptr, "", 66, true);
    const int canvas = SortOrderOf(*app.runtime().Find("Canvas"));
    const int pad = SortOrderOf(*app.runtime().Find("FreeDraw"));
    const int stars = SortOrderOf(sansu::CStarUnlockManager::Instance()->gameObject());
    const int congratulation = SortOrderOf(dialog->gameObject());
    const int message = SortOrderOf(box->gameObject());
    const int coverLayer = SortOrderOf(cover->gameObject());
    EXPECT_LT(canvas, pad);
    EXPECT_LT(pad, stars);
    EXPECT_LT(stars, congratulation);
    EXPECT_LT(congratulation, message);
    EXPECT_LT(message, coverLayer);
    // The cover and the top bar share a layer number, so this is an equality and not one more step
    // in the chain.
    EXPECT_EQ(coverLayer, SortOrderOf(*app.runtime().Find("TopBarCanvase")));
}

TEST_F(ShellSceneTest, ALevelPlayedThroughTheShell) {
    // Arrival: the cover slides off with the title.
    int revealed = 0;
    sansu::CFadeScreenManager::Instance()->FadeOutScreen(sansu::kCoverColor, [&] { ++revealed; }, "たしざん", 66, true);
    // Long enough for the cover to finish; the callback must have run exactly once by then.
    app.Wait(1.0f);
    ASSERT_EQ(revealed, 1);

    // Drawing while stars fly in.
    auto* pad = sansu::CLineList::Instance();
    pad->Showtoggle();
    app.Drag({-200, -300}, {200, -300}, 0.2f);
    EXPECT_EQ(pad->gameObject().childCount(), 1);
    auto* stars = sansu::CStarUnlockManager::Instance();
    stars->SetUnlockStar(0);
    for (int n = 1; n <= 4; ++n) {
        // Declared inside the loop and captured by reference, so the animation has to land within
        // this round. The wait of 1.3 seconds allows for that, and the check for 1 also catches a
        // callback that runs twice.
        int landed = 0;
        stars->PlayUnlockAnimation(n, [&] { ++landed; });
        app.Wait(1.3f);
        EXPECT_EQ(landed, 1);
    }
    // Clears the drawing while the stars stay, as a new question would, and leaves drawing
    // switched off.
    pad->LineInitilize();
    app.Frame();
    EXPECT_EQ(pad->gameObject().childCount(), 0);

    // The fifth star and the dialog, closed with its button.
    stars->SetUnlockStar(5);
    auto* dialog = sansu::CCongratulationDialogManager::Instance();
    dialog->ShowDialog("次の練習ができるようになりました。");
    app.Wait(1.0f);
    // Tap reports false when something above takes the touch. The same tap succeeds after the
    // dialog has closed, which shows that the dimmer blocked it and is gone.
    EXPECT_FALSE(app.Tap("FreeDrawButton")); // under the dimmer
    EXPECT_TRUE(app.Tap("CloseButton"));
    // Closing takes time, so the flag is read only after a wait.
    app.Wait(0.6f);
    EXPECT_FALSE(dialog->m_bDialogShow);
    EXPECT_TRUE(app.Tap("FreeDrawButton"));

    // Leaving: covered with the exit title.
    int covered = 0;
    sansu::CFadeScreenManager::Instance()->FadeInAndMoveNextScene(sansu::kCoverColor, [&] { ++covered; },
                                                                  "おわり", 66, true);
    app.Wait(1.2f);
    EXPECT_EQ(covered, 1);
    // The cover stays up after its callback, so nothing beneath can be pressed while the next
    // scene is due.
    EXPECT_FALSE(app.Tap("FreeDrawButton")); // under the cover
}

} // namespace

namespace {

// Runs the demo scene on the default game options instead of a generated folder, and works through
// its buttons one after another. The waits matter: a tap on a button that is still covered returns
// false, so each piece must have closed before the next is opened.
TEST(ShellDemoScene, ButtonsDriveEveryManager) {
    eng::HeadlessApp app(testsupport::GameOptions());
    ASSERT_TRUE(app.LoadScene("ShellManagersDemoScene"));
    app.Wait(1.2f); // the opening reveal
    EXPECT_TRUE(app.Tap("StarButton"));
    app.Wait(1.4f);
    // A scale of one means the star has finished its animation in the first slot.
    EXPECT_EQ(app.runtime().Find("Slot1")->Child(0)->transform().localScale(), eng::Vec3::One());
    EXPECT_TRUE(app.Tap("FreeDrawButton"));
    ASSERT_NE(sansu::CLineList::Instance(), nullptr);
    EXPECT_TRUE(sansu::CLineList::Instance()->IsDrawing());
    app.Drag({-200, 0}, {200, 100}, 0.3f);
    EXPECT_EQ(sansu::CLineList::Instance()->gameObject().childCount(), 2); // the pen tap and the drag
    EXPECT_TRUE(app.Tap("DialogButton"));
    app.Wait(0.6f);
    EXPECT_TRUE(sansu::CCongratulationDialogManager::Instance()->m_bDialogShow);
    EXPECT_TRUE(app.Tap("CloseButton"));
    app.Wait(0.6f);
    EXPECT_TRUE(app.Tap("BoxButton"));
    app.Wait(0.5f);
    EXPECT_EQ(sansu::CCommonDialgoBox::Instance()->m_nDialogType, 2);
    EXPECT_TRUE(app.Tap("NoButton"));
    // The box has to be gone before the cover button can be reached.
    app.Wait(0.4f);
    EXPECT_TRUE(app.Tap("CoverButton"));
    app.Wait(1.2f);
    // 1.2 seconds after the tap the cover is still closed; 1.1 seconds later it has opened by
    // itself and the same button responds.
    EXPECT_FALSE(app.Tap("StarButton")); // covered
    app.Wait(1.1f);
    EXPECT_TRUE(app.Tap("StarButton"));  // revealed again
}

} // namespace
