#pragma once
// The actions that explanation timelines are written in. A timeline step sets up all of
// its tweens at once; each action below is one tween on one object, found by its child
// path below the timeline's root (usually a page): "#2" is child 2, "#1/#0" child 0 of
// child 1, "" the root itself. `after` is the tween's delay from now, `over` its duration.
//
//     ExplanationTimeline page = PageTimeline(1);
//     page.TypeIn("#0", kSentence, 0, 5);
//     page.FadeGroup("#1", 1, 6, 1);
//     page.PopIn("#2", 7, 0.4f).OnStart(eng::Guard(this, [this] { FirstViewClear(); }));
//
// Callbacks at a tween's start or end are set on the returned handle (wrap callbacks that
// capture a component with eng::Guard). A missing object, or an object without the
// component an action needs, logs one line naming the owner and gives a dead handle whose
// setters and callbacks do nothing, so the rest of the timeline still plays. A timeline
// made on a missing root (logged by whoever looked it up) does nothing, silently.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace eng {
class Component;
class GameObject;
} // namespace eng

namespace sansu {

class ExplanationTimeline {
public:
    // `owner` names the timeline in log lines and owns its delayed calls.
    ExplanationTimeline(eng::Component& owner, eng::GameObject* root);

    // Scale to (1, 1, 1), ease OutBack.
    eng::TweenHandle PopIn(std::string_view path, float after, float over);
    // Scale to (1, 1, 1), the tween library's default ease.
    eng::TweenHandle Grow(std::string_view path, float after, float over);
    // Scale to (0, 0, 0).
    eng::TweenHandle Shrink(std::string_view path, float after, float over, eng::Ease ease = eng::kDefaultEase);

    // The alpha of the object's opacity group. A group faded to more than 0 also starts
    // catching taps when its fade starts, so that a group waiting invisible with taps off
    // (as the scene data sets it) does not answer taps meant for what lies below it.
    eng::TweenHandle FadeGroup(std::string_view path, float alpha, float after, float over);
    // The alpha of the object's text colour / image colour.
    eng::TweenHandle FadeText(std::string_view path, float alpha, float after, float over);
    eng::TweenHandle FadeImage(std::string_view path, float alpha, float after, float over);

    // The object's text becomes `text`, typed in character by character, ease Linear;
    // colour tags are honoured and never show.
    eng::TweenHandle TypeIn(std::string_view path, std::string text, float after, float over);

    // World position: x only, y only, or all three.
    eng::TweenHandle MoveX(std::string_view path, float x, float after, float over);
    eng::TweenHandle MoveY(std::string_view path, float y, float after, float over);
    eng::TweenHandle MoveTo(std::string_view path, eng::Vec3 position, float after, float over);
    // Position relative to the parent, x only.
    eng::TweenHandle LocalX(std::string_view path, float x, float after, float over);
    // A move added to wherever the object is when the delay ends.
    eng::TweenHandle MoveBy(std::string_view path, eng::Vec3 delta, float after, float over);
    // Rotation to (0, 0, z): the shortest way, or (Beyond360) from the current angle read
    // in [0, 360) straight to z.
    eng::TweenHandle TurnTo(std::string_view path, float z, float after, float over,
                            eng::RotateMode mode = eng::RotateMode::Fast);

    // `PlaySound(n)` of the sound manager, now or after `after` seconds.
    void Speak(int n, float after = 0);
    // Runs `step` after `after` seconds, as a delayed call owned by the owner (it dies
    // with it and is stopped with every other tween when the scene is left).
    eng::TweenHandle Call(float after, std::function<void()> step);

    // The object at the path; null after one log line (none on a timeline without a root).
    eng::GameObject* Object(std::string_view path) const;
    // A timeline on the object at the path (for a group whose children a step moves).
    ExplanationTimeline Below(std::string_view path) const;

private:
    std::string Who() const;

    eng::Handle<eng::Component> m_Owner;
    eng::Handle<eng::GameObject> m_Root;
};

} // namespace sansu
