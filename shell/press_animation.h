#pragma once
// The press animation every button of the app plays: the button shrinks to (0.9, 0.9, 0)
// over 0.1 s and, in a second tween started at the same moment with a 0.1 s delay, grows
// back to (1, 1, 1) over 0.1 s with an out-back ease. `onDone` runs when the second tween
// completes, 0.2 s after the press. Both tweens belong to the button and die with it.
// Wrap an `onDone` that captures a component with eng::Guard.
#include <functional>

#include "engine/tween/tween.h"

namespace eng { class GameObject; }

namespace sansu {

inline constexpr float kPressAnimationSeconds = 0.2f;

// Returns the second tween (the one whose completion runs `onDone`).
eng::TweenHandle PlayPressAnimation(eng::GameObject& button, std::function<void()> onDone);

} // namespace sansu
