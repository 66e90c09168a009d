#pragma once
// The order in which objects are drawn: by canvas sort order, then hierarchy order (a
// later sibling on top). Objects scaled to 0 on x or y (own or inherited) are skipped with
// their subtree. Hit testing walks the same list backwards. An object under a RectMask
// (rect_mask.h) carries the pixels it may be drawn and hit in.
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class Runtime;
class GameObject;

// A rectangle of screen pixels (origin top left, y down).
struct ClipRect {
    Vec2 min;
    Vec2 max;
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Empty() const { return !(max.x > min.x && max.y > min.y); }
};

struct DrawEntry {
    GameObject* object;  // valid until the scene changes
    float alpha;         // product of the opacity groups above it (itself included)
    bool catchesTaps;    // false under an opacity group that does not block raycasts
    float match;         // the canvas scaler match of its layer (camera match outside canvases)
    int sortOrder;       // layer
    std::optional<ClipRect> clip; // set under a RectMask: nothing of it shows or is hit outside
};

std::vector<DrawEntry> CollectDrawOrder(Runtime& runtime);

} // namespace eng
