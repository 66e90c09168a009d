#pragma once
// A 2D hit area made of one or more closed polygons (concave allowed) in the object's
// local units; tested through the whole parent chain.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

class PolygonCollider2D : public Component {
public:
    void ReadFields(FieldReader& reader) override;
    void SetPaths(std::vector<std::vector<Vec2>> paths) { m_paths = std::move(paths); }
    const std::vector<std::vector<Vec2>>& Paths() const { return m_paths; }
    // Even-odd test of a world point against every path.
    bool OverlapPoint(Vec2 worldPoint) const;

private:
    std::vector<std::vector<Vec2>> m_paths;
};

} // namespace eng
