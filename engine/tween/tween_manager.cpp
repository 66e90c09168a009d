#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween_state.h"

namespace eng {

struct TweenManager::Impl {
    std::vector<std::shared_ptr<TweenState>> tweens; // creation order
    int64_t lastStepFrame = -1; // the runtime frame whose tween step has run
    bool stepping = false;

    // The runtime this manager belongs to, when it is the current one.
    Runtime* OwningRuntime(const TweenManager& self) const {
        Runtime* rt = CurrentOrNull();
        return rt && &rt->tweens() == &self ? rt : nullptr;
    }

    void Sweep() {
        // Released only once the list is consistent: a callback's captures may reach
        // the manager when they are destroyed.
        std::vector<std::shared_ptr<TweenState>> released;
        size_t kept = 0;
        for (size_t i = 0; i < tweens.size(); ++i) {
            if (tweens[i]->dead || !tweens[i]->Alive()) released.push_back(std::move(tweens[i]));
            else tweens[kept++] = std::move(tweens[i]);
        }
        tweens.resize(kept);
    }
};

TweenManager::TweenManager() : m_impl(std::make_unique<Impl>()) {}
TweenManager::~TweenManager() = default;

TweenHandle TweenManager::Add(std::shared_ptr<TweenState> state) {
    if (!state) return {};
    // Time starts at the creation moment: a tween made in this frame before the tween
    // step has not lived through any of this frame's time. Tweens made during the step
    // lie past the step's snapshot and wait for the next one.
    if (!m_impl->stepping)
        if (Runtime* rt = m_impl->OwningRuntime(*this); rt && rt->InFrame() && rt->clock().FrameCount() != m_impl->lastStepFrame)
            state->skipNextStep = true;
    TweenHandle handle{std::weak_ptr<TweenState>(state)};
    m_impl->tweens.push_back(std::move(state));
    return handle;
}

void TweenManager::Step(float deltaSeconds) {
    if (m_impl->stepping) {
        LogError("TweenManager::Step called from inside a tween callback; ignored");
        return;
    }
    m_impl->stepping = true;
    if (Runtime* rt = m_impl->OwningRuntime(*this)) m_impl->lastStepFrame = rt->clock().FrameCount();
    const double dt = deltaSeconds > 0 ? deltaSeconds : 0.0;
    auto& tweens = m_impl->tweens;
    const size_t count = tweens.size();
    bool anyDead = false;
    for (size_t i = 0; i < count; ++i) {
        // The list may grow (and move) while callbacks run; the state itself stays put.
        TweenState* tween = tweens[i].get();
        if (tween->dead) {
            anyDead = true;
            continue;
        }
        if (!tween->Alive()) { // its target, link or owner has gone: die silently
            tween->dead = true;
            anyDead = true;
            continue;
        }
        if (tween->skipNextStep) {
            tween->skipNextStep = false;
            continue;
        }
        tween->Advance(dt);
        anyDead = anyDead || tween->dead;
    }
    if (anyDead) m_impl->Sweep();
    m_impl->stepping = false;
}

int TweenManager::LiveCount() const {
    int live = 0;
    for (const auto& tween : m_impl->tweens)
        if (tween->Active()) ++live;
    return live;
}

std::vector<TweenHandle> TweenManager::Live() const {
    std::vector<TweenHandle> out;
    for (const auto& tween : m_impl->tweens)
        if (tween->Active()) out.emplace_back(std::weak_ptr<TweenState>(tween));
    return out;
}

int TweenManager::KillTarget(const void* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    // Completion callbacks may add tweens; those are not this call's business.
    const size_t count = m_impl->tweens.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenState> tween = m_impl->tweens[i];
        if (tween->TargetKey() != target || !tween->Active()) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

bool TweenManager::IsTweeningTarget(const void* target) const {
    if (!target) return false;
    for (const auto& tween : m_impl->tweens)
        if (tween->TargetKey() == target && tween->Active()) return true;
    return false;
}

} // namespace eng
