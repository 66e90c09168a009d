// Pressable objects: what the real hit test reaches (a tap target under an object that
// takes the press), shown in the current state. Each must offer a child's fingertip at
// least 88 x 88 canvas units and keep 40 units from the canvas edges.
#include <algorithm>
#include <map>
#include <sstream>

#include "engine/core/runtime.h"
#include "engine/headless/headless_app.h"
#include "engine/headless/object_paths.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/button.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdl/layout_check/frame_checks.h"
#include "sdl/layout_check/motion.h"

namespace layoutcheck {
namespace {

struct Box {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    void Add(eng::Vec2 p) {
        minX = std::min(minX, p.x), minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    }
    float Width() const { return maxX - minX; }
    float Height() const { return maxY - minY; }
};

struct Pressable {
    Box box;        // canvas units
    eng::Vec2 half; // half the visible canvas of its layer
};

bool IsTapTarget(eng::GameObject& object) {
    if (auto* image = object.GetComponent<eng::Image>(); image && image->raycastTarget()) return true;
    if (auto* text = object.GetComponent<eng::Text>(); text && text->raycastTarget()) return true;
    return false;
}

bool TakesPress(eng::GameObject& object) {
    return object.GetComponent<eng::IPointerDownHandler>() || object.GetComponent<eng::Button>();
}

// The object that takes a press on `target`, as the input dispatch finds it.
eng::GameObject* PressHandler(eng::GameObject& target) {
    for (eng::GameObject* o = &target; o; o = o->parent())
        if (!o->IsDestroyed() && TakesPress(*o)) return o;
    return nullptr;
}

std::string Units(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

} // namespace

void CheckPressables(eng::HeadlessApp& app, std::vector<Finding>& findings) {
    eng::Runtime& runtime = app.runtime();
    std::map<eng::GameObject*, Pressable> pressables;
    std::vector<eng::GameObject*> order; // first seen first
    for (const eng::DrawEntry& entry : eng::CollectDrawOrder(runtime)) {
        eng::GameObject& object = *entry.object;
        if (!entry.catchesTaps || !(entry.alpha > 0) || !IsTapTarget(object)) continue;
        eng::GameObject* handler = PressHandler(object);
        if (!handler || !app.IsShown(object) || !app.TapReaches(object) || InMotion(object)) continue;
        const eng::Transform& t = object.transform();
        const eng::Affine2 toWorld = t.LocalToWorld();
        auto [it, added] = pressables.try_emplace(handler);
        if (added) order.push_back(handler);
        for (eng::Vec2 corner : {t.RectMin(), t.RectMax(), eng::Vec2{t.RectMin().x, t.RectMax().y},
                                 eng::Vec2{t.RectMax().x, t.RectMin().y}})
            it->second.box.Add(toWorld.Apply(corner));
        const eng::Vec2 canvas = runtime.screen().CanvasSize(entry.match);
        it->second.half = {canvas.x / 2, canvas.y / 2};
    }
    for (eng::GameObject* handler : order) {
        const Pressable& p = pressables[handler];
        const Box& b = p.box;
        // A surface that takes taps anywhere (a drawing pad, a dimmer that closes) is no button.
        if (b.Width() >= 2 * p.half.x - 1 && b.Height() >= 2 * p.half.y - 1) continue;
        const std::string path = eng::HierarchyPath(*handler);
        if (b.Width() < kMinPressSize - 0.5f || b.Height() < kMinPressSize - 0.5f)
            findings.push_back({path, "is " + Units(b.Width()) + " x " + Units(b.Height()) +
                                          " units, smaller than a fingertip (88 x 88)"});
        const float edge = std::min({b.minX + p.half.x, p.half.x - b.maxX, b.minY + p.half.y, p.half.y - b.maxY});
        if (edge < kMinEdgeDistance - 0.5f)
            findings.push_back({path, "lies " + Units(edge) + " units from the canvas edge (40 or more): x " +
                                          Units(b.minX) + " to " + Units(b.maxX) + ", y " + Units(b.minY) + " to " +
                                          Units(b.maxY)});
    }
}

} // namespace layoutcheck
