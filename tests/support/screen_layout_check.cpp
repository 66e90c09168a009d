/*
 * Walks the draw order of a running scene, turns each entry's rectangle into window pixels and
 * sorts the findings into a report. Visible text is judged by the centre of its box, tap targets
 * by the whole box and then by a hit test at the centre. A target whose tap lands in a full-screen
 * layer counts as covered and not as a problem. The runtime is examined as it stands, so the
 * caller brings the screen into the wanted state first. HasPressable then searches the finished
 * report by object name.
 */
#include "support/screen_layout_check.h"

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace testsupport {
namespace {

// Loosens both box tests. In a window 1000 wide, a right edge at 1000.5 still counts as inside,
// and one at 999.5 still counts as covering the screen.
constexpr float kSlack = 0.5f; // pixels: rounding of edges that touch the window's border

// Climbs from the object to the root and puts each parent's name in front, as in
// "Canvas/Dialog/Ok".
std::string PathOf(const eng::GameObject& object) {
    std::string path = object.name();
    for (const eng::GameObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// Ancestors count too, because the graphic that is hit may be a child of the object whose
// component handles the press.
bool HandlesPresses(const eng::GameObject& object) {
    for (const eng::GameObject* o = &object; o; o = o->parent())
        for (const auto& component : o->Components()) {
            const eng::Component* c = component.get();
            if (dynamic_cast<const eng::IPointerDownHandler*>(c) || dynamic_cast<const eng::IPointerUpHandler*>(c) ||
                dynamic_cast<const eng::IPointerClickHandler*>(c) || dynamic_cast<const eng::IBeginDragHandler*>(c) ||
                dynamic_cast<const eng::IDragHandler*>(c))
                return true;
        }
    return false;
}

struct PixelBox {
    float left, top, right, bottom;
};

// Gives the upright box around the rectangle. All four corners are transformed, since under
// rotation any of them can be the outermost.
PixelBox PixelBoxOf(eng::Runtime& runtime, const eng::DrawEntry& entry) {
    const eng::Transform& t = entry.object->transform();
    const eng::Affine2 toWorld = t.LocalToWorld();
    const eng::Vec2 lo = t.RectMin(), hi = t.RectMax();
    const std::array<eng::Vec2, 4> corners{lo, eng::Vec2{hi.x, lo.y}, hi, eng::Vec2{lo.x, hi.y}};
    // Starts inside out, so the first corner replaces all four bounds.
    PixelBox box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const eng::Vec2 corner : corners) {
        const eng::Vec2 p = runtime.screen().CanvasToPixel(toWorld.Apply(corner), entry.match);
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
    }
    return box;
}

std::string Describe(const PixelBox& b) {
    std::ostringstream out;
    out << "x " << b.left << " to " << b.right << ", y " << b.top << " to " << b.bottom;
    return out.str();
}

// Related by hierarchy: the hit object is the object, inside it or holds it.
bool Reaches(const eng::GameObject* hit, const eng::GameObject& object) {
    // A null hit skips this loop and never equals an object in the next one, so a tap that reaches
    // nothing gives false.
    for (const eng::GameObject* o = hit; o; o = o->parent())
        if (o == &object) return true;
    for (const eng::GameObject* o = &object; o; o = o->parent())
        if (o == hit) return true;
    return false;
}

} // namespace

ScreenLayoutReport CheckScreenLayout(eng::Runtime& runtime) {
    ScreenLayoutReport report;
    const eng::Vec2 screen = runtime.screen().SizePixels();
    const auto order = eng::CollectDrawOrder(runtime);
    // Gives nothing for an object that is not in the draw order; the full-screen test then moves
    // on to its parent.
    auto boxOf = [&](const eng::GameObject* object) -> std::optional<PixelBox> {
        for (const auto& entry : order)
            if (entry.object == object) return PixelBoxOf(runtime, entry);
        return std::nullopt;
    };
    auto coversScreen = [&](const PixelBox& b) {
        return b.left <= kSlack && b.top <= kSlack && b.right >= screen.x - kSlack && b.bottom >= screen.y - kSlack;
    };
    // The hit object belongs to something that takes every tap on the screen: an open
    // dialog's dimmer, the level-select menu, the cover.
    auto InFullScreenLayer = [&](const eng::GameObject& hit) {
        // Climbs from the hit object, because the tap may land on a small panel whose ancestor is
        // the layer that fills the window. Images that are not raycast targets do not count.
        for (const eng::GameObject* o = &hit; o; o = o->parent()) {
            const auto* image = o->GetComponent<eng::Image>();
            if (!image || !image->raycastTarget()) continue;
            if (const auto box = boxOf(o); box && coversScreen(*box)) return true;
        }
        return false;
    };
    auto inside = [&](const PixelBox& b) {
        return b.left >= -kSlack && b.top >= -kSlack && b.right <= screen.x + kSlack && b.bottom <= screen.y + kSlack;
    };

    for (const eng::DrawEntry& entry : order) {
        const eng::GameObject& object = *entry.object;
        const auto* image = object.GetComponent<eng::Image>();
        const auto* text = object.GetComponent<eng::Text>();
        const PixelBox box = PixelBoxOf(runtime, entry);
        const std::string path = PathOf(object);

        if (text && !text->text().empty() && entry.alpha * text->color().a > 0) {
            // Only the centre matters, so text may overhang the edge: a box from 900 to 1050 in a
            // window 1000 wide has its centre at 975 and passes.
            const float cx = (box.left + box.right) * 0.5f, cy = (box.top + box.bottom) * 0.5f;
            if (cx < 0 || cx > screen.x || cy < 0 || cy > screen.y)
                report.problems.push_back(path + " (text \"" + text->text() + "\") is off screen: " + Describe(box));
        }

        const bool tapTarget = (image && image->raycastTarget()) || (text && text->raycastTarget());
        if (!tapTarget || !entry.catchesTaps || !HandlesPresses(object)) continue;
        // The image's alpha decides when both are present. Without an image, the tap-target test
        // above has already established that there is a text.
        const float ownAlpha = image ? image->color().a : text->color().a;
        if (entry.alpha * ownAlpha <= 0) continue;
        // Recorded before the position checks, so covered and misplaced targets appear in this
        // list as well.
        report.pressable.push_back(path);

        if (!inside(box)) {
            report.problems.push_back(path + " takes presses but lies outside the " + std::to_string(int(screen.x)) +
                                      " x " + std::to_string(int(screen.y)) + " screen: " + Describe(box));
            // Skips the hit test, so a misplaced target is not reported a second time for its tap.
            continue;
        }
        const eng::Vec2 centre{(box.left + box.right) * 0.5f, (box.top + box.bottom) * 0.5f};
        const eng::GameObject* hit = runtime.input().HitTest(centre);
        if (Reaches(hit, object)) continue;
        if (hit && InFullScreenLayer(*hit)) {
            report.covered.push_back(path);
            continue;
        }
        report.problems.push_back(path + ": a tap at its centre reaches " + (hit ? PathOf(*hit) : "nothing"));
    }
    return report;
}

// Matches whole path parts at the end: "Ok" finds "Canvas/Ok" but not "Canvas/BookOk".
bool HasPressable(const ScreenLayoutReport& report, const std::string& name) {
    return std::any_of(report.pressable.begin(), report.pressable.end(), [&](const std::string& path) {
        return path == name || (path.size() > name.size() && path.ends_with("/" + name));
    });
}

} // namespace testsupport
