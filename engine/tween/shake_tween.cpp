// Scale shakes: random swings around the scale current when the shake starts.
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/tween/shake_schedule.h"
#include "engine/tween/tween_factory.h"

namespace eng::tween {
namespace {

// Sets the scale to the remembered start plus an offset on each update, so offsets do not pile up
// and the shake ends on the start scale.
class ShakeScaleTween final : public tween_detail::TargetTween {
public:
    ShakeScaleTween(GameObject& object, Vec3 strength, int vibrato, float randomness, bool fadeOut)
        : TargetTween(object), m_object(&object), m_strength(strength), m_vibrato(vibrato),
          m_randomness(randomness), m_fadeOut(fadeOut) {}

    // The schedule is drawn here and not in the constructor, so the shared generator advances when
    // the shake starts. The relative flag is not read, as the offsets already build on the start.
    void Begin() override {
        m_start = m_object->transform().localScale();
        m_schedule = tween_detail::BuildShakeSchedule(static_cast<float>(duration), m_strength, m_vibrato,
                                                      m_randomness, m_fadeOut, Current().random());
    }
    // Overwrites the whole scale, so changes made to it by other code during the shake are lost at
    // the next update.
    void Apply(float progress) override {
        m_object->transform().SetLocalScale(m_start + m_schedule.OffsetAt(progress));
    }

private:
    GameObject* m_object; // valid while TargetAlive()
    Vec3 m_strength;
    int m_vibrato;
    float m_randomness;
    bool m_fadeOut;
    Vec3 m_start;
    tween_detail::ShakeSchedule m_schedule;
};

} // namespace

// Make hands back a handle whose setter returns a reference to it; returning by value copies the
// handle before the local one goes away.
TweenHandle ShakeScale(GameObject& object, float duration, Vec3 strength, int vibrato, float randomness,
                       bool fadeOut) {
    auto handle = tween_detail::Make<ShakeScaleTween>(duration, "ShakeScale", object, strength, vibrato,
                                                      randomness, fadeOut);
    // The schedule already shapes the timing; an ease would bend every segment.
    return handle.SetEase(Ease::Linear);
}

// Fills z as well, but BuildShakeSchedule uses only x and y.
TweenHandle ShakeScale(GameObject& object, float duration, float strength, int vibrato, float randomness,
                       bool fadeOut) {
    return ShakeScale(object, duration, Vec3{strength, strength, strength}, vibrato, randomness, fadeOut);
}

} // namespace eng::tween
