/*
 * Flattens the scene into a draw list. A depth-first walk starts at each root and passes opacity,
 * tap catching, canvas match and sort order down by value, so a change made for one subtree does
 * not leak into its siblings. The result is then sorted by layer.
 */
#include "engine/ui/draw_order.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"

namespace eng {
namespace {

struct Walker {
    std::vector<DrawEntry> entries;

    void Visit(GameObject& object, float alpha, bool catchesTaps, float match, int sortOrder) {
        if (object.IsDestroyed()) return;
        const Vec3 s = object.transform().localScale();
        if (s.x == 0 || s.y == 0) return;
        if (auto* canvas = object.GetComponent<Canvas>()) {
            sortOrder = canvas->sortOrder();
            // A nested canvas changes only the sort order; its match stays that of the root.
            if (!object.parent()) match = canvas->Match();
        }
        if (auto* group = object.GetComponent<CanvasGroup>()) {
            // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
            alpha *= group->alpha();
            catchesTaps = catchesTaps && group->blocksRaycasts();
        }
        entries.push_back({&object, alpha, catchesTaps, match, sortOrder});
        for (const auto& child : object.Children()) Visit(*child, alpha, catchesTaps, match, sortOrder);
    }
};

} // namespace

std::vector<DrawEntry> CollectDrawOrder(Runtime& runtime) {
    Walker walker;
    walker.entries.reserve(256);
    const float cameraMatch = runtime.screen().CameraMatch();
    for (GameObject* root : runtime.Roots()) walker.Visit(*root, 1.0f, true, cameraMatch, 0);
    // The sort must be stable, since equal sort orders rely on keeping the walk's hierarchy order.
    std::stable_sort(walker.entries.begin(), walker.entries.end(),
                     [](const DrawEntry& a, const DrawEntry& b) { return a.sortOrder < b.sortOrder; });
    return std::move(walker.entries);
}

} // namespace eng
