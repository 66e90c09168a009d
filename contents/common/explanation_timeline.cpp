/*
 * Turns each timeline action into one engine tween: the path is resolved to an object below the
 * root, the tween is made on it, and the delay and ease are set on the handle that goes back to
 * the caller. Object does every lookup, so an object that isn't found ends in an empty handle
 * instead of a crash. Root and owner are kept as handles and looked up again at each action,
 * because either can be gone by then. Nothing here waits: steps get their order only from their
 * delays, all counted from the moment of the call.
 */
#include "contents/common/explanation_timeline.h"

#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/sound_maneger.h"

namespace sansu {
namespace {

// Fetches the component an action needs and logs when the object lacks it. The path is passed only
// for the message, where an empty one reads as "the root".
template <class T>
T* ComponentOf(eng::GameObject* object, std::string_view path, const std::string& who, const char* label) {
    // A null object comes from Object, which has dealt with the logging, so a second line here
    // would report one fault twice.
    if (!object) return nullptr;
    T* component = object->GetComponent<T>();
    if (!component)
        eng::LogError(who + ": '" + object->name() + "' (" + std::string(path.empty() ? "the root" : path) +
                      ") has no " + label);
    return component;
}

// Sets a delay only when it is above zero, so 0 or a negative value leaves the tween as it was
// made. Returning the handle lets callers chain an ease or a callback.
eng::TweenHandle Delayed(eng::TweenHandle tween, float after) {
    if (after > 0) tween.SetDelay(after);
    return tween;
}

} // namespace

// A null root is accepted and stored as an empty handle; every later lookup then finds nothing.
ExplanationTimeline::ExplanationTimeline(eng::Component& owner, eng::GameObject* root)
    : m_Owner(owner.SelfHandle()), m_Root(root ? root->SelfHandle() : eng::Handle<eng::GameObject>()) {}

// Builds the name used in log lines. It falls back to a fixed word when the owner has been
// destroyed or has an empty type name, so logging never depends on a live owner.
std::string ExplanationTimeline::Who() const {
    const eng::Component* owner = m_Owner.Get();
    if (!owner || owner->TypeName().empty()) return "explanation";
    return owner->TypeName();
}

eng::GameObject* ExplanationTimeline::Object(std::string_view path) const {
    eng::GameObject* root = m_Root.Get();
    if (!root) return nullptr; // the missing root was logged where the timeline was made
    // The path is resolved at the time of the call, so a child renamed or moved earlier is looked
    // for in its present place.
    eng::GameObject* object = root->ResolvePath(path);
    if (!object) eng::LogError(Who() + ": '" + root->name() + "' has no child " + std::string(path));
    return object;
}

// Copies the timeline and swaps only the root, so the owner, its log name and its delayed calls
// stay the same. A failed lookup is logged once here; the result then has an empty root and its
// actions stay silent.
ExplanationTimeline ExplanationTimeline::Below(std::string_view path) const {
    ExplanationTimeline below = *this;
    eng::GameObject* object = Object(path);
    below.m_Root = object ? object->SelfHandle() : eng::Handle<eng::GameObject>();
    return below;
}

// --- scale -----------------------------------------------------------------------------

eng::TweenHandle ExplanationTimeline::PopIn(std::string_view path, float after, float over) {
    // The ease is set after Grow has built the tween and replaces its default one. If Grow found
    // no object, the setter acts on an empty handle and has no effect.
    return Grow(path, after, over).SetEase(eng::Ease::OutBack);
}

eng::TweenHandle ExplanationTimeline::Grow(std::string_view path, float after, float over) {
    eng::GameObject* object = Object(path);
    if (!object) return {};
    return Delayed(eng::tween::Scale(*object, eng::Vec3::One(), over), after);
}

eng::TweenHandle ExplanationTimeline::Shrink(std::string_view path, float after, float over, eng::Ease ease) {
    eng::GameObject* object = Object(path);
    if (!object) return {};
    // The ease goes on after the delay; both are settings of the same tween, so shrinking with
    // after 2 and over 0.5 waits 2 seconds and ends at 2.5.
    return Delayed(eng::tween::Scale(*object, eng::Vec3{0, 0, 0}, over), after).SetEase(ease);
}

// --- fades and text --------------------------------------------------------------------

eng::TweenHandle ExplanationTimeline::FadeGroup(std::string_view path, float alpha, float after, float over) {
    auto* group = ComponentOf<eng::CanvasGroup>(Object(path), path, Who(), "opacity group");
    if (!group) return {};
    eng::TweenHandle fade = Delayed(eng::tween::Fade(*group, alpha, over), after);
    // A fade to 0 leaves tap handling alone, so a caller who wants a hidden group to stop catching
    // taps has to switch that off itself.
    if (alpha > 0) {
        // The callback runs after the delay, when the group may have been destroyed. It therefore
        // holds a handle and checks it instead of keeping the raw pointer.
        eng::Handle<eng::CanvasGroup> target = group->HandleAs<eng::CanvasGroup>();
        fade.OnStart([target] {
            if (eng::CanvasGroup* g = target.Get()) g->SetBlocksRaycasts(true);
        });
    }
    return fade;
}

eng::TweenHandle ExplanationTimeline::FadeText(std::string_view path, float alpha, float after, float over) {
    auto* text = ComponentOf<eng::Text>(Object(path), path, Who(), "text");
    if (!text) return {};
    return Delayed(eng::tween::Fade(*text, alpha, over), after);
}

eng::TweenHandle ExplanationTimeline::FadeImage(std::string_view path, float alpha, float after, float over) {
    auto* image = ComponentOf<eng::Image>(Object(path), path, Who(), "image");
    if (!image) return {};
    return Delayed(eng::tween::Fade(*image, alpha, over), after);
}

eng::TweenHandle ExplanationTimeline::TypeIn(std::string_view path, std::string text, float after, float over) {
    auto* field = ComponentOf<eng::Text>(Object(path), path, Who(), "text");
    if (!field) return {};
    // The text is moved into the tween because this function has no further use for it. Linear
    // ease keeps the typing speed even over the whole duration.
    return Delayed(eng::tween::TypeText(*field, std::move(text), over), after).SetEase(eng::Ease::Linear);
}

// --- moves and turns -------------------------------------------------------------------

eng::TweenHandle ExplanationTimeline::MoveX(std::string_view path, float x, float after, float over) {
    eng::GameObject* object = Object(path);
    if (!object) return {};
    return Delayed(eng::tween::MoveX(*object, x, over), after);
}

eng::TweenHandle ExplanationTimeline::MoveY(std::string_view path, float y, float after, float over) {
    eng::GameObject* object = Object(path);
    if (!object) return {};
    return Delayed(eng::tween::MoveY(*object, y, over), after);
}

eng::TweenHandle ExplanationTimeline::MoveTo(std::string_view path, eng::Vec3 position, float after, float over) {
    eng::GameObject* object = Object(path);
    if (!object) return {};
    return Delayed(eng::tween::Move(*object, position, over), after);
}

eng::TweenHandle ExplanationTimeline::LocalX(std::string_view path, float x, float after, float over) {
    eng::GameObject* object = Object(path);
    if (!object) return {};
    return Delayed(eng::tween::LocalMoveX(*object, x, over), after);
}

eng::TweenHandle ExplanationTimeline::MoveBy(std::string_view path, eng::Vec3 delta, float after, float over) {
    eng::GameObject* object = Object(path);
    if (!object) return {};
    // SetRelative makes the vector an offset: with delta (0, 50, 0) an object at y 100 ends at y
    // 150, where MoveTo would send it to y 50.
    return Delayed(eng::tween::Move(*object, delta, over), after).SetRelative();
}

eng::TweenHandle ExplanationTimeline::TurnTo(std::string_view path, float z, float after, float over,
                                             eng::RotateMode mode) {
    eng::GameObject* object = Object(path);
    if (!object) return {};
    return Delayed(eng::tween::RotateZ(*object, z, over, mode), after);
}

// --- sound and steps -------------------------------------------------------------------

void ExplanationTimeline::Speak(int n, float after) {
    // With no delay the sound is requested within this call, without a tween, so it needs neither
    // a live owner nor a later frame.
    if (after <= 0) {
        if (auto* sound = CSoundManeger::Instance()) sound->PlaySound(n);
        return;
    }
    // Captures only the number and asks for the sound manager when the delay ends, so one that has
    // gone by then is skipped. The handle is dropped, so callers can't cancel this sound on its
    // own.
    Call(after, [n] {
        if (auto* sound = CSoundManeger::Instance()) sound->PlaySound(n);
    });
}

eng::TweenHandle ExplanationTimeline::Call(float after, std::function<void()> step) {
    // Without a live owner there is nothing to tie the call to, so the step is discarded and never
    // runs.
    eng::Component* owner = m_Owner.Get();
    if (!owner) return {};
    // Owned by the component, so the call dies with it; it is a playing tween like any other.
    return eng::tween::DelayedCall(*owner, after, std::move(step));
}

} // namespace sansu
