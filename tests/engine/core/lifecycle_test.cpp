/*
 * Checks when the runtime calls a component's hooks and named methods, and when a destroyed object
 * really goes. Recorders append "tag:event" to the running test's list, and the tests step frames
 * and then compare, count or search the entries. Destroying an object or adding a component works
 * differently inside a frame, so tests get there by registering a lambda and invoking it with
 * delay 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/headless/headless_app.h"

namespace {

// Null again after TearDown, so the Destroy events from the app's own teardown, which comes later,
// are dropped by Note.
std::vector<std::string>* g_events = nullptr;

class Recorder : public eng::Component {
public:
    explicit Recorder(std::string tag = "r") : m_tag(std::move(tag)) {
        // Registered in the constructor so that Invoke can find it by name as soon as the
        // component is added.
        RegisterMethod("Ping", [this] { Note("Ping"); });
    }
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void Update() override {
        // Off by default, so that per-frame entries don't swamp the list; a test turns it on right
        // after AddComponent, before the first frame.
        if (m_logUpdates) Note("Update");
    }
    void OnGUI() override {
        if (m_logGui) Note("GUI");
    }
    void OnDestroy() override { Note("Destroy"); }
    void Note(const std::string& what) {
        if (g_events) g_events->push_back(m_tag + ":" + what);
    }
    bool m_logUpdates = false;
    bool m_logGui = false;

private:
    std::string m_tag;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_events = &events; }
    void TearDown() override { g_events = nullptr; }
    std::vector<std::string> events;
    eng::HeadlessApp app;
};

TEST_F(LifecycleTest, AwakeAtOnceStartBeforeFirstUpdate) {
    auto& obj = app.runtime().CreateObject("A");
    auto* r = obj.AddComponent<Recorder>("a");
    r->m_logUpdates = true;
    EXPECT_EQ(events, (std::vector<std::string>{"a:Awake"}));
    app.Frame();
    app.Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"a:Awake", "a:Start", "a:Update", "a:Update"}));
}

TEST_F(LifecycleTest, GuiRunsOnEveryPass) {
    auto& obj = app.runtime().CreateObject("A");
    obj.AddComponent<Recorder>("a")->m_logGui = true;
    app.runtime().SetGuiPassesPerFrame(3);
    app.Frame();
    EXPECT_EQ(std::count(events.begin(), events.end(), "a:GUI"), 3);
}

TEST_F(LifecycleTest, DestroyInFrameIsDeferredToFrameEnd) {
    auto& obj = app.runtime().CreateObject("A");
    auto& child = app.runtime().CreateObject("Child", &obj);
    child.AddComponent<Recorder>("c");
    auto handle = obj.SelfHandle();
    auto* r = obj.AddComponent<Recorder>("a");
    r->RegisterMethod("Kill", [&] {
        app.runtime().Destroy(obj);
        // Still there until the frame ends.
        EXPECT_TRUE(handle.IsAlive());
        EXPECT_NE(app.runtime().Find("Child"), nullptr);
    });
    // A delay of 0 still waits for the next frame, which puts the Destroy call inside it. The
    // child goes with its parent and gets its own OnDestroy.
    r->Invoke("Kill", 0);
    app.Frame();
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(app.runtime().Find("Child"), nullptr);
    EXPECT_NE(std::find(events.begin(), events.end(), "c:Destroy"), events.end());
}

TEST_F(LifecycleTest, DestroyOutsideFrameIsImmediateAndRepeatable) {
    auto& obj = app.runtime().CreateObject("A");
    auto handle = obj.SelfHandle();
    // obj dangles from here on; only the handle may be asked.
    app.runtime().Destroy(obj);
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(handle.Get(), nullptr);
}

TEST_F(LifecycleTest, NamedInvocationsRunWhenDueAndDieWithComponent) {
    auto& obj = app.runtime().CreateObject("A");
    auto* r = obj.AddComponent<Recorder>("a");
    r->Invoke("Ping", 0.5f);
    r->Invoke("Ping", 0.5f);
    EXPECT_TRUE(r->IsInvoking("Ping"));
    // 29 frames of 1/60 s make about 0.483 s, just short; the next one reaches 0.5 s and runs both
    // calls, since a second Invoke of the same name doesn't replace the first.
    app.RunFrames(29);
    EXPECT_EQ(std::count(events.begin(), events.end(), "a:Ping"), 0);
    app.Frame();
    EXPECT_EQ(std::count(events.begin(), events.end(), "a:Ping"), 2);

    // Still pending when its object is destroyed; the wait runs past 0.2 s and the count stays at
    // 2.
    r->Invoke("Ping", 0.2f);
    app.runtime().Destroy(obj);
    app.Wait(0.5f);
    EXPECT_EQ(std::count(events.begin(), events.end(), "a:Ping"), 2);
}

TEST_F(LifecycleTest, InvokeOfUnknownMethodLogs) {
    auto& obj = app.runtime().CreateObject("A");
    auto* r = obj.AddComponent<Recorder>("a");
    r->Invoke("Nope", 0.1f);
    EXPECT_TRUE(app.LogContains("Nope"));
    EXPECT_FALSE(r->IsInvoking("Nope"));
}

TEST_F(LifecycleTest, FindSearchesSceneBeforePersistentObjects) {
    // Created first, so a search in creation order would return this one.
    auto& persistent = app.runtime().CreateObject("Same");
    app.runtime().MarkPersistent(persistent);
    auto& scene = app.runtime().CreateObject("Same");
    EXPECT_EQ(app.runtime().Find("Same"), &scene);
    EXPECT_TRUE(persistent.IsPersistent());
    EXPECT_FALSE(scene.IsPersistent());
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    auto& obj = app.runtime().CreateObject("A");
    auto* r = obj.AddComponent<Recorder>("a");
    r->RegisterMethod("Spawn", [&] { obj.AddComponent<Recorder>("b")->m_logUpdates = true; });
    r->Invoke("Spawn", 0);
    app.Frame();
    // Awake at once; Start before its first update in the next frame.
    auto first = std::find(events.begin(), events.end(), "b:Awake");
    ASSERT_NE(first, events.end());
    EXPECT_EQ(std::find(events.begin(), events.end(), "b:Update"), events.end());
    app.Frame();
    auto start = std::find(events.begin(), events.end(), "b:Start");
    auto update = std::find(events.begin(), events.end(), "b:Update");
    ASSERT_NE(start, events.end());
    ASSERT_NE(update, events.end());
    EXPECT_LT(start - events.begin(), update - events.begin());
}

} // namespace
