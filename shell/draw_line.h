#pragma once
// One finished stroke of the scratch pad: the root of the template "Prefabs/drawline",
// with a line renderer.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace eng { class LineRenderer; }

namespace sansu {

// The line settings of the pad's own line and of every stroke.
void ApplyStrokeSettings(eng::LineRenderer& line);

class CDrawLine : public eng::Component {
public:
    void Awake() override;
    // Gives the stroke its points, in order.
    void CurrentValue(const std::vector<eng::Vec3>& points);

    const std::vector<eng::Vec3>& Points() const { return m_vecPointsList; }

private:
    eng::Handle<eng::LineRenderer> m_LineRenderer;
    std::vector<eng::Vec3> m_vecPointsList;
};

} // namespace sansu
