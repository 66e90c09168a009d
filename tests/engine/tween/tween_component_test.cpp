// Alpha, colour and volume tweens of components, and float tweens.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tween_fixture.h"

namespace tweentest {
namespace {

using namespace eng;

class TweenComponent : public TweenFixture {};

TEST_F(TweenComponent, FadesChangeOnlyAlpha) {
    auto* group = obj.AddComponent<CanvasGroup>();
    auto* image = obj.AddComponent<Image>();
    auto* text = obj.AddComponent<Text>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    // At 60 frames per second, 15 frames are 0.25 s, half of this fade. A linear fade from 1 to 0
    // then reads 0.5.
    tween::Fade(*group, 0.0f, 0.5f).SetEase(Ease::Linear);
    tween::Fade(*image, 0.5f, 0.5f);
    tween::Fade(*text, 0.25f, 0.5f);
    Frames(15);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);
    Frames(15);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(image->color(), Color(0.2f, 0.4f, 0.6f, 0.5f));
    // The text was never given a colour, so the zero channels are its default ones, left alone by
    // the fade.
    EXPECT_EQ(text->color(), Color(0, 0, 0, 0.25f));
}

TEST_F(TweenComponent, ColourTweensMoveEveryChannel) {
    auto* image = obj.AddComponent<Image>();
    auto* text = obj.AddComponent<Text>();
    image->SetColor({0, 0, 0, 0});
    // Alpha 150 of 255 is about 0.588, so halfway, after 3 of 6 frames, it must be about 0.294.
    // The end is compared exactly, so the last step has to deliver the target itself and not a
    // rounded blend.
    const Color dim = Color::FromBytes(0, 0, 0, 150);
    tween::ColorTo(*image, dim, 0.1f).SetEase(Ease::Linear);
    tween::ColorTo(*text, Color{1, 0.5f, 0, 1}, 0.1f);
    Frames(3);
    EXPECT_NEAR(image->color().a, dim.a / 2, 1e-4f);
    Frames(3);
    EXPECT_EQ(image->color(), dim);
    EXPECT_EQ(text->color(), Color(1, 0.5f, 0, 1));
}

TEST_F(TweenComponent, VolumeTweenDrivesTheSource) {
    auto* source = obj.AddComponent<AudioSource>();
    source->SetVolume(0);
    // 21 frames are 0.35 s, half of 0.7 s. InQuad maps 0.5 to 0.25, which gives 0.2 * 0.25 = 0.05.
    tween::Volume(*source, 0.2f, 0.7f).SetEase(Ease::InQuad);
    Frames(21);
    EXPECT_NEAR(source->volume(), 0.2f * 0.25f, 1e-4f);
    Frames(21);
    EXPECT_FLOAT_EQ(source->volume(), 0.2f);
}

TEST_F(TweenComponent, GetterSetterTweenReadsItsStartWhenTheDelayEnds) {
    float value = 1;
    std::vector<float> seen;
    // The delay lasts 15 frames, and the setter first runs on the frame that ends it, with no play
    // time yet, so it receives the start value. Half the duration later the value is 3 + (5 - 3) *
    // 0.5 = 4. Had the start been read at creation, it would be 1 + (5 - 1) * 0.5 = 3.
    tween::To([&] { return value; }, [&](float v) { value = v; seen.push_back(v); }, 5.0f, 0.5f)
        .SetDelay(0.25f)
        .SetEase(Ease::Linear);
    value = 3; // set before the delay ends: the tween starts from here
    Frames(15);
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.front(), 3.0f, 1e-4f);
    Frames(15);
    EXPECT_NEAR(value, 4.0f, 1e-4f);
    Frames(15);
    EXPECT_EQ(value, 5.0f);
}

TEST_F(TweenComponent, ValueTweenHandsOutEveryStep) {
    std::vector<float> seen;
    // 0.4 s are 24 frames, so the setter runs 24 times although 30 frames are stepped. Entry 11 is
    // the twelfth call, at 12/24 = 0.5.
    tween::Value(0, 1, 0.4f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Frames(30);
    ASSERT_EQ(seen.size(), 24u);
    EXPECT_NEAR(seen[11], 0.5f, 1e-4f);
    EXPECT_EQ(seen.back(), 1.0f);
}

TEST_F(TweenComponent, FloatTweensWithoutFunctionsAreHarmlessTimers) {
    // Both float forms accept null functions: nothing is read or written, but time still runs and
    // completion is reported after 6 frames.
    auto handle = tween::To(nullptr, nullptr, 1.0f, 0.1f).OnComplete(Note("done"));
    tween::Value(0, 1, 0.1f, nullptr).OnComplete(Note("done"));
    Frames(6);
    EXPECT_EQ(Count("done"), 2);
}

} // namespace
} // namespace tweentest
