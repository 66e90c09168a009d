/*
 * Reads a digit's parts by child position: strokes under the digit, checkpoints under a stroke,
 * the marker as a checkpoint's child 0. Nothing is cached, so each call sees the current children,
 * and reordering them changes what an index means.
 */
#include "contents/numbers/digit_template.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/polygon_collider.h"

namespace sansu::digit_template {
namespace {

constexpr std::string_view kInkPieceName = "Ink";

} // namespace

std::string TemplatePath(int digit) { return "Prefabs/" + std::to_string(digit); }

int StrokeCount(const eng::GameObject& digit) { return digit.childCount(); }

eng::GameObject* Stroke(const eng::GameObject& digit, int stroke) { return digit.ChildOrNull(stroke); }

int CheckpointCount(const eng::GameObject& stroke) { return stroke.childCount(); }

eng::GameObject* Checkpoint(const eng::GameObject& stroke, int checkpoint) { return stroke.ChildOrNull(checkpoint); }

eng::GameObject* Marker(const eng::GameObject& checkpoint) { return checkpoint.ChildOrNull(0); }

// The checkpoint's own image comes first, then its direct children named "Ink" in child order. The
// pointers are borrowed from the components, and the list may be empty.
std::vector<eng::Image*> Inks(const eng::GameObject& checkpoint) {
    std::vector<eng::Image*> inks;
    if (auto* own = checkpoint.GetComponent<eng::Image>()) inks.push_back(own);
    for (const auto& child : checkpoint.Children())
        if (child->name() == kInkPieceName)
            if (auto* piece = child->GetComponent<eng::Image>()) inks.push_back(piece);
    return inks;
}

bool HitAreaHolds(const eng::GameObject& object, eng::Vec2 worldPoint) {
    const auto* area = object.GetComponent<eng::PolygonCollider2D>();
    // An object without a polygon collider is never hit.
    return area && area->OverlapPoint(worldPoint);
}

} // namespace sansu::digit_template
