#include "engine/tween/tween_state.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace eng {
namespace {
// Accumulated frame times are compared with this slack so that 60 steps of 1/60 s end a
// 1 s tween on the 60th step.
constexpr double kTimeEpsilon = 1e-6;
} // namespace

LifeRef::LifeRef(const GameObject& object) : m_life(object.weak_from_this()), m_object(&object) {}
LifeRef::LifeRef(const Component& component) : m_life(component.weak_from_this()), m_component(&component) {}

bool LifeRef::Alive() const {
    if (m_object) return !m_life.expired() && !m_object->IsDestroyed();
    if (m_component) return !m_life.expired() && !m_component->IsDestroyed();
    return true;
}

const void* LifeRef::Address() const {
    if (m_object) return m_object;
    return m_component;
}

void TweenState::Fire(std::function<void()>& slot) {
    if (!slot) return;
    std::function<void()> callback = std::move(slot);
    slot = nullptr;
    callback();
    if (!slot) slot = std::move(callback);
}

void TweenState::StartNow() {
    started = true;
    Begin();
    Fire(onStart);
}

float TweenState::FinalProgress() const {
    const bool endsBackwards = loopType == LoopType::Yoyo && loops % 2 == 0;
    return endsBackwards ? 0.0f : 1.0f;
}

double TweenState::ElapsedInCycle() const {
    if (!started) return 0;
    const double played = std::max(0.0, time - delay);
    if (complete) return duration;
    if (duration <= kTimeEpsilon) return 0;
    return played - static_cast<double>(completedLoops) * duration;
}

void TweenState::Advance(double deltaSeconds) {
    time += deltaSeconds;
    if (!started) {
        if (time + kTimeEpsilon < delay) return;
        StartNow();
        if (dead) return;
        if (!Alive()) { // the start callback destroyed the target at once
            dead = true;
            return;
        }
    }

    const double played = std::max(0.0, time - delay);
    int64_t cycles = 0;
    double cycleTime = 1.0; // normalised time within the current cycle
    bool finished = false;
    if (duration <= kTimeEpsilon) {
        // An instant tween: every cycle ends at once; an endless one ends a cycle per step.
        cycles = Endless() ? completedLoops + 1 : loops;
        finished = !Endless();
    } else {
        cycles = static_cast<int64_t>(std::floor((played + kTimeEpsilon) / duration));
        if (!Endless() && cycles >= loops) {
            cycles = loops;
            finished = true;
        } else {
            cycleTime = std::clamp((played - static_cast<double>(cycles) * duration) / duration, 0.0, 1.0);
        }
    }

    // The cycle being shown: the one just ended when finished or instant.
    const int64_t shownCycle = (finished || duration <= kTimeEpsilon) ? cycles - 1 : cycles;
    const bool backwards = loopType == LoopType::Yoyo && shownCycle % 2 == 1;
    const auto t = static_cast<float>(backwards ? 1.0 - cycleTime : cycleTime);
    Apply(Evaluate(ease, t));
    if (dead) return; // a setter killed the tween

    const int64_t newlyCompleted = cycles - completedLoops;
    completedLoops = cycles;

    Fire(onUpdate);
    for (int64_t i = 0; i < newlyCompleted && onStepComplete && !dead; ++i) Fire(onStepComplete);
    if (finished && !dead) {
        complete = true;
        dead = true;
        Fire(onComplete);
    }
}

void TweenState::Kill(bool completeIt) {
    if (dead) return;
    if (!completeIt || Endless() || !Alive()) {
        dead = true;
        return;
    }
    if (!started) {
        StartNow();
        if (dead) return;
        if (!Alive()) {
            dead = true;
            return;
        }
    }
    Apply(FinalProgress());
    if (dead) return;
    completedLoops = loops;
    complete = true;
    dead = true;
    Fire(onComplete);
}

} // namespace eng
