// Tweens of plain floats (a getter/setter pair or a value callback) and delayed calls.
#include "engine/core/component.h"
#include "engine/tween/tween_factory.h"

namespace eng::tween {
namespace {

using tween_detail::Make;

// Drives a value the tween does not own: the getter supplies the start once the delay ends, and
// the setter receives each new value.
class GetterSetterTween final : public TweenState {
public:
    GetterSetterTween(std::function<float()> getter, std::function<void(float)> setter, float end)
        : m_getter(std::move(getter)), m_setter(std::move(setter)), m_end(end) {}

    void Begin() override {
        // Without a getter the start is 0.
        m_start = m_getter ? m_getter() : 0.0f;
        // Turns the offset into an absolute end in place: start 2 and offset 3 make 5. Running
        // Begin again would add the start a second time.
        if (relative) m_end += m_start;
    }
    void Apply(float progress) override {
        // An empty setter is skipped; calling an empty std::function would throw.
        if (m_setter) m_setter(Lerp(m_start, m_end, progress));
    }

private:
    std::function<float()> m_getter;
    std::function<void(float)> m_setter;
    float m_start = 0;
    float m_end;
};

// Needs no getter because both ends are known at creation. In relative mode the second number is
// an offset, so from 10 to 5 runs from 10 to 15.
class ValueTween final : public TweenState {
public:
    ValueTween(float from, float to, std::function<void(float)> onValue)
        : m_from(from), m_to(to), m_onValue(std::move(onValue)) {}

    void Begin() override {
        if (relative) m_to += m_from;
    }
    void Apply(float progress) override {
        if (m_onValue) m_onValue(Lerp(m_from, m_to, progress));
    }

private:
    float m_from;
    float m_to;
    std::function<void(float)> m_onValue;
};

// Applies nothing: its duration is the wait and its completion the call.
class CallTween final : public TweenState {
public:
    void Apply(float) override {}
};

// Builds a tween whose only effect is its completion callback. It calls Register directly because
// the fields must be filled in before the manager sees the state.
TweenHandle MakeDelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale, const Component* owner) {
    auto state = std::make_shared<CallTween>();
    state->ease = Ease::Linear;
    state->ignoreTimeScale = ignoreTimeScale;
    // As the callback is the completion, a plain Kill drops it, while Kill with complete set runs
    // it at once.
    state->onComplete.Set(std::move(callback));
    // The owner is recorded as a lifetime reference and not as a target, so the call dies with it
    // but Kill(owner) does not find it.
    if (owner) state->owner = LifeRef(*owner);
    return tween_detail::Register(std::move(state), delay, "DelayedCall");
}

} // namespace

TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return Make<GetterSetterTween>(duration, "To", std::move(getter), std::move(setter), end);
}

TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue) {
    return Make<ValueTween>(duration, "Value", from, to, std::move(onValue));
}

TweenHandle DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    return MakeDelayedCall(delay, std::move(callback), ignoreTimeScale, nullptr);
}

TweenHandle DelayedCall(const Component& owner, float delay, std::function<void()> callback, bool ignoreTimeScale) {
    return MakeDelayedCall(delay, std::move(callback), ignoreTimeScale, &owner);
}

} // namespace eng::tween
