// When tweens start, apply values and call back.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tween_fixture.h"

namespace tweentest {
namespace {

using namespace eng;

class TweenTiming : public TweenFixture {};

TEST_F(TweenTiming, NothingIsAppliedAtCreationOrDuringTheDelay) {
    obj.transform().SetLocalPosition({5, 6, 0});
    tween::LocalMove(obj, {100, 100, 0}, 1.0f).SetDelay(0.5f).OnStart(Note("start")).OnUpdate(Note("update"));
    EXPECT_EQ(obj.transform().localPosition(), Vec3(5, 6, 0));
    Frames(29); // 29/60 s: still in the delay
    EXPECT_EQ(obj.transform().localPosition(), Vec3(5, 6, 0));
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenTiming, SixtyStepsOfOneSixtiethCompleteOneSecondOnTheSixtieth) {
    auto handle = tween::LocalMoveX(obj, 100, 1.0f).SetEase(Ease::Linear).OnComplete(Note("complete"));
    // 1/60 has no exact float form, so sixty steps need not add up to exactly 1. Completion must
    // still fall on the sixtieth step, neither one earlier nor one later.
    Frames(59);
    EXPECT_TRUE(handle.IsActive());
    EXPECT_LT(X(), 100.0f);
    Frames(1);
    EXPECT_EQ(Count("complete"), 1);
    EXPECT_EQ(X(), 100.0f);
}

// Creates a one-second move in the update of the frame it is told to.
class CreatesTweenInUpdate : public Component {
public:
    void Update() override {
        // Counts up on each update and acts in one frame only. The counter is raised before the
        // tweens are stepped, so the completion callback reads the number of the frame it runs in.
        if (++frame != createInFrame) return;
        tween::LocalMoveX(gameObject(), 100, 1.0f).OnComplete([this] { completedInFrame = frame; });
    }
    int frame = 0;
    int createInFrame = 2;
    int completedInFrame = 0;
};

TEST_F(TweenTiming, TweenMadeInAFrameIsNotAdvancedByThatFramesStep) {
    auto* maker = obj.AddComponent<CreatesTweenInUpdate>();
    Frames(1);
    Frames(1); // frame 2 creates the tween before its tween step
    // The new tween exists during this frame's tween step but is not advanced by it. Its 60 frames
    // are 3 to 62, which is why it is unfinished after frame 61.
    EXPECT_EQ(X(), 0.0f);
    Frames(59);
    EXPECT_EQ(maker->completedInFrame, 0);
    Frames(1);
    EXPECT_EQ(maker->completedInFrame, 62);
}

// Creates a tween in the first GUI pass of the frame it is told to (after the tween step).
class CreatesTweenInGui : public Component {
public:
    void Update() override { ++frame; }
    void OnGUI() override {
        // The frame number does not change between GUI passes, so without the flag a second pass
        // in the same frame would create another tween.
        if (frame != createInFrame || made) return;
        made = true;
        tween::LocalMoveX(gameObject(), 100, 0.2f).OnComplete([this] { completedInFrame = frame; });
    }
    int frame = 0;
    int createInFrame = 3;
    bool made = false;
    int completedInFrame = 0;
};

TEST_F(TweenTiming, TweenMadeAfterTheStepIsAdvancedByTheNextFrame) {
    auto* maker = obj.AddComponent<CreatesTweenInGui>();
    // 0.2 s are 12 frames, counted from frame 4, so after frame 14 one is still to come.
    Frames(3 + 11);
    EXPECT_EQ(maker->completedInFrame, 0);
    Frames(1);
    EXPECT_EQ(maker->completedInFrame, 15); // made in frame 3, 12 frames of 1/60 s later
}

TEST_F(TweenTiming, TweenMadeInACallbackWaitsForTheNextStep) {
    auto& other = rt.CreateObject("B");
    // Lasts a single frame, so its completion creates the move in the middle of the first step.
    // The move is then the only live tween and has not been advanced yet; the next frame gives it
    // 60 * 1/60 = 1.
    tween::Value(0, 1, kFrame, nullptr).OnComplete([&] {
        tween::LocalMoveX(other, 60, 1.0f).SetEase(Ease::Linear);
    });
    Frames(1);
    ASSERT_EQ(tween::PlayingTweens().size(), 1u);
    EXPECT_EQ(other.transform().localPosition().x, 0.0f);
    Frames(1);
    EXPECT_NEAR(other.transform().localPosition().x, 1.0f, 1e-4f);
}

TEST_F(TweenTiming, StartValueIsReadWhenTheDelayEnds) {
    tween::LocalMoveX(obj, 100, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    Frames(10);
    obj.transform().SetLocalPositionX(50); // moved during the delay
    Frames(20 + 30);                      // delay over, then half the tween
    // Halfway from the moved start: 50 + (100 - 50) * 0.5 = 75. A start read at creation would
    // give 50.
    EXPECT_NEAR(X(), 75.0f, 1e-3f);
    Frames(30);
    EXPECT_EQ(X(), 100.0f);
}

TEST_F(TweenTiming, RelativeEndIsResolvedWhenTheDelayEnds) {
    tween::LocalMoveX(obj, 10, 0.5f).SetDelay(0.5f).SetRelative();
    Frames(10);
    obj.transform().SetLocalPositionX(50);
    Frames(60);
    // The end is 50 + 10 = 60, taken from the position at the end of the delay; resolved at
    // creation it would be 10.
    EXPECT_EQ(X(), 60.0f);
}

TEST_F(TweenTiming, TimeLeftAfterTheDelayIsPlayedInTheSameFrame) {
    tween::LocalMoveX(obj, 100, 1.0f).SetDelay(0.1f).SetEase(Ease::Linear).OnStart(Note("start"));
    // One step covers the 0.1 s delay and leaves 0.05 s of play, 5% of the way to 100. Dropping
    // the remainder would leave the object at 0.
    rt.Step(0.15f);
    EXPECT_EQ(Count("start"), 1);
    EXPECT_NEAR(X(), 5.0f, 1e-3f);
}

TEST_F(TweenTiming, CallbacksRunInOrderAndAsOftenAsPromised) {
    tween::LocalMoveX(obj, 100, 0.2f)
        .SetDelay(0.1f)
        .OnStart(Note("start"))
        .OnUpdate(Note("update"))
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"));
    Frames(1, 0.05f);
    EXPECT_TRUE(events.empty());
    // The tween is over after the fifth of these ten steps; the others must add no callbacks.
    Frames(10, 0.05f);
    // Starts at 0.1 s, updates at 0.1, 0.15, 0.2, 0.25 and at the completing 0.3 s.
    const std::vector<std::string> expected{"start", "update", "update", "update", "update",
                                            "update", "step", "complete"};
    EXPECT_EQ(events, expected);
}

TEST_F(TweenTiming, CallbackMayReplaceOrClearItselfWhileRunning) {
    TweenHandle handle;
    handle = tween::LocalMoveX(obj, 100, 1.0f).OnUpdate([&] {
        events.push_back("first");
        // Replaces the callback that is running at this moment. The running one finishes normally,
        // and the new one is first called in the next frame, where it clears the slot. The
        // remaining frames therefore note nothing until completion.
        handle.OnUpdate([&] {
            events.push_back("second");
            handle.OnUpdate(nullptr);
        });
        handle.OnComplete(Note("complete")); // another slot changing does not matter
    });
    Frames(60);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second", "complete"}));
}

TEST_F(TweenTiming, TweensOnOnePropertyAllApplyInCreationOrder) {
    tween::LocalMoveX(obj, 100, 1.0f).SetEase(Ease::Linear).OnUpdate(Note("first"));
    tween::LocalMoveX(obj, 200, 1.0f).SetEase(Ease::Linear).OnUpdate(Note("second"));
    Frames(30);
    // In the first step the later tween read its start after the earlier one had moved
    // the object, and from then on it writes last.
    const float afterFirstStep = 100.0f / 60;
    // The second tween starts at 100/60, about 1.667, so halfway to 200 it stands at about 100.83.
    EXPECT_NEAR(X(), afterFirstStep + (200 - afterFirstStep) * 0.5f, 1e-3f);
    // Two updates in each of 30 frames: the earlier tween keeps running and reporting although its
    // value is overwritten.
    ASSERT_EQ(events.size(), 60u);
    EXPECT_EQ(events[0], "first");
    EXPECT_EQ(events[1], "second");
}

TEST_F(TweenTiming, ZeroDurationCompletesAtTheFirstStep) {
    tween::LocalMoveX(obj, 100, 0.0f).OnComplete(Note("complete"));
    // Even with no duration nothing is applied at creation; the value arrives with the first step.
    EXPECT_EQ(X(), 0.0f);
    Frames(1);
    EXPECT_EQ(X(), 100.0f);
    EXPECT_EQ(Count("complete"), 1);
}

TEST_F(TweenTiming, InvalidDurationLogsAndCountsAsZero) {
    // Must exist before the tween is created, because the message is logged by the creating call
    // and not by a later step.
    LogCapture log;
    tween::LocalMoveX(obj, 100, -1.0f);
    EXPECT_EQ(log.Count("duration"), 1);
    Frames(1);
    EXPECT_EQ(X(), 100.0f);
}

TEST_F(TweenTiming, HandleReportsItsPhases) {
    auto handle = tween::LocalMoveX(obj, 100, 1.0f).SetDelay(0.5f);
    EXPECT_TRUE(handle.IsActive());
    EXPECT_TRUE(handle.InDelay());
    EXPECT_FALSE(handle.IsPlaying());
    // The duration leaves out the delay: 1, not 1.5.
    EXPECT_FLOAT_EQ(handle.Duration(), 1.0f);
    Frames(60);
    EXPECT_TRUE(handle.IsPlaying());
    // Elapsed time leaves it out too: of 60 frames, 30 went to the delay and 30 to playing.
    EXPECT_NEAR(handle.Elapsed(), 0.5f, 1e-4f);
    Frames(30);
    EXPECT_FALSE(handle.IsActive());
}

// Loops: total cycles, restart or yoyo, and where each ends.
struct LoopCase {
    const char* name;
    // Total number of cycles, the first one included; 0 counts as 1.
    int loops;
    LoopType type;
    float endX;
    // One for each cycle, the last one included, while completion is reported once for the whole
    // tween.
    int stepCompletes;
};

class TweenLoops : public TweenFixture, public testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, EndWhereTheyShouldAfterEveryCycle) {
    const LoopCase& c = GetParam();
    tween::LocalMoveX(obj, 100, 0.5f)
        .SetLoops(c.loops, c.type)
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"));
    // Five seconds are well beyond the longest case of 3 * 0.5 = 1.5 s, so surplus cycles would
    // show in the counts.
    Frames(60 * 5);
    EXPECT_EQ(X(), c.endX);
    EXPECT_EQ(Count("step"), c.stepCompletes);
    EXPECT_EQ(Count("complete"), 1);
}

// With yoyo an even number of cycles ends at the start and an odd number at the target; with
// restart the end is the target for each count listed.
INSTANTIATE_TEST_SUITE_P(Tween, TweenLoops,
                         testing::Values(LoopCase{"ZeroMeansOnce", 0, LoopType::Restart, 100, 1},
                                         LoopCase{"Once", 1, LoopType::Restart, 100, 1},
                                         LoopCase{"RestartThrice", 3, LoopType::Restart, 100, 3},
                                         LoopCase{"YoyoTwiceEndsAtStart", 2, LoopType::Yoyo, 0, 2},
                                         LoopCase{"YoyoThriceEndsAtEnd", 3, LoopType::Yoyo, 100, 3}),
                         [](const testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

TEST_F(TweenTiming, YoyoPlaysTheSecondCycleBackwards) {
    tween::LocalMoveX(obj, 100, 1.0f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Frames(60 + 15); // a quarter into the way back: the mirror of three quarters forward
    // The way back replays the eased curve in reverse: at 0.75 InQuad gives 0.5625, so 56.25.
    // Easing the way back as a fresh tween from 100 to 0 would give 100 * (1 - 0.0625) = 93.75.
    EXPECT_NEAR(X(), 56.25f, 1e-2f);
}

TEST_F(TweenTiming, OneLargeStepCompletesSeveralCycles) {
    tween::LocalMoveX(obj, 100, 0.1f).SetLoops(4).OnStepComplete(Note("step")).OnComplete(Note("complete"));
    // One step of 1 s spans four cycles of 0.1 s. Each cycle must still report its own end, and
    // the time left over after the last is dropped.
    rt.Step(1.0f);
    EXPECT_EQ(Count("step"), 4);
    EXPECT_EQ(Count("complete"), 1);
    EXPECT_EQ(X(), 100.0f);
}

TEST_F(TweenTiming, EndlessTweenNeverCompletes) {
    auto handle = tween::LocalMoveX(obj, 100, 0.5f)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, LoopType::Yoyo)
                      .OnStepComplete(Note("step"))
                      .OnComplete(Note("complete"));
    // 10.25 s are 20.5 cycles of 0.5 s. Twenty are finished, and the twenty-first runs forwards
    // again, so halfway through it the object is at 50.
    Frames(60 * 10 + 15);
    EXPECT_EQ(Count("step"), 20);
    EXPECT_EQ(Count("complete"), 0);
    EXPECT_NEAR(X(), 50.0f, 1e-2f);
    EXPECT_TRUE(handle.IsActive());
    EXPECT_EQ(handle.CompletedLoops(), 20);
}

} // namespace
} // namespace tweentest
