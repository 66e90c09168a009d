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

bool LifeRef::ReferentAlive() const {
    if (m_object) return !m_life.expired() && !m_object->IsDestroyed();
    return !m_life.expired() && !m_component->IsDestroyed();
}

const void* LifeRef::Address() const {
    if (m_object) return m_object;
    return m_component;
}

bool TweenState::FireAndSurvive(TweenCallback& callback) {
    if (!callback) return !dead;
    callback.Run();
    if (!dead && !Alive()) dead = true; // the callback destroyed the target at once
    return !dead;
}

float TweenState::FinalProgress() const {
    const bool endsBackwards = loopType == LoopType::Yoyo && loops % 2 == 0;
    return endsBackwards ? 0.0f : 1.0f;
}

double TweenState::ElapsedInCycle() const {
    if (!started) return 0;
    return complete ? duration : cycleTime;
}

void TweenState::Advance(double deltaSeconds) {
    time += deltaSeconds;
    double played = deltaSeconds;
    if (!started) {
        if (time + kTimeEpsilon < delay) return;
        started = true;
        inverseDuration = duration > kTimeEpsilon ? 1.0 / duration : 0.0;
        Begin();
        if (!FireAndSurvive(onStart)) return;
        played = std::max(0.0, time - delay); // time left over after the delay
    }

    bool finished = false;
    int64_t cycles = completedLoops;
    if (duration <= kTimeEpsilon) {
        // An instant tween: every cycle ends at once; an endless one ends a cycle per step.
        cycles = Endless() ? completedLoops + 1 : loops;
        finished = !Endless();
        cycleTime = 0;
    } else {
        cycleTime += played;
        if (cycleTime + kTimeEpsilon >= duration) { // one or more cycles ended in this step
            const auto ended = static_cast<int64_t>(std::floor((cycleTime + kTimeEpsilon) / duration));
            cycles += ended;
            cycleTime = std::max(0.0, cycleTime - static_cast<double>(ended) * duration);
            if (!Endless() && cycles >= loops) {
                cycles = loops;
                finished = true;
            }
        }
    }

    // The cycle shown: the one just ended when finished or instant, else the running one.
    const bool showEnd = finished || duration <= kTimeEpsilon;
    const int64_t shownCycle = showEnd ? cycles - 1 : cycles;
    double cycleProgress = showEnd ? 1.0 : cycleTime * inverseDuration;
    if (cycleProgress > 1.0) cycleProgress = 1.0;
    const bool backwards = loopType == LoopType::Yoyo && shownCycle % 2 == 1;
    const auto t = static_cast<float>(backwards ? 1.0 - cycleProgress : cycleProgress);
    Apply(Evaluate(ease, t));
    if (dead) return; // a setter killed the tween

    const int64_t newlyCompleted = cycles - completedLoops;
    completedLoops = cycles;

    if (!FireAndSurvive(onUpdate)) return;
    for (int64_t i = 0; i < newlyCompleted && onStepComplete; ++i)
        if (!FireAndSurvive(onStepComplete)) return;
    if (finished) {
        complete = true;
        dead = true;
        onComplete.Run();
    }
}

void TweenState::Kill(bool completeIt) {
    if (dead) return;
    if (!completeIt || Endless() || !Alive()) {
        dead = true;
        return;
    }
    if (!started) {
        started = true;
        Begin();
        if (!FireAndSurvive(onStart)) return;
    }
    Apply(FinalProgress());
    if (dead) return;
    completedLoops = loops;
    complete = true;
    dead = true;
    onComplete.Run();
}

} // namespace eng
