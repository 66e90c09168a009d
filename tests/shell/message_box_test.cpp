/*
 * Opens, answers and closes the message box in small scenes written for the test and checks which
 * action runs. The fixture loads a scene with the box prefab, and the actions passed to the box
 * append to a shared list that the tests compare. The box has two separate states: the dialog
 * type, which drops to 0 as soon as a close begins, and the animation flag, which stays set while
 * it opens or closes. Requests to show or close are refused during an animation, so the tests wait
 * between steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/common_dialgo_box.h"
#include "tests/shell/shell_fixture.h"

namespace {

using sansu::CCommonDialgoBox;

class DialogBoxTest : public ::testing::Test {
protected:
    // Writes both scenes first, then runs one frame so that the box has started and hidden itself
    // before a test uses it.
    DialogBoxTest() : app(shelltest::OptionsFor(assets)) {
        assets.WriteScene("Box", shelltest::SceneWith(R"({"template": "Prefabs/MessageBox"})"));
        assets.WriteScene("NoBox", shelltest::SceneWith(""));
        EXPECT_TRUE(app.LoadScene("Box"));
        app.Frame();
    }
    // Dereferences the instance unchecked, so it is for scenes with a box; the test without one
    // asks Instance directly.
    CCommonDialgoBox& Box() { return *CCommonDialgoBox::Instance(); }
    eng::GameObject& Root() { return Box().gameObject(); }
    eng::GameObject& Window() { return *Root().Child(0); }
    std::string TextAt(const char* path) { return Root().ResolvePath(path)->GetComponent<eng::Text>()->text(); }
    // The scale reaches zero only at the end of the closing animation, so this turns true later
    // than the dialog type turns 0.
    bool Closed() { return Root().transform().localScale() == eng::Vec3{0, 0, 0}; }
    // The review request: two actions.
    void OpenReview() {
        Box().ShowDialogBox("レビューのお願い", "アプリの評価をお願いします。", "評価", "また今度",
                            [this] { heard.push_back("yes"); }, [this] { heard.push_back("no"); });
    }

    // Must stay above app: members are built in the order of declaration, and the constructor
    // makes the app's options from the assets.
    shelltest::ShellAssets assets;
    eng::HeadlessApp app;
    std::vector<std::string> heard;
};

TEST_F(DialogBoxTest, ClosedWhenTheSceneStarts) {
    EXPECT_TRUE(Closed());
    EXPECT_EQ(Box().m_nDialogType, 0);
    EXPECT_FALSE(Box().m_IsAnimation);
}

TEST_F(DialogBoxTest, OpeningShowsTextsAndTheTwoButtons) {
    OpenReview();
    EXPECT_EQ(Box().m_nDialogType, 2);
    EXPECT_TRUE(Box().m_IsAnimation);
    EXPECT_EQ(TextAt("#0/#0"), "レビューのお願い");
    EXPECT_EQ(TextAt("#0/#1"), "アプリの評価をお願いします。");
    EXPECT_EQ(TextAt("#0/#2/#1/#0/#0"), "評価");
    EXPECT_EQ(TextAt("#0/#2/#1/#1/#0"), "また今度");
    // The window holds two button groups, and the two-button form hides the first by scale and
    // shows the second.
    EXPECT_EQ(Root().ResolvePath("#0/#2/#0")->transform().localScale(), (eng::Vec3{0, 0, 0}));
    EXPECT_EQ(Root().ResolvePath("#0/#2/#1")->transform().localScale(), eng::Vec3::One());
    // Stops one frame short of 0.4 s, where the flag must still be set; the next frame has to
    // clear it.
    app.Wait(0.4f - shelltest::kFrame);
    EXPECT_TRUE(Box().m_IsAnimation);
    app.Frame();
    EXPECT_FALSE(Box().m_IsAnimation);
    EXPECT_NEAR(Root().GetComponent<eng::Image>()->color().a, 0.8f, 1e-4f);
    EXPECT_NEAR(Window().transform().localScale().x, 1.0f, 1e-5f);
}

TEST_F(DialogBoxTest, EachButtonRunsItsActionThenCloses) {
    struct Case {
        const char* button;
        const char* action;
    };
    // The second round opens the same box again, so it also shows that a finished close leaves the
    // box ready for use.
    for (const Case& c : {Case{"YesButton", "yes"}, Case{"NoButton", "no"}}) {
        heard.clear();
        OpenReview();
        app.Wait(0.5f);
        EXPECT_TRUE(app.Tap(c.button));
        EXPECT_EQ(heard, std::vector<std::string>{c.action});
        // The type is 0 right after the tap, while the window still needs the 0.3 s below to
        // vanish.
        EXPECT_EQ(Box().m_nDialogType, 0);
        app.Wait(0.3f);
        EXPECT_TRUE(Closed());
        EXPECT_FALSE(Box().m_IsAnimation);
    }
}

TEST_F(DialogBoxTest, YesOnlyFormsNoButtonJustCloses) {
    int quits = 0;
    // Passes a single action, for the yes button; the no button has none and must still close the
    // box.
    Box().ShowDialogBox("メッセージ", "アプリをおわりますか。", "おわる", "まだ", [&] { ++quits; });
    app.Wait(0.5f);
    EXPECT_TRUE(app.Tap("NoButton"));
    app.Wait(0.3f);
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(Closed());
}

// A press uses up the action even when the close is refused. The first tap, at 0.2 s, runs it and
// leaves the box open; the second, after the opening, only closes.
TEST_F(DialogBoxTest, PressDuringOpeningRunsTheActionOnceOnly) {
    OpenReview();
    app.Wait(0.2f);
    EXPECT_TRUE(app.Tap("YesButton")); // the opening runs until 0.4 s
    EXPECT_EQ(heard, std::vector<std::string>{"yes"});
    EXPECT_EQ(Box().m_nDialogType, 2); // the close was refused during the opening
    app.Wait(0.5f);
    EXPECT_TRUE(app.Tap("YesButton"));
    app.Tap("NoButton"); // reaches the closing box or its dimmer
    EXPECT_EQ(heard, std::vector<std::string>{"yes"});
    EXPECT_EQ(Box().m_nDialogType, 0);
    app.Wait(0.3f);
    EXPECT_TRUE(Closed());
}

TEST_F(DialogBoxTest, PressWhileClosingRunsNothing) {
    OpenReview();
    app.Wait(0.5f);
    // Called directly and without a wait after it, so the tap below lands while the box is still
    // closing. Neither action may run then.
    Box().ClosePanel(); // the back key
    EXPECT_EQ(Box().m_nDialogType, 0);
    app.Tap("YesButton");
    app.Wait(0.5f);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(Closed());
}

TEST_F(DialogBoxTest, ShowDuringAnAnimationIsDropped) {
    OpenReview();
    app.Wait(0.1f);
    int other = 0;
    // At 0.1 s the opening is still running, so the whole request is dropped: the old texts stay,
    // and the yes button later runs the old action.
    Box().ShowDialogBox("リセット", "けしますか。", "リセット", "しない", [&] { ++other; });
    EXPECT_EQ(TextAt("#0/#0"), "レビューのお願い");
    app.Wait(0.5f);
    EXPECT_TRUE(app.Tap("YesButton"));
    EXPECT_EQ(heard, std::vector<std::string>{"yes"});
    EXPECT_EQ(other, 0);
    // Dropped as well while closing.
    Box().ShowDialogBox("リセット", "けしますか。", "リセット", "しない", [&] { ++other; });
    // A request accepted here would have set the type to 2 again.
    EXPECT_EQ(Box().m_nDialogType, 0);
}

TEST_F(DialogBoxTest, EachOpeningReplacesTheActions) {
    OpenReview();
    app.Wait(0.5f);
    Box().ClosePanel();
    // Lets the close finish; a request made during it would be dropped and the checks below would
    // test nothing.
    app.Wait(0.5f);
    int resets = 0;
    Box().ShowDialogBox("リセット", "けしますか。", "リセット", "しない", [&] { ++resets; });
    app.Wait(0.5f);
    // This opening has no action for the no button, so an action left over from the first opening
    // would show up in the list.
    EXPECT_TRUE(app.Tap("NoButton"));
    app.Wait(0.5f);
    EXPECT_TRUE(heard.empty()); // the review's no action is gone
    EXPECT_EQ(resets, 0);
    Box().ShowDialogBox("リセット", "けしますか。", "リセット", "しない", [&] { ++resets; });
    app.Wait(0.5f);
    EXPECT_TRUE(app.Tap("YesButton"));
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(DialogBoxTest, BoxCatchesTapsWhileOpen) {
    auto& under = app.runtime().CreateObject("Under", app.runtime().Find("Canvas"));
    under.transform().SetLocalPosition({0, -600, 0});
    under.AddComponent<eng::Image>();
    // Shows that the object can be tapped while the box is closed; without this the failed tap
    // below would prove nothing.
    EXPECT_TRUE(app.Tap("Under"));
    OpenReview();
    app.Wait(0.5f);
    EXPECT_FALSE(app.Tap("Under"));
}

TEST_F(DialogBoxTest, MissingBoxLogsAndGivesNothing) {
    ASSERT_TRUE(app.LoadScene("NoBox"));
    EXPECT_EQ(CCommonDialgoBox::Instance(), nullptr);
    EXPECT_TRUE(app.LogContains("CCommonDialgoBox - the scene needs one active message box"));
}

TEST_F(DialogBoxTest, BoxWithoutPartsDoesNotCrash) {
    // The component sits on an object without children or an image, so there is no window, text or
    // button for it to find.
    assets.WriteScene("Bare", R"({"objects": [{"name": "B", "components": [{"type": "CCommonDialgoBox"}]}]})");
    ASSERT_TRUE(app.LoadScene("Bare"));
    app.Frame();
    auto* box = CCommonDialgoBox::Instance();
    ASSERT_NE(box, nullptr);
    box->ShowDialogBox("a", "b", "c", "d", [] {});
    app.Wait(0.5f);
    // The flag has to clear even with nothing to animate, or later requests to show or close would
    // be refused for good.
    EXPECT_FALSE(box->m_IsAnimation);
    box->ClosePanel();
    app.Wait(0.5f);
    EXPECT_FALSE(box->m_IsAnimation);
    EXPECT_EQ(box->m_nDialogType, 0);
    EXPECT_TRUE(app.LogContains("lacks part of its window"));
}

} // namespace
