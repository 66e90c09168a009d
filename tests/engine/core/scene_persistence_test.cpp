/*
 * Checks what a scene change keeps and what it ends, using small scene files that the fixture
 * writes before it starts the app and loads First. Tests attach counters, tweens and delayed calls
 * to objects, change the scene and then look at what is left and what still ran. A load asked for
 * outside a frame happens at once; one asked for inside a frame waits for its end.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/headless/headless_app.h"
#include "engine/tween/tween.h"
#include "support/fixture_assets.h"

namespace {

class Counter : public eng::Component {
public:
    Counter() { RegisterMethod("Tick", [this] { ++ticks; }); }
    int ticks = 0;
};

struct ScenePersistenceTest : ::testing::Test {
    // Declared before app so that it is destroyed after it.
    testsupport::FixtureAssets assets{true};
    std::unique_ptr<eng::HeadlessApp> app;

    void SetUp() override {
        assets.WriteScene("First", R"({"objects": [{"name": "SceneThing"}]})");
        assets.WriteScene("Second", R"({"objects": [{"name": "Other"}]})");
        eng::HeadlessOptions options;
        options.assetsDir = assets.Dir();
        app = std::make_unique<eng::HeadlessApp>(std::move(options));
        ASSERT_TRUE(app->LoadScene("First"));
    }
    eng::Runtime& rt() { return app->runtime(); }
};

TEST_F(ScenePersistenceTest, PersistentObjectsSurviveWithTheirTweensSceneObjectsDieWithTheirs) {
    auto& keeper = rt().CreateObject("Keeper");
    rt().MarkPersistent(keeper);
    auto* keeperCounter = keeper.AddComponent<Counter>();
    eng::tween::LocalMoveX(keeper, 100, 1.0f);
    keeperCounter->Invoke("Tick", 0.5f);

    eng::GameObject* sceneThing = rt().Find("SceneThing");
    ASSERT_NE(sceneThing, nullptr);
    auto* sceneCounter = sceneThing->AddComponent<Counter>();
    auto sceneHandle = sceneCounter->HandleAs<Counter>();
    bool sceneTweenDone = false;
    eng::tween::LocalMoveX(*sceneThing, 100, 1.0f).OnComplete([&] { sceneTweenDone = true; });
    sceneCounter->Invoke("Tick", 0.5f);
    bool ownerlessCall = false, ownedCall = false;
    // With no owner this call outlives the scene, while the next one is dropped along with
    // sceneCounter.
    eng::tween::DelayedCall(0.8f, [&] { ownerlessCall = true; });
    eng::tween::DelayedCall(*sceneCounter, 0.8f, [&] { ownedCall = true; });

    // Nothing is due at 0.2 s, the earliest being 0.5 s, so the load finds all the timers
    // unfinished. The later wait brings the total to 1.2 s, past the longest of them.
    app->Wait(0.2f);
    rt().LoadScene("Second"); // outside a frame: at once
    EXPECT_EQ(rt().ActiveSceneName(), "Second");
    EXPECT_FALSE(sceneHandle.IsAlive());
    EXPECT_EQ(rt().Find("SceneThing"), nullptr);
    EXPECT_EQ(rt().Find("Keeper"), &keeper);

    app->Wait(1.0f);
    EXPECT_NEAR(keeper.transform().localPosition().x, 100, 1e-3);
    EXPECT_EQ(keeperCounter->ticks, 1);
    EXPECT_FALSE(sceneTweenDone);
    EXPECT_TRUE(ownerlessCall);
    EXPECT_FALSE(ownedCall);
}

TEST_F(ScenePersistenceTest, LoadRequestedInAFrameHappensAtItsEndAndTheLastRequestWins) {
    auto* counter = rt().Find("SceneThing")->AddComponent<Counter>();
    counter->RegisterMethod("Leave", [&] {
        rt().LoadScene("First");
        rt().LoadScene("Second");
        EXPECT_EQ(rt().ActiveSceneName(), "First"); // not yet
    });
    counter->Invoke("Leave", 0);
    app->Frame();
    EXPECT_EQ(rt().ActiveSceneName(), "Second");
    // This First is the load from SetUp; the overridden request leaves no entry.
    EXPECT_EQ(rt().SceneLoadHistory(), (std::vector<std::string>{"First", "Second"}));
}

TEST_F(ScenePersistenceTest, AMissingOrBrokenSceneKeepsTheOldOne) {
    // Valid JSON with an unknown component type, so the load fails on the content rather than for
    // lack of a file.
    assets.WriteScene("Broken", R"({"objects": [{"name": "X", "components": [{"type": "NoSuchClass"}]}]})");
    EXPECT_FALSE(rt().LoadSceneNow("Missing"));
    EXPECT_FALSE(rt().LoadSceneNow("Broken"));
    EXPECT_EQ(rt().ActiveSceneName(), "First");
    EXPECT_NE(rt().Find("SceneThing"), nullptr);
    EXPECT_TRUE(app->LogContains("NoSuchClass"));
}

TEST_F(ScenePersistenceTest, ReloadBuildsTheSceneAfresh) {
    eng::GameObject* before = rt().Find("SceneThing");
    // The new name marks the old object: if the reload kept it, Renamed would still be found. The
    // pointer before dangles after the reload.
    before->SetName("Renamed");
    rt().ReloadScene();
    EXPECT_NE(rt().Find("SceneThing"), nullptr);
    EXPECT_EQ(rt().Find("Renamed"), nullptr);
}

} // namespace
