// Delayed calls: with and without an owner, across destruction and scene loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/component.h"
#include "support/fixture_assets.h"
#include "tween_fixture.h"

namespace tweentest {
namespace {

using namespace eng;

class TweenDelayedCall : public TweenFixture {};

TEST_F(TweenDelayedCall, RunsOnceAfterItsDelay) {
    // 0.5 s are 30 frames: the call must still be pending after 29 and run on the next one. The
    // further 60 frames show that it does not repeat.
    auto handle = tween::DelayedCall(0.5f, Note("call"), true);
    Frames(29);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(handle.IsActive());
    Frames(1);
    EXPECT_EQ(Count("call"), 1);
    Frames(60);
    EXPECT_EQ(Count("call"), 1);
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweenDelayedCall, KilledCallNeverRuns) {
    auto handle = tween::DelayedCall(0.5f, Note("call"));
    Frames(10);
    handle.Kill();
    Frames(60);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenDelayedCall, OwnedCallDiesWithItsOwnersObject) {
    auto* owner = obj.AddComponent<Component>();
    auto handle = tween::DelayedCall(*owner, 0.5f, Note("call"));
    // Owning a delayed call does not make the component count as being tweened; the owner only
    // limits the call's lifetime.
    EXPECT_FALSE(tween::IsTweening(*owner));
    Frames(10);
    rt.Destroy(obj);
    // Checked before another frame is stepped: destroying the object between frames ends the call
    // at once.
    EXPECT_FALSE(handle.IsActive());
    Frames(60);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenDelayedCall, OnlyOwnerlessCallsSurviveASceneLoad) {
    // Declared before the runtime so that it is destroyed after it, which keeps the directory in
    // place while the runtime exists.
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "scenes");
    // The temporary stream closes at the end of this statement, so the scene is fully written
    // before it is loaded.
    std::ofstream(dir.Path() / "scenes" / "Tiny.json") << R"({"objects": [{"name": "Thing"}]})";
    RuntimeOptions options = ManualClockOptions();
    options.assetsDir = dir.Path();
    Runtime local(std::move(options));
    ASSERT_TRUE(local.LoadSceneNow("Tiny"));
    auto* owner = local.Find("Thing")->AddComponent<Component>();
    tween::DelayedCall(0.5f, Note("free"));
    tween::DelayedCall(*owner, 0.5f, Note("owned"));
    // Only the runtime declared here is stepped, never the fixture's, so whatever gets noted was
    // driven by it.
    auto move = tween::LocalMoveX(*local.Find("Thing"), 10, 0.5f).OnComplete(Note("move"));
    local.Step(0.1f);
    // Loading the same scene again replaces the object, so the owner pointer must not be used from
    // here on. The ten steps that follow cover 1 s, enough for a surviving 0.5 s call or move to
    // finish.
    ASSERT_TRUE(local.LoadSceneNow("Tiny"));
    for (int i = 0; i < 10; ++i) local.Step(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"free"}));
    EXPECT_FALSE(move.IsActive());
}

} // namespace
} // namespace tweentest
