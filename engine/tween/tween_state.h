#pragma once
// Internal state of one tween: timing, loops, callbacks and liveness. Each kind of tween
// (move, fade, text, ...) derives from TweenState and supplies how it reads its start
// value and applies a progress value. The manager owns the states; handles hold them
// weakly.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/tween.h"

namespace eng {

// A weak reference to an object or a component whose death ends a tween.
class LifeRef {
public:
    LifeRef() = default;
    explicit LifeRef(const GameObject& object);
    explicit LifeRef(const Component& component);

    bool IsSet() const { return m_object || m_component; }
    // True while the referenced object or component lives; true when nothing is set.
    bool Alive() const { return !IsSet() || ReferentAlive(); }
    const void* Address() const;

private:
    bool ReferentAlive() const;

    std::weak_ptr<const void> m_life;
    const GameObject* m_object = nullptr;
    const Component* m_component = nullptr;
};

// A callback slot that its own callback may replace or clear while it runs.
class TweenCallback {
public:
    void Set(std::function<void()> callback) {
        m_callback = std::move(callback);
        ++m_edits;
    }
    explicit operator bool() const { return static_cast<bool>(m_callback); }
    void Run() {
        if (!m_callback) return;
        std::function<void()> running = std::move(m_callback);
        m_callback = nullptr;
        const uint32_t editsBefore = m_edits;
        running();
        if (m_edits == editsBefore) m_callback = std::move(running); // not replaced meanwhile
    }

private:
    std::function<void()> m_callback;
    uint32_t m_edits = 0;
};

struct TweenState {
    TweenState() = default;
    virtual ~TweenState() = default;
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;

    // What Kill(target) and IsTweening(target) match; null for tweens without a target.
    virtual const void* TargetKey() const { return nullptr; }
    // False once the target has gone.
    virtual bool TargetAlive() const { return true; }
    // Reads the start value (and resolves a relative end value) when the delay ends.
    virtual void Begin() {}
    // Applies eased progress (0 at the start value, 1 at the end value; may overshoot).
    virtual void Apply(float progress) = 0;

    // Target, link and owner all alive.
    bool Alive() const { return link.Alive() && owner.Alive() && TargetAlive(); }
    // Neither finished nor killed, and its target alive.
    bool Active() const { return !dead && Alive(); }
    bool Endless() const { return loops < 0; }

    // Advances by one frame's time and runs the callbacks that fall due.
    void Advance(double deltaSeconds);
    // Kill (see TweenHandle::Kill).
    void Kill(bool complete);

    // Options.
    Ease ease = kDefaultEase;
    double delay = 0;
    double duration = 0;
    int loops = 1;              // total cycles; -1 endless
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool ignoreTimeScale = false;
    LifeRef link;               // SetLink
    LifeRef owner;              // the owner of a delayed call

    TweenCallback onStart, onUpdate, onStepComplete, onComplete;

    // Progress.
    double time = 0;            // played since creation, delay included
    double cycleTime = 0;       // played in the current cycle
    double inverseDuration = 0; // 1 / duration, set at the start
    int64_t completedLoops = 0;
    bool started = false;       // past the delay, start value read
    bool complete = false;
    bool dead = false;          // completed or killed: never called again
    bool skipNextStep = false;  // created in the current frame before the tween step

    double ElapsedInCycle() const;

private:
    // Runs the callback; false when the tween was killed or its target destroyed meanwhile.
    bool FireAndSurvive(TweenCallback& callback);
    // The progress of the last cycle's end (the start value when a yoyo ends backwards).
    float FinalProgress() const;
};

} // namespace eng
