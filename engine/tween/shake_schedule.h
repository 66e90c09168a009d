#pragma once
// The random path of a shake: a chain of straight segments whose offsets swing back and
// forth around zero, shrinking and slowing towards the end when fading out, and ending
// at zero offset.
#include <vector>

#include "engine/core/math.h"

namespace eng {
class Random;
}

namespace eng::tween_detail {

struct ShakeSchedule {
    std::vector<float> segmentEnds; // normalised end time of each segment; the last is 1
    std::vector<Vec3> offsets;      // offset reached at each segment's end; the last is zero

    int SegmentCount() const { return static_cast<int>(segmentEnds.size()); }
    // The offset at normalised time t: linear within each segment, zero at 0 and at 1.
    Vec3 OffsetAt(float t) const;
};

// n = int(vibrato * duration) segments, at least 2. Only x and y swing; z stays put.
ShakeSchedule BuildShakeSchedule(float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut,
                                 Random& random);

} // namespace eng::tween_detail
