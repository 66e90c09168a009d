/*
 * Builds and samples a shake as two parallel arrays, segment end times and the offsets reached
 * there. BuildShakeSchedule makes all the random draws up front, so OffsetAt is a plain lookup
 * that gives the same offset for the same time.
 */
#include "engine/tween/shake_schedule.h"

#include <algorithm>
#include <cmath>

#include "engine/services/random.h"

namespace eng::tween_detail {
namespace {
constexpr int kMaxSegments = 10000; // keeps absurd vibrato values from eating memory
constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;
} // namespace

Vec3 ShakeSchedule::OffsetAt(float t) const {
    if (!(t > 0.0f) || t >= 1.0f || segmentEnds.empty()) return {};
    // Finds the first segment ending at or after t, which relies on the end times being in
    // ascending order.
    const auto it = std::lower_bound(segmentEnds.begin(), segmentEnds.end(), t);
    const size_t k = it == segmentEnds.end() ? segmentEnds.size() - 1 : static_cast<size_t>(it - segmentEnds.begin());
    const float from = k == 0 ? 0.0f : segmentEnds[k - 1];
    const Vec3 fromOffset = k == 0 ? Vec3{} : offsets[k - 1];
    const float span = segmentEnds[k] - from;
    // A segment of no length jumps to its end offset instead of dividing by zero.
    const float u = span > 0 ? std::clamp((t - from) / span, 0.0f, 1.0f) : 1.0f;
    return Lerp(fromOffset, offsets[k], u);
}

ShakeSchedule BuildShakeSchedule(float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut,
                                 Random& random) {
    const double wanted = static_cast<double>(vibrato) * static_cast<double>(duration);
    // The clamp comes before the cast because converting an out-of-range double to int is
    // undefined. Vibrato 10 over 0.5 seconds gives 5 segments; a NaN or infinite product gives 2.
    const int n = std::isfinite(wanted) ? static_cast<int>(std::clamp(wanted, 2.0, double{kMaxSegments})) : 2;
    const float spread = std::isfinite(randomness) ? std::fabs(randomness) : 0.0f;

    ShakeSchedule schedule;
    schedule.segmentEnds.resize(static_cast<size_t>(n));
    schedule.offsets.resize(static_cast<size_t>(n));

    // Segment i lasts (i + 1) shares when fading out, one share otherwise.
    const double totalShares = fadeOut ? n * (n + 1) / 2.0 : n;
    double sharesSoFar = 0;
    for (int i = 0; i < n; ++i) {
        // With three fading segments the shares are 1, 2 and 3 of 6, so they end at 1/6, 1/2 and
        // 1.
        sharesSoFar += fadeOut ? i + 1 : 1;
        schedule.segmentEnds[static_cast<size_t>(i)] = static_cast<float>(sharesSoFar / totalShares);
    }
    schedule.segmentEnds.back() = 1.0f;

    float angle = random.RangeFloat(0.0f, 360.0f);
    for (int i = 0; i < n - 1; ++i) {
        // Turns half a circle, give or take the spread. A spread of 90 lands 90 to 270 degrees
        // from the last direction; 0 swings along one line.
        if (i > 0) angle = angle - 180.0f + random.RangeFloat(-spread, spread);
        // With five segments the sizes are 1, 0.8, 0.6 and 0.4, and the last offset is zero.
        const float size = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n) : 1.0f;
        const float radians = angle * kDegreesToRadians;
        schedule.offsets[static_cast<size_t>(i)] = {strength.x * size * std::cos(radians),
                                                    strength.y * size * std::sin(radians), 0.0f};
    }
    schedule.offsets.back() = {};
    return schedule;
}

} // namespace eng::tween_detail
