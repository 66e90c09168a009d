// Killing tweens, from outside and from inside callbacks, and tweens dying with targets.
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tween_fixture.h"

namespace tweentest {
namespace {

using namespace eng;

class TweenKill : public TweenFixture {};

TEST_F(TweenKill, KillLeavesTheValueAndSkipsCompletion) {
    // Linear over 60 frames, so 30 frames give exactly half of 100 within the tolerance.
    auto handle = tween::LocalMoveX(obj, 100, 1.0f).SetEase(Ease::Linear).OnComplete(Note("complete"));
    Frames(30);
    handle.Kill();
    const float stopped = X();
    EXPECT_NEAR(stopped, 50.0f, 1e-3f);
    EXPECT_FALSE(handle.IsActive());
    Frames(60);
    EXPECT_EQ(X(), stopped);
    EXPECT_EQ(Count("complete"), 0);
    // The handle stays safe once the tween is gone.
    EXPECT_FALSE(handle.IsActive());
    EXPECT_FALSE(handle.IsComplete());
    // On a finished handle these calls do nothing: the value does not jump to the end, and the
    // late callback is never kept or run.
    handle.Kill(true);
    handle.SetEase(Ease::InQuad).OnComplete(Note("late"));
    Frames(1);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenKill, KillWithCompleteJumpsToTheEndOnce) {
    auto handle = tween::LocalMoveX(obj, 100, 1.0f).OnComplete(Note("complete"));
    Frames(10);
    // Asking for completion applies the end value and runs the completion callback inside this
    // call, without waiting for a frame. The second such call finds the tween finished, so the
    // count stays at 1.
    handle.Kill(true);
    EXPECT_EQ(X(), 100.0f);
    EXPECT_EQ(Count("complete"), 1);
    EXPECT_TRUE(handle.IsComplete());
    handle.Kill(true);
    Frames(60);
    EXPECT_EQ(Count("complete"), 1);
}

TEST_F(TweenKill, KillWithCompleteOfAnEvenYoyoEndsAtTheStart) {
    // The end is that of the whole loop sequence, not of the current cycle. Two yoyo cycles go 0
    // to 100 and back, so the final value is 0.
    auto handle = tween::LocalMoveX(obj, 100, 1.0f).SetLoops(2, LoopType::Yoyo);
    Frames(30);
    handle.Kill(true);
    EXPECT_EQ(X(), 0.0f);
}

TEST_F(TweenKill, KillWithCompleteDuringTheDelayStartsAndCompletes) {
    obj.transform().SetLocalPositionX(20);
    // Killed in its delay, the tween has not read its start yet. It must start first, reading 20
    // and resolving the relative end to 20 + 10 = 30, and only then complete, which also fixes the
    // order of the two callbacks.
    auto handle = tween::LocalMoveX(obj, 10, 1.0f).SetRelative().SetDelay(1.0f).OnStart(Note("start")).OnComplete(
        Note("complete"));
    Frames(5);
    handle.Kill(true);
    EXPECT_EQ(X(), 30.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(TweenKill, KillWithCompleteOnAnEndlessTweenOnlyStopsIt) {
    // An endless tween has no final value to jump to, so a kill with completion leaves it at the
    // current 50 and reports no completion.
    auto handle = tween::LocalMoveX(obj, 100, 1.0f).SetEase(Ease::Linear).SetLoops(-1).OnComplete(Note("complete"));
    Frames(30);
    handle.Kill(true);
    EXPECT_NEAR(X(), 50.0f, 1e-3f);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_EQ(Count("complete"), 0);
}

TEST_F(TweenKill, KillInsideItsOwnUpdateStopsAllFurtherCallbacks) {
    // Declared ahead of the tween so that the callback can capture it by reference; it is assigned
    // before any frame runs the callback.
    TweenHandle handle;
    int updates = 0;
    handle = tween::LocalMoveX(obj, 100, 1.0f).OnUpdate([&] {
        if (++updates == 3) handle.Kill();
    }).OnComplete(Note("complete"));
    // Twice the tween's length, so a kill that failed would show up both as extra updates and as a
    // completion.
    Frames(120);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(Count("complete"), 0);
}

TEST_F(TweenKill, KillWithCompleteInsideTheCompletingUpdateCompletesOnce) {
    TweenHandle handle;
    handle = tween::LocalMoveX(obj, 100, 0.5f).OnUpdate([&] {
        // The update of the last step already sees the exact end value. The kill completes the
        // tween from inside that step, and the step must then not complete it a second time.
        if (X() == 100.0f) handle.Kill(true);
    }).OnComplete(Note("complete"));
    Frames(60);
    EXPECT_EQ(Count("complete"), 1);
}

TEST_F(TweenKill, KillInsideItsOwnCompletionIsHarmless) {
    TweenHandle handle;
    handle = tween::LocalMoveX(obj, 100, 0.5f).OnComplete([&] {
        events.push_back("complete");
        // By the time the callback runs the tween already counts as complete, so neither kill runs
        // it again and the replacement is never called.
        handle.Kill();
        handle.Kill(true);
        handle.OnComplete(Note("replaced"));
    });
    Frames(60);
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
    EXPECT_EQ(X(), 100.0f);
}

TEST_F(TweenKill, KillInsideAnotherTweensCallbackStopsItAtOnce) {
    auto& b = rt.CreateObject("B");
    auto& c = rt.CreateObject("C");
    TweenHandle earlier = tween::LocalMoveX(b, 100, 1.0f).OnUpdate(Note("earlier"));
    TweenHandle later;
    // Tweens are stepped in creation order, which puts this one between the other two. In frame 1
    // it sees one event, as "later" has not run yet, and does nothing. In frame 2 it sees three
    // and kills both, one already stepped in that frame and one not.
    tween::Value(0, 1, 1.0f, nullptr).OnUpdate([&] {
        if (events.size() >= 2) { // from the second frame on
            earlier.Kill();
            later.Kill();
        }
    });
    later = tween::LocalMoveX(c, 100, 1.0f).OnUpdate(Note("later"));
    Frames(1);
    // Read after frame 1: the kill in frame 2 comes before this tween's turn, so the object must
    // not move again.
    const float laterX = c.transform().localPosition().x;
    Frames(4);
    // Frame 1: both noted; frame 2: "earlier" noted before the kill, "later" never again.
    EXPECT_EQ(events, (std::vector<std::string>{"earlier", "later", "earlier"}));
    EXPECT_EQ(c.transform().localPosition().x, laterX);
}

TEST_F(TweenKill, KillTargetStopsOnlyThatTargetsTweens) {
    auto& other = rt.CreateObject("B");
    auto* group = obj.AddComponent<CanvasGroup>();
    tween::LocalMoveX(obj, 100, 1.0f);
    tween::Scale(obj, 2.0f, 1.0f).SetDelay(0.5f);
    auto otherMove = tween::LocalMoveX(other, 100, 1.0f);
    auto fade = tween::Fade(*group, 0.0f, 1.0f);
    auto call = tween::DelayedCall(*group, 1.0f, Note("call"));
    // The count includes the scale tween, which is still in its delay. The fade is left out
    // because its target is the component and not the object that carries it.
    EXPECT_EQ(tween::Kill(obj), 2);
    EXPECT_FALSE(tween::IsTweening(obj));
    EXPECT_TRUE(otherMove.IsActive());
    EXPECT_TRUE(fade.IsActive());
    EXPECT_EQ(tween::Kill(*group), 1);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(call.IsActive()); // a delayed call is not a tween of its owner
    EXPECT_EQ(tween::Kill(obj), 0);
}

TEST_F(TweenKill, KillTargetWithCompleteRunsEachCompletion) {
    tween::LocalMoveX(obj, 100, 1.0f).OnComplete(Note("x"));
    tween::Scale(obj, 3.0f, 1.0f).SetDelay(2.0f).OnComplete(Note("scale"));
    // The delayed scale tween is started and finished as well, and completions run in creation
    // order.
    EXPECT_EQ(tween::Kill(obj, true), 2);
    EXPECT_EQ(X(), 100.0f);
    EXPECT_EQ(obj.transform().localScale(), Vec3(3, 3, 3));
    EXPECT_EQ(events, (std::vector<std::string>{"x", "scale"}));
}

TEST_F(TweenKill, KillAllStopsEverythingLive) {
    tween::LocalMoveX(obj, 100, 1.0f).OnComplete(Note("move"));
    tween::DelayedCall(1.0f, Note("call"));
    // With zero duration this tween finishes in the single frame below, so it is not among the two
    // that are killed.
    auto done = tween::Value(0, 1, 0.0f, nullptr);
    Frames(1);
    // Completing a delayed call means running it, so "call" is noted although its second has not
    // passed.
    EXPECT_EQ(tween::KillAll(true), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"move", "call"}));
    EXPECT_TRUE(tween::PlayingTweens().empty());
}

TEST_F(TweenKill, DestroyedTargetEndsItsTweensSilently) {
    auto handle = tween::LocalMoveX(obj, 100, 1.0f).OnUpdate(Note("update")).OnComplete(Note("complete"));
    Frames(10);
    // Drops the updates of the first ten frames, so that whatever is noted later must come from
    // after the destruction.
    events.clear();
    rt.Destroy(obj);
    // Between frames the destruction takes effect at once, so the handle is inactive before the
    // next step.
    EXPECT_FALSE(handle.IsActive());
    EXPECT_TRUE(tween::PlayingTweens().empty());
    Frames(60);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenKill, TargetDestroyedInsideACallbackGetsNoFurtherCallbacks) {
    int updates = 0;
    tween::LocalMoveX(obj, 100, 1.0f).OnUpdate([&] {
        if (++updates == 5) rt.Destroy(obj); // deferred to the end of the frame
    }).OnComplete(Note("complete"));
    Frames(120);
    // The fifth update is the last: the tween goes with its target at the end of that frame, long
    // before its 60 frames are over.
    EXPECT_EQ(updates, 5);
    EXPECT_EQ(Count("complete"), 0);
}

TEST_F(TweenKill, DestroyedComponentEndsItsTweens) {
    auto* image = obj.AddComponent<Image>();
    auto handle = tween::Fade(*image, 0.0f, 1.0f).OnUpdate(Note("update"));
    Frames(10);
    events.clear();
    // Only the component goes while its object lives on, so the tween has to follow the
    // component's lifetime.
    rt.DestroyComponent(*image);
    Frames(10);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweenKill, LinkedTweenDiesWithItsLink) {
    auto& holder = rt.CreateObject("Holder");
    float value = 0;
    // A value tween has no target of its own whose destruction could end it. The link supplies
    // that lifetime, and the setter is not called once the holder is gone.
    auto handle = tween::Value(0, 1, 1.0f, [&](float v) { value = v; }).SetLink(holder);
    Frames(30);
    const float stopped = value;
    rt.Destroy(holder);
    Frames(30);
    EXPECT_EQ(value, stopped);
    EXPECT_FALSE(handle.IsActive());
}

} // namespace
} // namespace tweentest
