/*
 * Checks how pointer and back-key input reaches objects, by driving a headless app and looking at
 * what the objects received. Most tests place image boxes on one canvas; a recording component on
 * a box appends "name:event" to a log shared by the whole test, so a single comparison covers who
 * got an event and in what order. Positions count from the parent's centre. The remaining tests
 * use button listeners, an event trigger, a component that polls during GUI passes, or the input
 * state itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/headless/headless_app.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"

namespace {

using eng::GameObject;
using eng::Vec2;

// Handles all six pointer events, so an object carrying it lets none of them pass up to a parent.
// The log is borrowed, and the fixture destroys it before the app; a Probe must therefore not
// write to it while being torn down.
class Probe : public eng::Component,
              public eng::IPointerDownHandler,
              public eng::IPointerUpHandler,
              public eng::IPointerClickHandler,
              public eng::IBeginDragHandler,
              public eng::IDragHandler,
              public eng::IEndDragHandler {
public:
    explicit Probe(std::vector<std::string>* log) : m_log(log) {}
    void OnPointerDown(eng::PointerEvent&) override { Note("down"); }
    void OnPointerUp(eng::PointerEvent&) override { Note("up"); }
    void OnPointerClick(eng::PointerEvent&) override { Note("click"); }
    void OnBeginDrag(eng::PointerEvent&) override { Note("begin"); }
    void OnDrag(eng::PointerEvent&) override { Note("drag"); }
    void OnEndDrag(eng::PointerEvent&) override { Note("end"); }

private:
    void Note(const char* what) { m_log->push_back(gameObject().name() + ":" + what); }
    std::vector<std::string>* m_log;
};

// Counts GUI passes that see the back key, not key presses, so one press can add more than 1.
class BackWatcher : public eng::Component {
public:
    void OnGUI() override {
        if (runtime().input().BackKeyWentDown()) ++seen;
    }
    int seen = 0;
};

struct InputTest : ::testing::Test {
    eng::HeadlessApp app;
    std::vector<std::string> log;
    GameObject* canvas = nullptr;

    void SetUp() override {
        canvas = &app.runtime().CreateObject("Canvas");
        canvas->AddComponent<eng::Canvas>();
    }
    // Without a parent the box goes on the fixture's canvas. With probe false it still has an
    // image and can be hit, but handles nothing itself.
    GameObject& Box(const char* name, Vec2 pos, Vec2 size, GameObject* parent = nullptr, bool probe = true) {
        auto& o = app.runtime().CreateObject(name, parent ? parent : canvas);
        o.transform().SetLocalPosition({pos.x, pos.y, 0});
        o.transform().SetSize(size);
        o.AddComponent<eng::Image>();
        if (probe) o.AddComponent<Probe>(&log);
        return o;
    }
};

TEST_F(InputTest, TopmostObjectTakesThePress) {
    Box("Under", {0, 0}, {200, 200});
    Box("Over", {50, 0}, {200, 200});
    // Over spans x -50 to 150 and was created later, so it wins at 100. At -90 only Under is
    // there.
    app.TapAt({100, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"Over:down", "Over:up", "Over:click"}));
    log.clear();
    app.TapAt({-90, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"Under:down", "Under:up", "Under:click"}));
}

// A 200 x 200 window at the centre: what lies below it takes taps only inside it.
TEST_F(InputTest, ARectMaskStopsTapsOutsideItsRectangle) {
    auto& window = app.runtime().CreateObject("Window", canvas);
    window.transform().SetSize({200, 200});
    window.AddComponent<eng::RectMask>();
    auto& half = Box("Half", {50, 0}, {200, 200}, &window);     // x -50 to 150: partly inside
    auto& beside = Box("Beside", {300, 0}, {200, 200}, &window); // x 200 to 400: outside
    // The window spans x -100 to 100. 75 is inside both it and Half, 130 is on Half but outside
    // the window, and 300 is on Beside but outside the window, so only the first tap is logged.
    app.TapAt({75, 0});
    app.TapAt({130, 0});
    app.TapAt({300, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"Half:down", "Half:up", "Half:click"}));
    EXPECT_TRUE(app.IsShown(half));
    EXPECT_FALSE(app.IsShown(beside)) << "masked out";
    EXPECT_FALSE(app.TapReaches(beside));

    auto& inner = app.runtime().CreateObject("Inner", &window);
    inner.transform().SetLocalPosition({-100, 0, 0}); // x -200 to 0: overlaps the window's left half
    inner.transform().SetSize({200, 200});
    inner.AddComponent<eng::RectMask>();
    // Centred on Inner, this spans x -300 to 100, while the two masks leave only -100 to 0. The
    // tap at -50 gets through; the one at -150 is inside Inner but outside the window.
    Box("Nested", {0, 0}, {400, 200}, &inner);
    log.clear();
    app.TapAt({-50, 0});
    app.TapAt({-150, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"Nested:down", "Nested:up", "Nested:click"})) << "only where both overlap";
}

TEST_F(InputTest, EventsBubbleToNearestHandler) {
    auto& button = Box("Button", {0, 0}, {200, 100});
    // The label lies on top and takes the hit, but has no handler, so the events climb to its
    // parent.
    auto& label = Box("Label", {0, 0}, {100, 50}, &button, false);
    (void)label;
    app.TapAt({0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"Button:down", "Button:up", "Button:click"}));
}

TEST_F(InputTest, HitRules) {
    struct Case {
        const char* name;
        eng::Vec3 scale;
        bool groupBlocks;
        bool expectHit;
    };
    const Case cases[] = {
        {"plain", {1, 1, 1}, true, true},
        {"x scale 0", {0, 1, 1}, true, false},
        {"y scale 0", {1, 0, 1}, true, false},
        {"z scale 0 ignored", {1, 1, 0}, true, true},
        {"group does not catch taps", {1, 1, 1}, false, false},
    };
    for (const auto& c : cases) {
        log.clear();
        auto& parent = app.runtime().CreateObject("Parent", canvas);
        // Scale and group are set on the parent while the target stays plain, so each rule has to
        // carry down to children.
        parent.transform().SetLocalScale(c.scale);
        parent.AddComponent<eng::CanvasGroup>()->SetBlocksRaycasts(c.groupBlocks);
        Box("Target", {0, 0}, {100, 100}, &parent);
        app.TapAt({0, 0});
        EXPECT_EQ(!log.empty(), c.expectHit) << c.name;
        // A target left over from an earlier case would lie at the same spot and could log a tap
        // that the next case expects to miss.
        app.runtime().Destroy(parent);
    }
}

TEST_F(InputTest, DimmerBlocksWhatIsUnder) {
    Box("Button", {0, 0}, {200, 100});
    // An image without a handler still stops the tap. Events climb only to parents, and Button is
    // a sibling, so it hears nothing.
    Box("Dimmer", {0, 0}, {750, 1334}, nullptr, false);
    app.TapAt({0, 0});
    EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, SortOrderDecidesTheLayer) {
    auto& top = app.runtime().CreateObject("TopCanvas");
    // The fixture's canvas keeps its default order; 10 lifts this one above it.
    top.AddComponent<eng::Canvas>()->SetSortOrder(10);
    auto& high = app.runtime().CreateObject("High", &top);
    high.transform().SetSize({100, 100});
    high.AddComponent<eng::Image>();
    high.AddComponent<Probe>(&log);
    Box("Low", {0, 0}, {100, 100}); // later in hierarchy, but lower layer
    app.TapAt({0, 0});
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "High:down");
}

TEST_F(InputTest, DragAndUpGoToThePressedObjectEvenWhenHidden) {
    auto& target = Box("Target", {0, 0}, {100, 100});
    Box("Other", {300, 0}, {100, 100});
    app.Press({0, 0});
    // At scale 0 the target could no longer be hit, so whatever it gets from here on comes from
    // having been pressed.
    target.transform().SetLocalScale({0, 0, 0});
    app.MoveTo({150, 0});
    app.MoveTo({300, 0});
    app.Release({300, 0});
    // The first move gives begin and drag, the second only drag, and the release at the same point
    // adds none. Up comes before end, there is no click, and Other gets nothing although the
    // pointer ends on it.
    EXPECT_EQ(log, (std::vector<std::string>{"Target:down", "Target:begin", "Target:drag", "Target:drag",
                                             "Target:up", "Target:end"}));
}

TEST_F(InputTest, NoClickWhenReleasedElsewhere) {
    Box("A", {0, 0}, {100, 100});
    app.Press({0, 0});
    app.Release({300, 300});
    // The move to the release point is a drag of the pressed object; no click.
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:begin", "A:drag", "A:up", "A:end"}));
}

TEST_F(InputTest, ListenersMayChangeDuringDispatch) {
    auto& o = Box("Button", {0, 0}, {100, 100}, nullptr, false);
    auto* button = o.AddComponent<eng::Button>();
    int calls = 0;
    button->onClick().AddListener([&] {
        ++calls;
        // The listener removes itself while it is running and then goes on using its captures, so
        // the dispatch has to keep it alive until it returns.
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([&] { calls += 100; });
    });
    app.TapAt({0, 0});
    // 101 here would mean that the listener added during the dispatch was already called in it.
    // After the second tap, 102 would mean that the old one had survived.
    EXPECT_EQ(calls, 1);
    app.TapAt({0, 0});
    EXPECT_EQ(calls, 101);
}

TEST_F(InputTest, HandlerDestroyingItsObjectIsSafe) {
    auto& o = Box("Button", {0, 0}, {100, 100}, nullptr, false);
    auto* trigger = o.AddComponent<eng::EventTrigger>();
    // The object goes away on the press, while the rest of the tap is still to be delivered.
    trigger->AddListener(eng::EventTrigger::Type::PointerDown, [&](eng::PointerEvent&) { app.runtime().Destroy(o); });
    app.TapAt({0, 0});
    EXPECT_EQ(app.runtime().Find("Button"), nullptr);
}

TEST_F(InputTest, BackKeySeenOnEveryGuiPassOfOneFrame) {
    auto* watcher = app.runtime().CreateObject("W").AddComponent<BackWatcher>();
    app.Frame();
    app.Back();
    // Back() runs a frame itself, and by default a frame has two GUI passes, both of which see the
    // key. The next frame adds nothing; with four passes the total becomes 2 + 4 = 6.
    EXPECT_EQ(watcher->seen, 2);
    app.Frame();
    EXPECT_EQ(watcher->seen, 2);
    app.runtime().SetGuiPassesPerFrame(4);
    app.Back();
    EXPECT_EQ(watcher->seen, 6);
}

TEST_F(InputTest, PollingStateLastsOneFrame) {
    // Queued input is taken up by the next frame and is given in pixels, hence the conversion from
    // canvas coordinates.
    app.runtime().input().QueuePointerDown(app.ToPixel({0, 0}));
    app.Frame();
    // The frame that saw the press has ended: the flag is gone, the pointer is held.
    EXPECT_FALSE(app.runtime().input().PointerWentDown());
    EXPECT_TRUE(app.runtime().input().PointerHeld());
}

TEST_F(InputTest, TapByNameReportsHiddenTargets) {
    auto& b = Box("Button", {0, 0}, {100, 100});
    EXPECT_TRUE(app.Tap("Button"));
    b.transform().SetLocalScale({0, 0, 1});
    // Drops the events of the successful tap, so an empty log below shows that the refused tap
    // sent none.
    log.clear();
    EXPECT_FALSE(app.Tap("Button"));
    EXPECT_TRUE(log.empty());
    // An unknown name is reported in the same way as a hidden target, with false.
    EXPECT_FALSE(app.Tap("Missing"));
}

} // namespace
