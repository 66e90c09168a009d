#pragma once
// Placement of a scene object: local position, Euler rotation and scale relative to its
// parent, plus the rectangle (size and pivot) that images, texts and hit tests use.
// Drawing and hit tests are 2D: z takes part in positions only.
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

    // Rectangle in canvas units. A stretched rectangle takes its parent's size.
    Vec2 size() const;
    void SetSize(Vec2 s) { m_size = s; }
    Vec2 pivot() const { return m_pivot; }
    void SetPivot(Vec2 p) { m_pivot = p; }
    bool stretch() const { return m_stretch; }
    void SetStretch(bool on) { m_stretch = on; }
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
    bool m_stretch = false;
};

float NormalizeDegrees(float degrees);

} // namespace eng
