/*
 * Plays a button press as two scale tweens; the second one's delay equals the first one's
 * duration, so the two must be changed together.
 */
#include "shell/press_animation.h"

#include "engine/core/game_object.h"

namespace sansu {

eng::TweenHandle PlayPressAnimation(eng::GameObject& button, std::function<void()> onDone) {
    eng::tween::Scale(button, eng::Vec3{0.9f, 0.9f, 0.0f}, 0.1f);
    eng::TweenHandle back = eng::tween::Scale(button, eng::Vec3::One(), 0.1f);
    back.SetDelay(0.1f).SetEase(eng::Ease::OutBack);
    if (onDone) back.OnComplete(std::move(onDone));
    return back;
}

} // namespace sansu
