/*
 * Implements a chainable handle over a weakly held tween state. Each method locks the state first:
 * once it has gone, setters do nothing but still return the handle, and queries answer false or
 * zero. Setters only store options and callbacks; the state reads them later, when the manager
 * steps it or it is killed.
 */
#include "engine/tween/tween_state.h"

namespace eng {

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto s = m_state.lock()) s->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // NaN also becomes 0, because NaN > 0 is false.
    if (auto s = m_state.lock()) s->delay = seconds > 0 ? seconds : 0.0;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto s = m_state.lock()) {
        // Stored loops is never 0: -5 becomes -1 (endless) and 0 becomes 1 (played once).
        s->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        s->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    // A property tween reads this flag in Begin(), so a change after the start leaves its end
    // value alone.
    if (auto s = m_state.lock()) s->relative = relative;
    return *this;
}

TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) {
    if (auto s = m_state.lock()) s->ignoreTimeScale = ignore;
    return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> callback) {
    if (auto s = m_state.lock()) s->onStart.Set(std::move(callback));
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (auto s = m_state.lock()) s->onUpdate.Set(std::move(callback));
    return *this;
}

TweenHandle& TweenHandle::OnStepComplete(std::function<void()> callback) {
    if (auto s = m_state.lock()) s->onStepComplete.Set(std::move(callback));
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto s = m_state.lock()) s->onComplete.Set(std::move(callback));
    return *this;
}

TweenHandle& TweenHandle::SetLink(const GameObject& object) {
    if (auto s = m_state.lock()) s->link = LifeRef(object);
    return *this;
}

TweenHandle& TweenHandle::SetLink(const Component& component) {
    if (auto s = m_state.lock()) s->link = LifeRef(component);
    return *this;
}

void TweenHandle::Kill(bool complete) {
    // Keeps the state alive through the completion callback.
    if (auto s = m_state.lock()) s->Kill(complete);
}

bool TweenHandle::IsActive() const {
    auto s = m_state.lock();
    return s && s->Active();
}

bool TweenHandle::IsPlaying() const {
    auto s = m_state.lock();
    return s && s->Active() && s->started;
}

bool TweenHandle::IsComplete() const {
    auto s = m_state.lock();
    return s && s->complete;
}

// Without a delay this still holds until the first Advance, which sets started.
bool TweenHandle::InDelay() const {
    auto s = m_state.lock();
    return s && s->Active() && !s->started;
}

float TweenHandle::Duration() const {
    auto s = m_state.lock();
    return s ? static_cast<float>(s->duration) : 0.0f;
}

// Leaves the delay out: 0 before the start, time within the current cycle while running, the full
// duration once complete.
float TweenHandle::Elapsed() const {
    auto s = m_state.lock();
    return s ? static_cast<float>(s->ElapsedInCycle()) : 0.0f;
}

int TweenHandle::CompletedLoops() const {
    auto s = m_state.lock();
    return s ? static_cast<int>(s->completedLoops) : 0;
}

} // namespace eng
