/*
 * Maps normalised time to progress with one formula per curve, after settling both ends before the
 * switch. Evaluate holds no state, so equal inputs give equal results.
 */
#include "engine/tween/ease.h"

namespace eng {
namespace {

float Pow4(float x) { return x * x * x * x; }
float Pow5(float x) { return x * x * x * x * x; }

} // namespace

// A NaN time fails the first comparison and gives 0, like a negative one.
float Evaluate(Ease ease, float t) {
    // The ends are exact whatever rounding the curve's formula would give.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    constexpr float s = kBackOvershoot;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return -t * (t - 2.0f);
    case Ease::InOutQuad: {
        // Doubling t lets each half use its own formula: t = 0.25 gives 0.125 and t = 0.75 gives
        // 0.875.
        const float u = 2.0f * t;
        if (u < 1.0f) return 0.5f * u * u;
        return -0.5f * ((u - 1.0f) * (u - 3.0f) - 1.0f);
    }
    case Ease::InOutQuart: {
        const float u = 2.0f * t;
        if (u < 1.0f) return 0.5f * Pow4(u);
        return -0.5f * (Pow4(u - 2.0f) - 2.0f);
    }
    case Ease::InQuint:
        return Pow5(t);
    case Ease::OutQuint:
        return Pow5(t - 1.0f) + 1.0f;
    case Ease::InOutQuint: {
        const float u = 2.0f * t;
        if (u < 1.0f) return 0.5f * Pow5(u);
        return 0.5f * (Pow5(u - 2.0f) + 2.0f);
    }
    case Ease::InBack:
        // Negative until t reaches s / (s + 1), about 0.63, so callers must accept progress below
        // 0.
        return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack: {
        const float u = t - 1.0f;
        // The mirror image of InBack, so it rises above 1 before settling.
        return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
    }
    // Reached only by a value outside the enumerators, which then acts as linear.
    return t;
}

} // namespace eng
