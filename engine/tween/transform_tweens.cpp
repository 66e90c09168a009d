// Move, scale, rotation and rectangle-size tweens of an object's transform.
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_factory.h"

namespace eng::tween {
namespace {

using tween_detail::Make;
using tween_detail::PropertyTween;
using tween_detail::TargetTween;

// Accessor pairs such as this one tell PropertyTween what to read and write. Both halves must use
// the same space: a world getter with a local setter would make a child object jump.
struct WorldPosition {
    static Vec3 Get(GameObject& o) { return o.transform().position(); }
    static void Set(GameObject& o, Vec3 v) { o.transform().SetPosition(v); }
};
// Passes a single number, so MoveX and MoveY can run together on one object without either handing
// over an old value for the other axis.
struct WorldX {
    static float Get(GameObject& o) { return o.transform().position().x; }
    static void Set(GameObject& o, float v) { o.transform().SetPositionX(v); }
};
struct WorldY {
    static float Get(GameObject& o) { return o.transform().position().y; }
    static void Set(GameObject& o, float v) { o.transform().SetPositionY(v); }
};
// The local counterpart of WorldPosition, for ends given relative to the parent.
struct LocalPosition {
    static Vec3 Get(GameObject& o) { return o.transform().localPosition(); }
    static void Set(GameObject& o, Vec3 v) { o.transform().SetLocalPosition(v); }
};
struct LocalX {
    static float Get(GameObject& o) { return o.transform().localPosition().x; }
    static void Set(GameObject& o, float v) { o.transform().SetLocalPositionX(v); }
};
struct LocalY {
    static float Get(GameObject& o) { return o.transform().localPosition().y; }
    static void Set(GameObject& o, float v) { o.transform().SetLocalPositionY(v); }
};
// Covers all three axes, so a scale tween and a ShakeScale on the same object overwrite each
// other.
struct LocalScale {
    static Vec3 Get(GameObject& o) { return o.transform().localScale(); }
    static void Set(GameObject& o, Vec3 v) { o.transform().SetLocalScale(v); }
};
struct RectSize {
    static Vec2 Get(GameObject& o) { return o.transform().size(); }
    static void Set(GameObject& o, Vec2 v) { o.transform().SetSize(v); }
};

// Local z rotation. The transform keeps angles in [0, 360), so the start is read there.
class RotateZTween final : public TargetTween {
public:
    // Until Begin runs, m_end holds the angle as requested, which may be an offset; afterwards it
    // holds the resolved end.
    RotateZTween(GameObject& object, float endDegrees, RotateMode mode)
        : TargetTween(object), m_object(&object), m_end(endDegrees), m_mode(mode) {}

    // Settles the direction of the turn once, from the angle held when the delay ends.
    // FastBeyond360 keeps the end as it is: from 30 to 720 turns 690 degrees.
    void Begin() override {
        m_start = m_object->transform().localRotationZ();
        // The offset is applied before the shortest way is chosen, so in Fast mode a relative 270
        // turns 90 degrees backwards and a relative 360 does not turn at all.
        float end = relative ? m_start + m_end : m_end;
        if (m_mode == RotateMode::Fast) {
            // The shortest way: a turn of at most half a circle either way.
            float delta = NormalizeDegrees(end - m_start);
            // From 350 to 10 the difference becomes 20 and the end 370. From 10 to 350 it is 340,
            // which becomes -20 and the end -10. Exactly 180 stays a forward turn.
            if (delta > 180.0f) delta -= 360.0f;
            end = m_start + delta;
        }
        // Overwrites the requested angle, so a second Begin on a relative tween would add the
        // start again.
        m_end = end;
    }
    // The interpolated angle may lie outside [0, 360), such as 365 on the way to 370. Wrapping it
    // here instead would break nothing visible, but wrapping m_end would reverse the turn.
    void Apply(float progress) override { m_object->transform().SetLocalRotationZ(Lerp(m_start, m_end, progress)); }

private:
    GameObject* m_object; // valid while TargetAlive()
    float m_start = 0;
    float m_end;
    RotateMode m_mode;
};

} // namespace

// The target is the game object, so Kill(object) stops this tween together with the object's other
// transform tweens.
TweenHandle Move(GameObject& object, Vec3 worldEnd, float duration) {
    return Make<PropertyTween<GameObject, Vec3, WorldPosition>>(duration, "Move", object, worldEnd);
}
TweenHandle MoveX(GameObject& object, float worldX, float duration) {
    return Make<PropertyTween<GameObject, float, WorldX>>(duration, "MoveX", object, worldX);
}
TweenHandle MoveY(GameObject& object, float worldY, float duration) {
    return Make<PropertyTween<GameObject, float, WorldY>>(duration, "MoveY", object, worldY);
}
// The end is in the parent's space, unlike the end of Move.
TweenHandle LocalMove(GameObject& object, Vec3 localEnd, float duration) {
    return Make<PropertyTween<GameObject, Vec3, LocalPosition>>(duration, "LocalMove", object, localEnd);
}
TweenHandle LocalMoveX(GameObject& object, float localX, float duration) {
    return Make<PropertyTween<GameObject, float, LocalX>>(duration, "LocalMoveX", object, localX);
}
TweenHandle LocalMoveY(GameObject& object, float localY, float duration) {
    return Make<PropertyTween<GameObject, float, LocalY>>(duration, "LocalMoveY", object, localY);
}
TweenHandle Scale(GameObject& object, Vec3 end, float duration) {
    return Make<PropertyTween<GameObject, Vec3, LocalScale>>(duration, "Scale", object, end);
}
// Sets z to the same value as x and y, so z is animated too.
TweenHandle Scale(GameObject& object, float uniformEnd, float duration) {
    return Scale(object, Vec3{uniformEnd, uniformEnd, uniformEnd}, duration);
}
// The mode is only stored here; it takes effect in Begin, when the start angle is known.
TweenHandle RotateZ(GameObject& object, float endDegrees, float duration, RotateMode mode) {
    return Make<RotateZTween>(duration, "RotateZ", object, endDegrees, mode);
}
// Animates width and height together as one Vec2.
TweenHandle Size(GameObject& object, Vec2 end, float duration) {
    return Make<PropertyTween<GameObject, Vec2, RectSize>>(duration, "Size", object, end);
}

} // namespace eng::tween
