/*
 * Climbs from the object to the root and stops at the first tween, so a moving parent makes its
 * children count as moving.
 */
#include "sdl/layout_check/motion.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace layoutcheck {

bool InMotion(const eng::GameObject& object) {
    for (const eng::GameObject* o = &object; o; o = o->parent()) {
        if (eng::tween::IsTweening(*o)) return true;
        for (const auto& component : o->Components())
            if (eng::tween::IsTweening(*component)) return true;
    }
    return false;
}

} // namespace layoutcheck
