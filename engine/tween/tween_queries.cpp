// Queries and kills over the current runtime's tweens.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"

namespace eng::tween {

// A delayed call with an owner is not a tween "of" that owner: it only dies with it.
int Kill(const GameObject& target, bool complete) {
    return Current().tweens().KillTarget(static_cast<const void*>(&target), complete);
}

int Kill(const Component& target, bool complete) {
    return Current().tweens().KillTarget(static_cast<const void*>(&target), complete);
}

bool IsTweening(const GameObject& target) {
    return Current().tweens().IsTweeningTarget(static_cast<const void*>(&target));
}

bool IsTweening(const Component& target) {
    return Current().tweens().IsTweeningTarget(static_cast<const void*>(&target));
}

std::vector<TweenHandle> PlayingTweens() { return Current().tweens().Live(); }

int KillAll(bool complete) {
    int killed = 0;
    // Tweens made by completion callbacks during this call stay alive.
    for (TweenHandle& handle : Current().tweens().Live()) {
        if (!handle.IsActive()) continue;
        handle.Kill(complete);
        ++killed;
    }
    return killed;
}

} // namespace eng::tween
