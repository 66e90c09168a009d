/*
 * Sizes root canvases to the screen and picks the match their layer is drawn with. Awake sets the
 * first size; later each scaler setter here stores its value and resizes the root at once. Both go
 * through DrawnMatch when a scaler exists, so rectangle and drawing agree.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace eng {

void Canvas::Awake() {
    if (gameObject().parent()) return;
    Transform& t = gameObject().transform();
    t.SetReferenceSize(kReferenceResolution);
    t.SetSize(runtime().screen().CanvasSize(Match()));
}

float Canvas::Match() const {
    if (auto* scaler = gameObject().GetComponent<CanvasScaler>()) return scaler->DrawnMatch();
    return runtime().screen().CameraMatch();
}

float CanvasScaler::matchWidthOrHeight() const {
    // The comparison is strict: with a ratio of 2, a 1000 x 2000 screen still uses m_match, while
    // 1000 x 2001 takes the tall-screen match.
    if (m_tallScreen && runtime().screen().HeightToWidth() > m_tallScreen->ratio) return m_tallScreen->match;
    return m_match;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    m_match = std::clamp(match, 0.0f, 1.0f);
    ResizeRootCanvas();
}

void CanvasScaler::SetTallScreenMatch(float ratio, float match) {
    m_tallScreen = TallScreenMatch{ratio, std::clamp(match, 0.0f, 1.0f)};
    ResizeRootCanvas();
}

void CanvasScaler::SetSafeArea(Vec2 area) {
    m_safeArea = {std::clamp(area.x, 0.0f, kReferenceResolution.x), std::clamp(area.y, 0.0f, kReferenceResolution.y)};
    ResizeRootCanvas();
}

float CanvasScaler::DrawnMatch() const {
    return runtime().screen().MatchKeepingVisible(m_safeArea, matchWidthOrHeight());
}

void CanvasScaler::ResizeRootCanvas() {
    // The root canvas's rectangle follows at once, so code that reads it next sees it.
    if (!gameObject().parent() && gameObject().GetComponent<Canvas>())
        gameObject().transform().SetSize(runtime().screen().CanvasSize(DrawnMatch()));
}

} // namespace eng
