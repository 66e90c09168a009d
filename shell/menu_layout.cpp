/*
 * Converts the screen's size into the units of an object's layer and derives menu positions from
 * it. Heights are measured from the centre, so an edge lies half a layer away. The rest height is
 * computed from the current sizes at each call, which lets KeepTopBarAtRest correct the bar after
 * a resize.
 */
#include "shell/menu_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/services/date_time.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace sansu {
namespace {

constexpr float kTopBarInset = 71.0f;
constexpr float kTopBarInsetTallScreen = 66.0f;
constexpr float kTallScreenRatio = 2.0f;

float RestYWithInset(const eng::GameObject& topBar, float inset) {
    const eng::GameObject* parent = topBar.parent();
    const float parentHeight = parent ? parent->transform().size().y : ScreenSizeInLayerUnits(topBar).y;
    // With a parent 1000 high, an inset of 71 and an anchor offset of 500, the result is 500 - 71
    // - 500 = -71.
    return parentHeight * 0.5f - inset - topBar.transform().AnchorOffset().y;
}

} // namespace

eng::Vec2 ScreenSizeInLayerUnits(const eng::GameObject& object) {
    const eng::GameObject* root = &object;
    while (root->parent()) root = root->parent();
    eng::Screen& screen = object.runtime().screen();
    if (const auto* canvas = root->GetComponent<eng::Canvas>()) return screen.CanvasSize(canvas->Match());
    return screen.CanvasSize(screen.CameraMatch());
}

float BeyondTheEdge(float distance, float layerSize, float objectSize) {
    // For distance 600, layer 1400 and object 200, the limit is (1400 + 200) / 2 = 800, so 800 is
    // returned.
    return std::max(distance, (layerSize + objectSize) * 0.5f);
}

void PlaceBeyondTheEdgeY(eng::GameObject& tile) {
    const float y = tile.transform().position().y;
    const float layerHeight = ScreenSizeInLayerUnits(tile).y;
    tile.transform().SetPositionY(std::copysign(BeyondTheEdge(std::abs(y), layerHeight, tile.transform().size().y), y));
}

float TopBarRestY(const eng::GameObject& topBar) {
    const bool tall = topBar.runtime().screen().HeightToWidth() > kTallScreenRatio;
    return RestYWithInset(topBar, tall ? kTopBarInsetTallScreen : kTopBarInset);
}

void KeepTopBarAtRest(eng::GameObject& topBar, eng::TweenHandle& entry) {
    if (entry.IsActive()) {
        // The replacement tween gets just the time left: 0.3 s into a 0.5 s entry, it runs 0.2 s.
        const float remaining = entry.Duration() - entry.Elapsed();
        entry.Kill();
        entry = eng::tween::LocalMoveY(topBar, TopBarRestY(topBar), remaining > 0 ? remaining : 0.0f);
        return;
    }
    if (eng::tween::IsTweening(topBar)) return; // flying out
    const float y = topBar.transform().localPosition().y;
    auto near = [y](float rest) { return std::abs(y - rest) < 0.5f; };
    // Both insets are tried because the resize may have crossed the tall-screen ratio; a bar at
    // neither height stays put.
    if (near(RestYWithInset(topBar, kTopBarInset)) || near(RestYWithInset(topBar, kTopBarInsetTallScreen)))
        topBar.transform().SetLocalPositionY(TopBarRestY(topBar));
}

std::string CurrentMonthText() {
    const eng::DateTime now = eng::Current().clock().Now();
    return std::to_string(eng::CivilFromTicks(now.LocalTicks()).month) + "月";
}

} // namespace sansu
