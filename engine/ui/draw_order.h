#pragma once
// The order in which objects are drawn: by canvas sort order, then hierarchy order (a
// later sibling on top). Objects scaled to 0 on x or y (own or inherited) are skipped with
// their subtree. Hit testing walks the same list backwards.
#include <vector>

namespace eng {

class Runtime;
class GameObject;

struct DrawEntry {
    GameObject* object;  // valid until the scene changes
    float alpha;         // product of the opacity groups above it (itself included)
    bool catchesTaps;    // false under an opacity group that does not block raycasts
    float match;         // the canvas scaler match of its layer (camera match outside canvases)
    int sortOrder;       // layer
};

std::vector<DrawEntry> CollectDrawOrder(Runtime& runtime);

} // namespace eng
