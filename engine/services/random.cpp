#include "engine/services/random.h"

#include <algorithm>

namespace eng {

int Random::Range(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hiExclusive - 1)(m_engine);
}

float Random::RangeFloat(float lo, float hi) {
    if (!(hi > lo)) return lo;
    // Computed in double so that wide ranges cannot overflow; clamped because rounding may step past hi.
    const double unit = std::generate_canonical<double, 53>(m_engine);
    const auto value = static_cast<float>(double{lo} + (double{hi} - double{lo}) * unit);
    return std::clamp(value, lo, hi);
}

int TickSeededRandom::Next(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hiExclusive - 1)(m_engine);
}

} // namespace eng
