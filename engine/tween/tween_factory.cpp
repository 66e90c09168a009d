/*
 * Gives a new tween state a usable duration and hands it to the current runtime's manager,
 * returning the handle that the manager makes for it.
 */
#include "engine/tween/tween_factory.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace eng::tween_detail {

double ValidDuration(float seconds, const char* what) {
    // Infinity is refused as well as NaN and negative values.
    if (std::isfinite(seconds) && seconds >= 0) return seconds;
    LogWarning(std::string("tween ") + what + ": duration " + std::to_string(seconds) + " is not valid; using 0");
    return 0;
}

TweenHandle Register(std::shared_ptr<TweenState> state, float duration, const char* what) {
    state->duration = ValidDuration(duration, what);
    return Current().tweens().Add(std::move(state));
}

} // namespace eng::tween_detail
