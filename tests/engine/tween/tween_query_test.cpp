// Which tweens are live, and whether a target is being tweened.
#include <gtest/gtest.h>

#include "tween_fixture.h"

namespace tweentest {
namespace {

using namespace eng;

class TweenQuery : public TweenFixture {};

TEST_F(TweenQuery, IsTweeningCountsTheDelayAndEndsWithTheTween) {
    EXPECT_FALSE(tween::IsTweening(obj));
    tween::Scale(obj, 2.0f, 0.5f).SetDelay(0.5f);
    EXPECT_TRUE(tween::IsTweening(obj));
    // 20 frames fall inside the 30 frames of delay; 40 more reach frame 60, where delay and
    // duration are both over.
    Frames(20);
    EXPECT_TRUE(tween::IsTweening(obj));
    Frames(40);
    EXPECT_FALSE(tween::IsTweening(obj));
}

TEST_F(TweenQuery, PlayingTweensListsDelayedTweensAndCallsInCreationOrder) {
    auto move = tween::LocalMoveX(obj, 100, 1.0f);
    auto delayed = tween::Scale(obj, 2.0f, 1.0f).SetDelay(5.0f);
    auto call = tween::DelayedCall(3.0f, [] {});
    // 0.1 s are 6 frames, so this tween is still listed after the first frame and gone after
    // eleven.
    auto shortOne = tween::Value(0, 1, 0.1f, nullptr);
    Frames(1);
    auto playing = tween::PlayingTweens();
    ASSERT_EQ(playing.size(), 4u);
    // Comparing the locked states checks identity: the list must refer to the very tweens created
    // above, not merely hold the right number of handles.
    EXPECT_EQ(playing[0].State().lock(), move.State().lock());
    EXPECT_EQ(playing[1].State().lock(), delayed.State().lock());
    EXPECT_EQ(playing[2].State().lock(), call.State().lock());
    EXPECT_EQ(playing[3].State().lock(), shortOne.State().lock());
    Frames(10);
    EXPECT_EQ(tween::PlayingTweens().size(), 3u);
    // The runtime's own count must agree with the list, delayed tween and delayed call included.
    EXPECT_EQ(rt.tweens().LiveCount(), 3);
}

TEST_F(TweenQuery, TweenOfAnotherObjectIsNotThisObjectsTween) {
    // The child sits under the object, but a query on the parent does not look at its children.
    auto& child = rt.CreateObject("Child", &obj);
    tween::LocalMoveX(child, 100, 1.0f);
    EXPECT_FALSE(tween::IsTweening(obj));
    EXPECT_TRUE(tween::IsTweening(child));
}

} // namespace
} // namespace tweentest
