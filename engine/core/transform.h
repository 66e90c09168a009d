#pragma once
// Placement of a scene object: local position, Euler rotation and scale relative to its
// parent, plus the rectangle (size and pivot) that images, texts and hit tests use.
// Drawing and hit tests are 2D: z takes part in positions only.
//
// Layout: a rectangle may stretch to its parent's size on either axis, and a position may
// be anchored to a point of the parent's rectangle. An anchored object keeps the distance
// to that point that it has when the parent has its reference size (for a root canvas the
// 750 x 1334 reference canvas), so positions written for the reference canvas follow the
// window's edges.
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : m_owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *m_owner; }

    Vec3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(Vec3 p) { m_localPosition = p; }
    void SetLocalPositionX(float x) { m_localPosition.x = x; }
    void SetLocalPositionY(float y) { m_localPosition.y = y; }

    Vec3 localScale() const { return m_localScale; }
    void SetLocalScale(Vec3 s) { m_localScale = s; }

    // Euler angles in degrees, read back normalised to [0, 360).
    Vec3 localEulerAngles() const { return m_localEuler; }
    void SetLocalEulerAngles(Vec3 e);
    float localRotationZ() const { return m_localEuler.z; }
    void SetLocalRotationZ(float degrees);

    // World placement through the whole parent chain.
    Vec3 position() const;
    void SetPosition(Vec3 world);
    void SetPositionX(float x);
    void SetPositionY(float y);
    float rotationZ() const;   // world z rotation, normalised to [0, 360)
    Vec3 lossyScale() const;   // product of local scales along the chain
    // False when the own or an inherited x or y scale is 0: such objects are neither
    // drawn nor hit. A z scale of 0 changes nothing.
    bool VisibleByScale() const;

    Affine2 LocalToWorld() const;
    Affine2 LocalMatrix() const;

    // Rectangle in canvas units. A stretched rectangle takes its parent's size on the
    // stretched axes.
    Vec2 size() const;
    void SetSize(Vec2 s) { m_size = s; }
    Vec2 pivot() const { return m_pivot; }
    void SetPivot(Vec2 p) { m_pivot = p; }
    bool stretch() const { return m_stretchX && m_stretchY; }
    void SetStretch(bool on) { m_stretchX = m_stretchY = on; }
    bool stretchX() const { return m_stretchX; }
    bool stretchY() const { return m_stretchY; }
    void SetStretch(bool x, bool y) {
        m_stretchX = x;
        m_stretchY = y;
    }

    // The anchor: a point of the parent's rectangle (0-1 on each axis, 0.5 the middle)
    // that the local position is measured from, as laid out at the parent's reference
    // size. No anchor: the local position is measured from the parent's origin.
    std::optional<Vec2> anchor() const { return m_anchor; }
    void SetAnchor(std::optional<Vec2> anchor) { m_anchor = anchor; }
    // The size this rectangle was laid out for: the reference set on it (root canvases),
    // else its parent's on stretched axes, else its own size.
    Vec2 ReferenceSize() const;
    void SetReferenceSize(std::optional<Vec2> size) { m_referenceSize = size; }
    // How far the anchor moves the object from its local position, in the parent's units.
    Vec2 AnchorOffset() const;
    // Lower-left and upper-right corners of the rectangle in local units.
    Vec2 RectMin() const;
    Vec2 RectMax() const;

    // Hierarchy (delegates to the object).
    Transform* parent() const;
    int childCount() const;
    Transform* GetChild(int index) const; // null and one log line when out of range
    // Re-parents keeping the world placement (worldPositionStays) or the local values.
    void SetParent(Transform* newParent, bool worldPositionStays = true);

private:
    GameObject* m_owner; // non-owning: the object owns its transform
    Vec3 m_localPosition{};
    Vec3 m_localEuler{};
    Vec3 m_localScale = Vec3::One();
    Vec2 m_size{100, 100};
    Vec2 m_pivot{0.5f, 0.5f};
    bool m_stretchX = false;
    bool m_stretchY = false;
    std::optional<Vec2> m_anchor;
    std::optional<Vec2> m_referenceSize;
};

float NormalizeDegrees(float degrees);

} // namespace eng
