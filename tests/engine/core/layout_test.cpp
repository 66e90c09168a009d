// Layout that follows the window: anchors, stretching on one axis, the canvas fit with its
// tall-screen match and safe area on every resize, and the notification of a size change.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/runtime.h"
#include "engine/headless/headless_app.h"
#include "engine/ui/canvas.h"

namespace {

using eng::Vec2;

constexpr float kEps = 0.01f;

void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, kEps);
    EXPECT_NEAR(a.y, b.y, kEps);
}

struct LayoutTest : ::testing::Test {
    eng::HeadlessApp app;
    eng::GameObject& Make(const char* name, eng::GameObject* parent = nullptr) {
        return app.runtime().CreateObject(name, parent);
    }
    // A parent laid out for the reference canvas, now `size` large.
    eng::GameObject& Layer(Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
        auto& layer = Make("Layer");
        layer.transform().SetReferenceSize(eng::kReferenceResolution);
        layer.transform().SetSize(size);
        layer.transform().SetPivot(pivot);
        return layer;
    }
};

TEST_F(LayoutTest, AnchoredObjectsKeepTheirDistanceToTheAnchoredEdge) {
    struct Case {
        const char* what;
        Vec2 layerSize, layerPivot;
        std::optional<Vec2> anchor;
        Vec2 position, expectedWorld;
    };
    const Case cases[] = {
        {"reference size: no change", {750, 1334}, {0.5f, 0.5f}, Vec2{0.5f, 1}, {0, 596}, {0, 596}},
        {"taller: top edge", {750, 1624}, {0.5f, 0.5f}, Vec2{0.5f, 1}, {0, 596}, {0, 741}},
        {"taller: bottom edge", {750, 1624}, {0.5f, 0.5f}, Vec2{0.5f, 0}, {0, -671}, {0, -816}},
        {"narrower: top right corner", {640, 1334}, {0.5f, 0.5f}, Vec2{1, 1}, {290, 570}, {235, 570}},
        {"wider: the middle stays", {2372, 1334}, {0.5f, 0.5f}, Vec2{0.5f, 0.5f}, {100, 10}, {100, 10}},
        {"wider: no anchor", {2372, 1624}, {0.5f, 0.5f}, std::nullopt, {300, 596}, {300, 596}},
        {"parent pivot at its corner", {850, 1434}, {0, 0}, Vec2{1, 1}, {700, 1300}, {800, 1400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& layer = Layer(c.layerSize, c.layerPivot);
        auto& object = Make("Object", &layer);
        object.transform().SetAnchor(c.anchor);
        object.transform().SetLocalPosition({c.position.x, c.position.y, 0});
        ExpectNear(object.transform().position().xy(), c.expectedWorld);
        // Placing it by world position keeps the anchor's share out of the local position.
        object.transform().SetPosition({c.expectedWorld.x + 5, c.expectedWorld.y, 0});
        ExpectNear(object.transform().localPosition().xy(), {c.position.x + 5, c.position.y});
    }
}

TEST_F(LayoutTest, StretchOnOneAxisAndTheReferenceItPassesOn) {
    auto& layer = Layer({2372, 1334});
    auto& band = Make("Band", &layer);
    band.transform().SetSize({750, 142});
    band.transform().SetStretch(true, false);
    EXPECT_EQ(band.transform().size(), (Vec2{2372, 142}));
    EXPECT_EQ(band.transform().ReferenceSize(), (Vec2{750, 142}));
    auto& column = Make("Column", &layer);
    column.transform().SetStretch(false, true);
    EXPECT_EQ(column.transform().size(), (Vec2{100, 1334}));
    // A stretched layer passes the reference on: its anchored children follow the edges.
    auto& nested = Make("Nested", &layer);
    nested.transform().SetStretch(true);
    auto& corner = Make("Corner", &nested);
    corner.transform().SetAnchor(Vec2{0, 1});
    corner.transform().SetLocalPosition({-300, 600, 0});
    ExpectNear(corner.transform().position().xy(), {-300 - (2372 - 750) / 2.0f, 600});
}

TEST(ScreenFit, MatchKeepsTheSafeAreaVisible) {
    struct Case {
        const char* what;
        Vec2 screen, area;
        float match;
        Vec2 expectedCanvas;
    };
    const Case cases[] = {
        {"reference shape", {750, 1334}, {750, 1334}, 0.5f, {750, 1334}},
        {"phone: fit the width", {616, 1334}, {750, 1334}, 0.5f, {750, 1624.4f}},
        {"phone: a narrower area keeps the match", {616, 1334}, {640, 1334}, 0.5f, {679.7f, 1472.0f}},
        {"very narrow: just the area's width", {400, 1400}, {640, 1334}, 0.5f, {640, 2240}},
        {"landscape: the height fits", {1334, 750}, {750, 1334}, 1.0f, {2372.7f, 1334}},
        {"landscape, width fit: raised to the height", {1334, 750}, {750, 1334}, 0.0f, {2372.7f, 1334}},
        {"tablet", {1536, 2048}, {750, 1334}, 1.0f, {1000.5f, 1334}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Screen screen;
        screen.SetSizePixels(c.screen);
        const float match = screen.MatchKeepingVisible(c.area, c.match);
        EXPECT_GE(match, 0.0f);
        EXPECT_LE(match, 1.0f);
        const Vec2 canvas = screen.CanvasSize(match);
        EXPECT_NEAR(canvas.x, c.expectedCanvas.x, 0.5f);
        EXPECT_NEAR(canvas.y, c.expectedCanvas.y, 0.5f);
    }
    eng::Screen empty;
    empty.SetSizePixels({0, 0});
    EXPECT_FLOAT_EQ(empty.MatchKeepingVisible({750, 1334}, 0.3f), 0.3f);
}

// A root canvas whose scaler has the tall-screen rule and a narrower safe area, with a bar
// anchored to its top edge; the window changes shape between frames.
TEST(CanvasFitOnResize, EveryFrameAfterASizeChangeTheLayerFollows) {
    eng::HeadlessApp app;
    auto& root = app.runtime().CreateObject("Canvas");
    root.AddComponent<eng::Canvas>();
    auto* scaler = root.AddComponent<eng::CanvasScaler>();
    scaler->SetTallScreenMatch(2.0f, 0.5f);
    scaler->SetSafeArea({640, 1334});
    auto& bar = app.runtime().CreateObject("Bar", &root);
    bar.transform().SetAnchor(Vec2{0.5f, 1});
    bar.transform().SetLocalPosition({0, 596, 0});

    struct Step {
        Vec2 screen;
        float match;  // the scaler's match for that shape
        Vec2 canvas;  // the layer's size in canvas units
    };
    const Step steps[] = {
        {{750, 1334}, 1.0f, {750, 1334}},   {{616, 1334}, 0.5f, {679.7f, 1472.0f}},
        {{400, 1400}, 0.5f, {640, 2240}},   {{1334, 750}, 1.0f, {2372.7f, 1334}},
        {{1000, 2000}, 1.0f, {667, 1334}},  {{750, 1334}, 1.0f, {750, 1334}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.screen.x) + " x " + std::to_string(step.screen.y));
        app.runtime().screen().SetSizePixels(step.screen);
        app.Frame();
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), step.match);
        const Vec2 size = root.transform().size();
        EXPECT_NEAR(size.x, step.canvas.x, 0.5f);
        EXPECT_NEAR(size.y, step.canvas.y, 0.5f);
        // The bar stays 71 units below the top edge.
        EXPECT_NEAR(bar.transform().position().y, size.y / 2 - 71, 0.5f);
    }
}

// Records every size-change notice with the root canvas's size at that moment.
class SizeWatcher : public eng::Component {
public:
    void OnScreenSizeChanged() override {
        const eng::GameObject* canvas = runtime().Find("Canvas");
        seen.push_back(canvas ? canvas->transform().size() : Vec2{});
    }
    std::vector<Vec2> seen;
};

TEST(ScreenSizeNotice, OnceAfterEachChangeWithTheCanvasesResized) {
    eng::HeadlessApp app;
    auto& root = app.runtime().CreateObject("Canvas");
    root.AddComponent<eng::Canvas>();
    root.AddComponent<eng::CanvasScaler>();
    auto* watcher = app.runtime().CreateObject("Watcher").AddComponent<SizeWatcher>();
    app.RunFrames(3);
    EXPECT_TRUE(watcher->seen.empty());

    app.runtime().screen().SetSizePixels({1334, 750});
    app.RunFrames(3);
    ASSERT_EQ(watcher->seen.size(), 1u);
    EXPECT_NEAR(watcher->seen[0].x, 2372.7f, 0.5f);

    // Two changes between frames make one notice, with the last size.
    app.runtime().screen().SetSizePixels({700, 700});
    app.runtime().screen().SetSizePixels({750, 1334});
    app.Frame();
    ASSERT_EQ(watcher->seen.size(), 2u);
    EXPECT_NEAR(watcher->seen[1].x, 750, 0.5f);
}

} // namespace
