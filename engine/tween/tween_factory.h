#pragma once
// Building blocks of the tween kinds: a tween with a target, a tween that drives one
// property of its target from a start value to an end value, and registration with the
// current runtime's manager.
#include <memory>
#include <utility>

#include "engine/core/math.h"
#include "engine/tween/tween_state.h"

namespace eng::tween_detail {

// A tween "of" an object or component: Kill(target) and IsTweening(target) find it, and
// it dies with that target.
class TargetTween : public TweenState {
public:
    template <class T>
    explicit TargetTween(const T& target) : m_target(target) {}
    const void* TargetKey() const override { return m_target.Address(); }
    bool TargetAlive() const override { return m_target.Alive(); }

private:
    LifeRef m_target;
};

inline float Offset(float a, float b) { return a + b; }
inline Vec2 Offset(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 Offset(Vec3 a, Vec3 b) { return a + b; }
inline Color Offset(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

inline float Interpolate(float a, float b, float t) { return Lerp(a, b, t); }
inline Vec2 Interpolate(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
inline Vec3 Interpolate(Vec3 a, Vec3 b, float t) { return Lerp(a, b, t); }
inline Color Interpolate(Color a, Color b, float t) { return Lerp(a, b, t); }

// Drives one property: Access supplies `static Value Get(Target&)` and
// `static void Set(Target&, Value)`.
template <class Target, class Value, class Access>
class PropertyTween final : public TargetTween {
public:
    PropertyTween(Target& target, Value end) : TargetTween(target), m_target(&target), m_end(end) {}

    void Begin() override {
        m_start = Access::Get(*m_target);
        if (relative) m_end = Offset(m_start, m_end);
    }
    void Apply(float progress) override { Access::Set(*m_target, Interpolate(m_start, m_end, progress)); }

private:
    Target* m_target; // valid while TargetAlive(); checked before every call
    Value m_start{};
    Value m_end;
};

// A duration fit for timing: negative or not-a-number durations log once and count as 0.
double ValidDuration(float seconds, const char* what);

// Registers a new tween with the current runtime's manager.
TweenHandle Register(std::shared_ptr<TweenState> state, float duration, const char* what);

template <class State, class... Args>
TweenHandle Make(float duration, const char* what, Args&&... args) {
    return Register(std::make_shared<State>(std::forward<Args>(args)...), duration, what);
}

} // namespace eng::tween_detail
