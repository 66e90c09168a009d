/*
 * Drives the drawing pad through a headless app: simulated presses, moves and drags go in, and the
 * checks read the pad's stroke children, its own line and the button's picture. The fixture loads
 * a fresh scene for each test, so each one begins with drawing off and has to call Showtoggle
 * before a drag leaves a stroke. A stroke in progress lives in the pad's own line and moves to a
 * child object on release. After an erase the tests run one frame before they count children. The
 * scaled-layer test builds its own app, because it needs another window size and scene.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/line_renderer.h"
#include "shell/draw_line.h"
#include "shell/line_list.h"
#include "tests/shell/shell_fixture.h"

namespace {

using sansu::CDrawLine;
using sansu::CLineList;

class LineListTest : public ::testing::Test {
protected:
    LineListTest() : app(shelltest::OptionsFor(assets)) {
        assets.WriteScene("Pad", shelltest::SceneWith(R"({"template": "Prefabs/ScratchPad"})"));
        EXPECT_TRUE(app.LoadScene("Pad"));
        app.Frame();
    }
    // Dereferences without a check, so it is only valid while the loaded scene has a pad. Tests of
    // a missing pad call Instance() themselves.
    CLineList& Pad() { return *CLineList::Instance(); }
    eng::GameObject& PadObject() { return Pad().gameObject(); }
    // Counts every child of the pad as a stroke, which holds only while the pad has no children of
    // another kind.
    int Strokes() { return PadObject().childCount(); }
    // Does not check the index, so the tests assert Strokes() before they call it.
    CDrawLine& Stroke(int i) { return *PadObject().Child(i)->GetComponent<CDrawLine>(); }
    // An image without a sprite gives an empty string, but the button object and its Image must
    // exist.
    std::string ButtonIcon() {
        const auto& sprite = app.runtime().Find("FreeDrawButton")->GetComponent<eng::Image>()->sprite();
        return sprite ? sprite->resourcePath : "";
    }
    eng::LineRenderer& OwnLine() { return *PadObject().GetComponent<eng::LineRenderer>(); }

    // Must stay declared before `app`: members are built in declaration order, and the app's
    // options are made from this folder. It also outlives the app on destruction.
    shelltest::ShellAssets assets;
    eng::HeadlessApp app;
};

TEST_F(LineListTest, StartsOffWithThePenIconUntouched) {
    EXPECT_FALSE(Pad().IsDrawing());
    EXPECT_EQ(ButtonIcon(), "Object/pencil_icon"); // the template's own picture
    EXPECT_EQ(OwnLine().positionCount(), 0);
    EXPECT_FLOAT_EQ(OwnLine().startWidth(), 5.0f);
    EXPECT_EQ(OwnLine().numCornerVertices(), 10);
    EXPECT_EQ(OwnLine().numCapVertices(), 10);
    EXPECT_TRUE(OwnLine().useWorldSpace());
}

TEST_F(LineListTest, NothingIsCapturedWhileOff) {
    app.Drag({-100, 0}, {100, 0}, 0.2f);
    EXPECT_EQ(Strokes(), 0);
    EXPECT_TRUE(Pad().CurrentPoints().empty());
}

TEST_F(LineListTest, ADragBecomesAStrokeWithWorldPoints) {
    Pad().Showtoggle();
    EXPECT_TRUE(Pad().IsDrawing());
    EXPECT_EQ(ButtonIcon(), "Object/eraser_icon");
    app.Press({-100, 0});
    app.MoveTo({0, 50});
    EXPECT_EQ(OwnLine().positionCount(), 2); // the stroke being drawn is shown
    app.MoveTo({100, 50});
    app.Release({100, 50});
    ASSERT_EQ(Strokes(), 1);
    // Each point keeps the pressed x and y and gets z = 3. The press and two moves give three
    // points; the release at {100, 50} repeats the last one and adds none.
    const std::vector<eng::Vec3> expected{{-100, 0, 3}, {0, 50, 3}, {100, 50, 3}};
    EXPECT_EQ(Stroke(0).Points(), expected);
    auto* strokeLine = PadObject().Child(0)->GetComponent<eng::LineRenderer>();
    EXPECT_EQ(strokeLine->Positions(), expected);
    EXPECT_FLOAT_EQ(strokeLine->endWidth(), 5.0f);
    EXPECT_EQ(strokeLine->numCapVertices(), 10);
    EXPECT_EQ(OwnLine().positionCount(), 0);
    EXPECT_TRUE(Pad().CurrentPoints().empty());
}

TEST_F(LineListTest, RepeatedPointsAreSkipped) {
    Pad().Showtoggle();
    app.Press({0, 0});
    app.RunFrames(5);       // held still
    app.MoveTo({40, 0});
    // Differs from the previous point {40, 0} yet is still dropped, so a new point is compared
    // with the whole stroke and not just with its latest point.
    app.MoveTo({0, 0});     // back over its own first point
    app.MoveTo({0, 40});
    app.Release({0, 40});
    ASSERT_EQ(Strokes(), 1);
    EXPECT_EQ(Stroke(0).Points(), (std::vector<eng::Vec3>{{0, 0, 3}, {40, 0, 3}, {0, 40, 3}}));
}

TEST_F(LineListTest, ToggleTwiceErasesAndSwitchesOff) {
    Pad().Showtoggle();
    app.Drag({-50, -50}, {50, 50}, 0.1f);
    app.Drag({50, -50}, {-50, 50}, 0.1f);
    app.Frame();
    EXPECT_EQ(Strokes(), 2);
    Pad().Showtoggle();
    // The count follows a frame, so the test does not demand that the children are gone the moment
    // Showtoggle returns.
    app.Frame();
    EXPECT_EQ(Strokes(), 0);
    EXPECT_FALSE(Pad().IsDrawing());
    EXPECT_EQ(ButtonIcon(), "Object/pencil_icon");
}

TEST_F(LineListTest, NewQuestionErasesAndSwitchesOff) {
    Pad().Showtoggle();
    app.Drag({-50, -50}, {50, 50}, 0.1f);
    Pad().LineInitilize();
    app.Frame();
    EXPECT_EQ(Strokes(), 0);
    EXPECT_FALSE(Pad().IsDrawing());
    EXPECT_EQ(ButtonIcon(), "Object/pencil_icon");
    // From off as well.
    Pad().LineInitilize();
    // LineInitilize always ends in the off state, where Showtoggle would have switched drawing on
    // from here.
    EXPECT_FALSE(Pad().IsDrawing());
}

TEST_F(LineListTest, AFingerHeldAcrossOffAndOnDrawsNoStraySegment) {
    Pad().Showtoggle();
    app.Press({-100, -100});
    app.MoveTo({-90, -100});
    Pad().LineInitilize(); // a new question while the finger is down
    Pad().Showtoggle();    // drawing on again, finger still down
    // These moves belong to a press made before drawing was switched back on, so they add no
    // points. A stroke has to begin with its own press.
    app.MoveTo({100, 100});
    app.MoveTo({120, 100});
    EXPECT_TRUE(Pad().CurrentPoints().empty());
    EXPECT_EQ(OwnLine().positionCount(), 0);
    app.Release({120, 100});
    app.Frame();
    ASSERT_EQ(Strokes(), 1);
    EXPECT_TRUE(Stroke(0).Points().empty()); // a release without points makes an empty stroke
    app.Drag({0, 0}, {10, 0}, 0.05f);
    ASSERT_EQ(Strokes(), 2);
    // The new stroke starts at its own press {0, 0} and carries nothing over from {120, 100}.
    EXPECT_EQ(Stroke(1).Points().front(), (eng::Vec3{0, 0, 3}));
}

TEST_F(LineListTest, PressesStillReachButtonsUnderThePad) {
    auto& button = app.runtime().CreateObject("SomeButton", app.runtime().Find("Canvas"));
    button.AddComponent<eng::Image>();
    int clicks = 0;
    button.AddComponent<eng::Button>()->onClick().AddListener([&] { ++clicks; });
    Pad().Showtoggle();
    EXPECT_TRUE(app.Tap("SomeButton"));
    EXPECT_EQ(clicks, 1);
    // The same tap does both jobs: it clicks the button and, with drawing on, leaves a stroke.
    EXPECT_EQ(Strokes(), 1);
}

TEST_F(LineListTest, PenButtonIsTappableAboveTheStrokes) {
    Pad().Showtoggle();
    const eng::Vec2 centre = app.CentreOf(*app.runtime().Find("FreeDrawButton"));
    // Runs from 80 left of the button's centre to 40 right of it, so the stroke crosses the spot
    // before the button is tapped.
    app.Drag({centre.x - 80, centre.y}, {centre.x + 40, centre.y}, 0.1f);
    EXPECT_TRUE(app.Tap("FreeDrawButton"));
}

TEST_F(LineListTest, MissingPadLogsAndGivesNothing) {
    // Here the object has the right name but no pad component; the second scene lacks the object
    // altogether. Each lookup logs the same message once, which makes two.
    assets.WriteScene("NoPad", shelltest::SceneWith(R"({"name": "FreeDraw"})"));
    ASSERT_TRUE(app.LoadScene("NoPad"));
    EXPECT_EQ(CLineList::Instance(), nullptr);
    assets.WriteScene("Nothing", shelltest::SceneWith(""));
    ASSERT_TRUE(app.LoadScene("Nothing"));
    EXPECT_EQ(CLineList::Instance(), nullptr);
    EXPECT_EQ(app.log()->Count("FreeDrawを追加してください。"), 2);
}

TEST_F(LineListTest, PadWithoutButtonOrLineStillWorks) {
    // The pad stands alone, without a line renderer or a button. Toggling logs the missing image,
    // and strokes are still captured and erased.
    assets.WriteScene("Bare", R"({"objects": [{"name": "FreeDraw", "components": [{"type": "CLineList"}]}]})");
    ASSERT_TRUE(app.LoadScene("Bare"));
    app.Frame();
    Pad().Showtoggle();
    app.Drag({0, 0}, {30, 0}, 0.1f);
    EXPECT_EQ(Strokes(), 1);
    Pad().Showtoggle();
    app.Frame();
    EXPECT_EQ(Strokes(), 0);
    EXPECT_TRUE(app.LogContains("no image on an object 'FreeDrawButton'"));
}

} // namespace

namespace {

TEST(LineListLayer, StrokesStayUnderTheFingerInAScaledLayer) {
    shelltest::ShellAssets assets;
    assets.WriteScene("Tall", shelltest::SceneWith(R"({"template": "Prefabs/TopBarCanvase",
        "children": [{"template": "Prefabs/ScratchPad", "stretch": true}]})"));
    eng::HeadlessApp app(shelltest::OptionsFor(assets, nullptr, {1000, 2400}));
    ASSERT_TRUE(app.LoadScene("Tall"));
    app.runtime().Find("TopBarCanvase")->GetComponent<eng::CanvasScaler>()->SetMatchWidthOrHeight(0.7f);
    app.Frame();
    auto* pad = sansu::CLineList::Instance();
    ASSERT_NE(pad, nullptr);
    pad->Showtoggle();
    app.Drag({-200, 300}, {150, -100}, 0.1f);
    ASSERT_EQ(pad->gameObject().childCount(), 1);
    const auto& points = pad->gameObject().Child(0)->GetComponent<sansu::CDrawLine>()->Points();
    ASSERT_FALSE(points.empty());
    // Drawn with the layer's scaling, the first point lands on the pixel that was pressed.
    const float layerMatch = app.runtime().Find("TopBarCanvase")->GetComponent<eng::Canvas>()->Match();
    // Guards the test itself: with equal match values the check below would pass even if points
    // were stored in the camera's scale.
    ASSERT_NE(layerMatch, app.runtime().screen().CameraMatch());
    const eng::Vec2 drawnAt = app.runtime().screen().CanvasToPixel(points.front().xy(), layerMatch);
    const eng::Vec2 pressedAt = app.ToPixel({-200, 300});
    EXPECT_NEAR(drawnAt.x, pressedAt.x, 0.01f);
    EXPECT_NEAR(drawnAt.y, pressedAt.y, 0.01f);
}

} // namespace
