#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace eng {

void Canvas::Awake() {
    if (!gameObject().parent()) gameObject().transform().SetSize(runtime().screen().CanvasSize(Match()));
}

float Canvas::Match() const {
    if (auto* scaler = gameObject().GetComponent<CanvasScaler>()) return scaler->matchWidthOrHeight();
    return runtime().screen().CameraMatch();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    m_match = std::clamp(match, 0.0f, 1.0f);
    // The root canvas's rectangle follows at once, so code that reads it next sees it.
    if (!gameObject().parent() && gameObject().GetComponent<Canvas>())
        gameObject().transform().SetSize(runtime().screen().CanvasSize(m_match));
}

} // namespace eng
