#pragma once
// The press animation of the menu buttons: the button shrinks to (0.9, 0.9, 0) over 0.1 s
// and, in a second tween started at the same moment with a 0.1 s delay, grows back to
// (1, 1, 1) over 0.1 s with an out-back ease. `onDone` runs when the second tween completes,
// 0.2 s after the press. Both tweens die with the button; wrap an `onDone` that captures a
// component with eng::Guard.
#include <functional>

#include "engine/tween/tween.h"

namespace eng { class GameObject; }

namespace sansu {

eng::TweenHandle PlayMenuPressAnimation(eng::GameObject& button, std::function<void()> onDone);

} // namespace sansu
