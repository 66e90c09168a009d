/*
 * Applies one set of line settings to the pad's live line and to each kept stroke, and hands a
 * stroke its points. Awake has to bind the renderer before CurrentValue is called, or the points
 * are stored but not drawn.
 */
#include "shell/draw_line.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/line_renderer.h"

namespace sansu {

namespace {
constexpr float kStrokeWidth = 5.0f;
constexpr int kRoundVertices = 10;
} // namespace

void ApplyStrokeSettings(eng::LineRenderer& line) {
    line.SetWidth(kStrokeWidth, kStrokeWidth);
    line.SetCornerVertices(kRoundVertices);
    line.SetCapVertices(kRoundVertices);
    line.SetUseWorldSpace(true);
    // Empties the line, so the settings must be applied before the points are set.
    line.SetPositionCount(0);
}

void CDrawLine::Awake() {
    auto* line = gameObject().GetComponent<eng::LineRenderer>();
    if (!line) {
        eng::LogError("CDrawLine: '" + gameObject().name() + "' has no line renderer; the stroke is not drawn");
        return;
    }
    m_LineRenderer = line->HandleAs<eng::LineRenderer>();
    ApplyStrokeSettings(*line);
}

void CDrawLine::CurrentValue(const std::vector<eng::Vec3>& points) {
    m_vecPointsList = points;
    if (auto* line = m_LineRenderer.Get()) line->SetPositions(points);
}

} // namespace sansu
