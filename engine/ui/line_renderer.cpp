/*
 * Bounds-checked access to a polyline's points. SetPositionCount must come first, as SetPosition
 * does not grow the list.
 */
#include "engine/ui/line_renderer.h"

#include "engine/core/log.h"

namespace eng {

void LineRenderer::SetPositionCount(int count) {
    // A negative count cast to size_t would become a huge size.
    if (count < 0) count = 0;
    m_points.resize(static_cast<size_t>(count));
}

void LineRenderer::SetPosition(int index, Vec3 point) {
    if (index < 0 || index >= positionCount()) {
        LogError("LineRenderer::SetPosition: index " + std::to_string(index) + " outside 0.." +
                 std::to_string(positionCount() - 1));
        return;
    }
    m_points[static_cast<size_t>(index)] = point;
}

Vec3 LineRenderer::GetPosition(int index) const {
    // Unlike SetPosition, a bad index here is silent.
    if (index < 0 || index >= positionCount()) return {};
    return m_points[static_cast<size_t>(index)];
}

} // namespace eng
