#include "shell/menu_layout.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/services/date_time.h"
#include "engine/ui/canvas.h"

namespace sansu {
namespace {

constexpr float kTopBarInset = 71.0f;
constexpr float kTopBarInsetTallScreen = 66.0f;
constexpr float kTallScreenRatio = 2.0f;

} // namespace

eng::Vec2 ScreenSizeInLayerUnits(const eng::GameObject& object) {
    const eng::GameObject* root = &object;
    while (root->parent()) root = root->parent();
    eng::Screen& screen = object.runtime().screen();
    if (const auto* canvas = root->GetComponent<eng::Canvas>()) return screen.CanvasSize(canvas->Match());
    return screen.CanvasSize(screen.CameraMatch());
}

float TopBarRestY(const eng::GameObject& topBar) {
    const eng::Screen& screen = topBar.runtime().screen();
    // A root canvas's rectangle follows its scaler only from the next frame on; the canvas
    // fit may just have changed the scaler, so the screen's size is read for it directly.
    const eng::GameObject* parent = topBar.parent();
    const bool parentIsRootCanvas = parent && !parent->parent() && parent->GetComponent<eng::Canvas>();
    const float parentHeight =
        !parent || parentIsRootCanvas ? ScreenSizeInLayerUnits(topBar).y : parent->transform().size().y;
    const bool tall = screen.Width() > 0 && screen.Height() / screen.Width() > kTallScreenRatio;
    return parentHeight * 0.5f - (tall ? kTopBarInsetTallScreen : kTopBarInset);
}

std::string CurrentMonthText() {
    const eng::DateTime now = eng::Current().clock().Now();
    return std::to_string(eng::CivilFromTicks(now.LocalTicks()).month) + "月";
}

} // namespace sansu
