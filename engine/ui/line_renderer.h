#pragma once
// A polyline drawn with a width, rounded corners and caps.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

class LineRenderer : public Component {
public:
    void ReadFields(FieldReader& reader) override;

    int positionCount() const { return static_cast<int>(m_points.size()); }
    void SetPositionCount(int count);          // new points start at (0, 0, 0)
    void SetPosition(int index, Vec3 point);   // out-of-range indices log and do nothing
    Vec3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vec3>& points) { m_points = points; }
    const std::vector<Vec3>& Positions() const { return m_points; }

    float startWidth() const { return m_startWidth; }
    float endWidth() const { return m_endWidth; }
    void SetWidth(float start, float end) { m_startWidth = start; m_endWidth = end; }
    int numCornerVertices() const { return m_cornerVertices; }
    int numCapVertices() const { return m_capVertices; }
    void SetCornerVertices(int n) { m_cornerVertices = n < 0 ? 0 : n; }
    void SetCapVertices(int n) { m_capVertices = n < 0 ? 0 : n; }
    // Points in world space (true) or in the object's local space.
    bool useWorldSpace() const { return m_useWorldSpace; }
    void SetUseWorldSpace(bool on) { m_useWorldSpace = on; }
    Color color() const { return m_color; }
    void SetColor(Color c) { m_color = c; }

private:
    std::vector<Vec3> m_points;
    float m_startWidth = 1, m_endWidth = 1;
    int m_cornerVertices = 0, m_capVertices = 0;
    bool m_useWorldSpace = true;
    Color m_color = Color::Black();
};

} // namespace eng
