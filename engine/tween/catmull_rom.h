#pragma once
// A uniform Catmull-Rom curve through a list of points, with the end points repeated as
// their own outer neighbours. Progress is shared evenly between the segments (one
// segment per pair of neighbouring points), so the speed varies with segment length.
#include <vector>

#include "engine/core/math.h"

namespace eng::tween_detail {

// The point at `progress` (0: the first point, 1: the last; values outside extend the end
// segments). An empty list gives the origin.
Vec3 CatmullRomPoint(const std::vector<Vec3>& points, float progress);

} // namespace eng::tween_detail
