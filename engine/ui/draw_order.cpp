/*
 * Flattens the scene's object trees into one list of draw entries, back to front. Walker goes
 * depth first, parent before children, and passes its state by value, so a change reaches the
 * subtree but not siblings. The final stable sort by layer keeps that walk order among equal sort
 * orders.
 */
#include "engine/ui/draw_order.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_mask.h"

namespace eng {
namespace {

// The screen pixels of the object's rectangle, as an axis-aligned box.
ClipRect RectPixels(const GameObject& object, const Screen& screen, float match) {
    const Transform& t = object.transform();
    const Affine2 toWorld = t.LocalToWorld();
    // Starts inverted so the first corner sets both bounds; rotation can put an extreme at any of
    // the four corners.
    ClipRect box{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vec2 corner : {t.RectMin(), t.RectMax(), Vec2{t.RectMin().x, t.RectMax().y}, Vec2{t.RectMax().x, t.RectMin().y}}) {
        const Vec2 p = screen.CanvasToPixel(toWorld.Apply(corner), match);
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    return box;
}

ClipRect Overlap(const ClipRect& a, const ClipRect& b) {
    // Rectangles that do not meet give min above max: x ranges 0..10 and 20..30 become min 20, max
    // 10, which ClipRect::Empty reports as empty.
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

struct Walker {
    const Screen& screen;
    std::vector<DrawEntry> entries;

    void Visit(GameObject& object, float alpha, bool catchesTaps, float match, int sortOrder,
               std::optional<ClipRect> clip) {
        if (object.IsDestroyed()) return;
        const Vec3 s = object.transform().localScale();
        if (s.x == 0 || s.y == 0) return;
        if (auto* canvas = object.GetComponent<Canvas>()) {
            sortOrder = canvas->sortOrder();
            // A nested canvas keeps the inherited match. This runs before the mask check because
            // RectPixels needs the final match.
            if (!object.parent()) match = canvas->Match();
        }
        if (auto* group = object.GetComponent<CanvasGroup>()) {
            alpha *= group->alpha();
            catchesTaps = catchesTaps && group->blocksRaycasts();
        }
        if (object.GetComponent<RectMask>()) {
            const ClipRect own = RectPixels(object, screen, match);
            clip = clip ? Overlap(*clip, own) : own;
        }
        entries.push_back({&object, alpha, catchesTaps, match, sortOrder, clip});
        for (const auto& child : object.Children()) Visit(*child, alpha, catchesTaps, match, sortOrder, clip);
    }
};

} // namespace

std::vector<DrawEntry> CollectDrawOrder(Runtime& runtime) {
    Walker walker{runtime.screen(), {}};
    walker.entries.reserve(256);
    const float cameraMatch = runtime.screen().CameraMatch();
    for (GameObject* root : runtime.Roots()) walker.Visit(*root, 1.0f, true, cameraMatch, 0, std::nullopt);
    std::stable_sort(walker.entries.begin(), walker.entries.end(),
                     [](const DrawEntry& a, const DrawEntry& b) { return a.sortOrder < b.sortOrder; });
    // A member is not moved implicitly on return; without std::move the whole vector would be
    // copied.
    return std::move(walker.entries);
}

} // namespace eng
