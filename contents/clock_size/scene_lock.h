#pragma once
// The size comparisons hold the frame's scene lock (m_bIsAnimation of "EventScript")
// while their buttons, figures and results pop in, and release it when the last pop-in
// ends. Every hold must end in a release, or the child is left with no way out: the
// release is tied to a tween completion, and to a delayed call of the same length when
// the tween's object is missing from the scene.
#include <functional>

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace eng {
class Component;
class GameObject;
} // namespace eng

namespace sansu {

// Sets the scene lock (nothing when the scene has no controller; that is logged).
void HoldSceneLock();
// Clears the scene lock, except while the frame returns to the level menu (its end frees
// the scene) or once the scene is being left (then it stays on for good).
void ReleaseSceneLock();

// Scales `target` uniformly to `end` over `seconds` after `delay` with `ease`; `onDone`
// (may be empty) runs when that tween completes. Without a target `onDone` still runs
// after delay + seconds, on a delayed call that dies with `owner`.
void ScaleThen(eng::GameObject* target, const eng::Component& owner, float end, float seconds, float delay,
               eng::Ease ease, std::function<void()> onDone = {});

} // namespace sansu
