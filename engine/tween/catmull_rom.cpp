/*
 * Finds a point on a curve through a list of points: progress picks a segment, and Blend mixes the
 * four points around it for each axis.
 */
#include "engine/tween/catmull_rom.h"

#include <algorithm>
#include <cmath>

namespace eng::tween_detail {
namespace {

// Gives p1 at u = 0 and p2 at u = 1, so neighbouring segments meet at their shared point.
float Blend(float p0, float p1, float p2, float p3, float u) {
    const float u2 = u * u, u3 = u2 * u;
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

} // namespace

Vec3 CatmullRomPoint(const std::vector<Vec3>& points, float progress) {
    if (points.empty()) return {};
    const int last = static_cast<int>(points.size()) - 1;
    if (last == 0) return points[0];
    // The ends exactly, whatever the rounding of the blend.
    if (progress == 1.0f) return points[static_cast<size_t>(last)];
    if (progress == 0.0f) return points[0];
    const float scaled = progress * static_cast<float>(last);
    // With four points, progress 0.5 scales to 1.5: segment 1, u = 0.5. Progress 1.2 stays in
    // segment 2 with u = 1.6, which extends the curve.
    const int segment = std::clamp(static_cast<int>(std::floor(scaled)), 0, last - 1);
    const float u = scaled - static_cast<float>(segment);
    const auto at = [&](int i) { return points[static_cast<size_t>(std::clamp(i, 0, last))]; };
    const Vec3 p0 = at(segment - 1), p1 = at(segment), p2 = at(segment + 1), p3 = at(segment + 2);
    return {Blend(p0.x, p1.x, p2.x, p3.x, u), Blend(p0.y, p1.y, p2.y, p3.y, u), Blend(p0.z, p1.z, p2.z, p3.z, u)};
}

} // namespace eng::tween_detail
