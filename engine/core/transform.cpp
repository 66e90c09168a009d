/*
 * Works out a node's placement on demand from its local values and its chain of parents; each
 * world query walks up to the root, so a changed parent takes effect at once. Position in x and y
 * goes through 2D matrices, while z, angle and scale are accumulated separately.
 */
#include "engine/core/transform.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace eng {

// Brings an angle into [0, 360): -90 becomes 270 and 720 becomes 0.
float NormalizeDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f) d = 0.0f; // fmod of a value just below 0 can round to 360
    return d;
}

void Transform::SetLocalEulerAngles(Vec3 e) {
    m_localEuler = {NormalizeDegrees(e.x), NormalizeDegrees(e.y), NormalizeDegrees(e.z)};
}

void Transform::SetLocalRotationZ(float degrees) { m_localEuler.z = NormalizeDegrees(degrees); }

// Of the three angles only z takes part.
Affine2 Transform::LocalMatrix() const {
    return Affine2::FromTRS(m_localPosition.xy() + AnchorOffset(), m_localEuler.z, {m_localScale.x, m_localScale.y});
}

// Shifts the node as its parent grows past its reference size. A parent 290 taller than its
// reference, with pivot 0.5 and anchor y 1, moves the child up by 0.5 * 290 = 145.
Vec2 Transform::AnchorOffset() const {
    if (!m_anchor) return {0, 0};
    const GameObject* parentObject = m_owner->parent();
    if (!parentObject) return {0, 0};
    const Transform& p = parentObject->transform();
    const Vec2 grown = p.size() - p.ReferenceSize();
    return {(m_anchor->x - p.m_pivot.x) * grown.x, (m_anchor->y - p.m_pivot.y) * grown.y};
}

// An explicit reference size wins; otherwise stretched axes take the parent's reference, and a
// parentless node falls back to its own size.
Vec2 Transform::ReferenceSize() const {
    if (m_referenceSize) return *m_referenceSize;
    if (!m_stretchX && !m_stretchY) return m_size;
    const GameObject* p = m_owner->parent();
    const Vec2 parentReference = p ? p->transform().ReferenceSize() : m_size;
    return {m_stretchX ? parentReference.x : m_size.x, m_stretchY ? parentReference.y : m_size.y};
}

Affine2 Transform::LocalToWorld() const {
    Affine2 m = LocalMatrix();
    // Each parent multiplies from the left, so the child's matrix is applied first.
    for (const GameObject* p = m_owner->parent(); p; p = p->parent()) m = p->transform().LocalMatrix() * m;
    return m;
}

Vec3 Transform::position() const {
    const Vec2 xy = LocalToWorld().Apply({0, 0});
    float z = m_localPosition.z;
    for (const GameObject* p = m_owner->parent(); p; p = p->parent()) {
        const Transform& t = p->transform();
        // Local z 2 under a parent at z 10 with z scale 3 gives 16.
        z = t.m_localPosition.z + t.m_localScale.z * z;
    }
    return {xy.x, xy.y, z};
}

void Transform::SetPosition(Vec3 world) {
    const GameObject* parentObject = m_owner->parent();
    if (!parentObject) {
        m_localPosition = world;
        return;
    }
    const Transform& pt = parentObject->transform();
    const Affine2 parentToWorld = pt.LocalToWorld();
    Vec2 local = world.xy();
    if (parentToWorld.Invertible()) {
        // LocalMatrix adds the anchor offset again, so it is subtracted here; otherwise an
        // anchored node would land off by that amount.
        local = parentToWorld.Inverse().Apply(world.xy()) - AnchorOffset();
    } else {
        // A parent scaled to 0 maps everything to one point; keep the local values.
        local = m_localPosition.xy();
    }
    const float parentZ = pt.position().z;
    const float parentScaleZ = pt.lossyScale().z;
    // With a z scale of 0 no local z could reach the target, so the old one stays.
    const float localZ = parentScaleZ != 0 ? (world.z - parentZ) / parentScaleZ : m_localPosition.z;
    m_localPosition = {local.x, local.y, localZ};
}

void Transform::SetPositionX(float x) {
    Vec3 p = position();
    p.x = x;
    SetPosition(p);
}

void Transform::SetPositionY(float y) {
    Vec3 p = position();
    p.y = y;
    SetPosition(p);
}

float Transform::rotationZ() const {
    float z = m_localEuler.z;
    for (const GameObject* p = m_owner->parent(); p; p = p->parent()) z += p->transform().m_localEuler.z;
    return NormalizeDegrees(z);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = m_localScale;
    for (const GameObject* p = m_owner->parent(); p; p = p->parent()) {
        const Vec3 ps = p->transform().m_localScale;
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

// A zero x or y scale on the node or an ancestor flattens it to nothing; z is ignored.
bool Transform::VisibleByScale() const {
    for (const GameObject* o = m_owner; o; o = o->parent()) {
        const Vec3 s = o->transform().m_localScale;
        if (s.x == 0 || s.y == 0) return false;
    }
    return true;
}

// A stretched axis follows the parent's size, recursively; without a parent the stored size
// applies.
Vec2 Transform::size() const {
    if (m_stretchX || m_stretchY) {
        if (const GameObject* p = m_owner->parent()) {
            const Vec2 parentSize = p->transform().size();
            return {m_stretchX ? parentSize.x : m_size.x, m_stretchY ? parentSize.y : m_size.y};
        }
    }
    return m_size;
}

// Relative to the pivot: size 100 x 40 with pivot (0.5, 0.5) spans (-50, -20) to (50, 20).
Vec2 Transform::RectMin() const {
    const Vec2 s = size();
    return {-m_pivot.x * s.x, -m_pivot.y * s.y};
}

Vec2 Transform::RectMax() const {
    const Vec2 s = size();
    return {(1 - m_pivot.x) * s.x, (1 - m_pivot.y) * s.y};
}

Transform* Transform::parent() const {
    GameObject* p = m_owner->parent();
    return p ? &p->transform() : nullptr;
}

int Transform::childCount() const { return m_owner->childCount(); }

Transform* Transform::GetChild(int index) const {
    GameObject* c = m_owner->Child(index);
    return c ? &c->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    m_owner->SetParent(newParent ? &newParent->gameObject() : nullptr, worldPositionStays);
}

} // namespace eng
