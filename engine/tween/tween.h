#pragma once
// Value tweens: move, scale, rotate, fade, colour, size, text, float, path, shake, and
// delayed calls. A tween is created playing; nothing is applied at creation; it takes its
// start value when its delay ends; its completion callback runs exactly once; it may be
// killed at any moment (also from inside its own callbacks); it dies silently with its
// target or its link. Tweens on one property coexist and update in creation order.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace eng {

class GameObject;
class Component;
class CanvasGroup;
class Image;
class Text;
class AudioSource;
class TweenManager;
struct TweenState;

enum class LoopType { Restart, Yoyo };
// Fast: the shortest way to the end angle. FastBeyond360: from the current angle (read in
// [0, 360)) straight to the end value, turning more than a full turn if it says so.
enum class RotateMode { Fast, FastBeyond360 };

// A weak reference to a tween. Setters chain and do nothing on a dead tween; queries on a
// dead tween are safe and report it inactive.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenState> state) : m_state(std::move(state)) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    // Total cycles: 1 once, 2 twice, -1 forever; 0 counts as 1.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value (taken when the delay ends).
    TweenHandle& SetRelative(bool relative = true);
    // Accepted for delayed calls and tweens that must not follow a time scale; the app
    // never changes the time scale.
    TweenHandle& SetIgnoreTimeScale(bool ignore = true);
    TweenHandle& OnStart(std::function<void()> callback);     // once, after the delay
    TweenHandle& OnUpdate(std::function<void()> callback);    // after every update
    TweenHandle& OnStepComplete(std::function<void()> callback); // after every cycle
    TweenHandle& OnComplete(std::function<void()> callback);  // once, at the very end
    // Ties the tween to another object or component: when it dies the tween dies silently.
    TweenHandle& SetLink(const GameObject& object);
    TweenHandle& SetLink(const Component& component);

    // Kill: the value stays where it is and no completion callback runs. With complete:
    // jumps to the end value and runs the completion callback (an endless tween just stops).
    void Kill(bool complete = false);

    bool IsActive() const;     // created and neither completed nor killed
    bool IsPlaying() const;    // active and past its delay
    // Reached its end. The manager releases a finished tween at the end of the step that
    // finished it; from then on every query reports false, this one included.
    bool IsComplete() const;
    bool InDelay() const;
    float Duration() const;    // one cycle, without the delay
    float Elapsed() const;     // time played in the current cycle
    int CompletedLoops() const;
    bool IsValid() const { return !m_state.expired(); }
    const std::weak_ptr<TweenState>& State() const { return m_state; }

private:
    std::weak_ptr<TweenState> m_state;
};

namespace tween {

// Transform tweens (their target is the object).
TweenHandle Move(GameObject& object, Vec3 worldEnd, float duration);
TweenHandle MoveX(GameObject& object, float worldX, float duration);
TweenHandle MoveY(GameObject& object, float worldY, float duration);
TweenHandle LocalMove(GameObject& object, Vec3 localEnd, float duration);
TweenHandle LocalMoveX(GameObject& object, float localX, float duration);
TweenHandle LocalMoveY(GameObject& object, float localY, float duration);
TweenHandle Scale(GameObject& object, Vec3 end, float duration);
TweenHandle Scale(GameObject& object, float uniformEnd, float duration);
// Local z rotation in degrees.
TweenHandle RotateZ(GameObject& object, float endDegrees, float duration, RotateMode mode = RotateMode::Fast);
// Rectangle size in canvas units.
TweenHandle Size(GameObject& object, Vec2 end, float duration);
// Moves through local waypoints along a uniform Catmull-Rom curve that starts at the local
// position when the delay ends. Progress is shared evenly between the segments, so the
// speed follows the segment lengths (no constant-speed reparametrisation).
TweenHandle LocalPath(GameObject& object, std::vector<Vec3> waypoints, float duration);
// Shakes the local scale (x and y; z stays) around its value when the delay ends, and ends
// exactly there. Plays linearly unless SetEase says otherwise; draws from
// Current().random() when it starts.
TweenHandle ShakeScale(GameObject& object, float duration, Vec3 strength, int vibrato = 10,
                       float randomness = 90, bool fadeOut = true);
TweenHandle ShakeScale(GameObject& object, float duration, float strength, int vibrato = 10,
                       float randomness = 90, bool fadeOut = true);

// Component tweens (their target is the component).
TweenHandle Fade(CanvasGroup& group, float endAlpha, float duration);
TweenHandle Fade(Image& image, float endAlpha, float duration);
TweenHandle Fade(Text& text, float endAlpha, float duration);
TweenHandle ColorTo(Image& image, Color end, float duration);
TweenHandle ColorTo(Text& text, Color end, float duration);
// Types the text in character by character (UTF-8 aware; colour tags are never shown
// or broken). At progress p the first round(p * n) of the n visible characters show; a
// "\r\n" pair is one character. The text's own earlier content is not used.
TweenHandle TypeText(Text& text, std::string endText, float duration);
TweenHandle Volume(AudioSource& source, float endVolume, float duration);

// A float driven from the getter's value (read when the delay ends) to `end`.
TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
// A float from `from` to `to`, handed to `onValue` on every update (also a timer).
TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue);

// Runs `callback` after `delay` seconds (the call's duration; its completion is the call).
// Without an owner it survives scene loads; with one it dies silently with the owner but
// is not a tween "of" the owner: Kill(owner) and IsTweening(owner) do not see it.
TweenHandle DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);
TweenHandle DelayedCall(const Component& owner, float delay, std::function<void()> callback,
                        bool ignoreTimeScale = false);

// Tweens whose target is the object (transform tweens) or the component.
int Kill(const GameObject& target, bool complete = false);
int Kill(const Component& target, bool complete = false);
bool IsTweening(const GameObject& target);   // the delay counts as tweening
bool IsTweening(const Component& target);
// Every live tween and delayed call, in creation order (the delay counts).
std::vector<TweenHandle> PlayingTweens();
int KillAll(bool complete = false);

} // namespace tween

// Owns and steps every tween of a runtime.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Advances the tweens by `deltaSeconds`. A tween's time starts at its creation: one
    // created in the current frame before this step, or during it (in a callback), is
    // first advanced by the next step. Finished and killed tweens are released at the
    // end of the step.
    void Step(float deltaSeconds);
    int LiveCount() const;

    // Used by the factory functions.
    TweenHandle Add(std::shared_ptr<TweenState> state);
    std::vector<TweenHandle> Live() const;
    int KillTarget(const void* target, bool complete);
    bool IsTweeningTarget(const void* target) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace eng
