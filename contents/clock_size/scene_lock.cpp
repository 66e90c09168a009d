/*
 * Turns the frame controller's animation flag on and off, and ties follow-up work to the end of a
 * scale tween or of an equally long wait.
 */
#include "contents/clock_size/scene_lock.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "frame/event_script.h"
#include "frame/exercise_event_script.h"

namespace sansu {

void HoldSceneLock() {
    // No count of holds is kept here: overlapping holds share one flag, and the first release can
    // end them both.
    if (CEventScript* frame = CEventScript::Find()) frame->m_bIsAnimation = true;
}

void ReleaseSceneLock() {
    CEventScript* frame = CEventScript::Find();
    if (!frame) return;
    // The exercise controller keeps the lock once the leave has begun.
    if (auto* exercise = dynamic_cast<CExerciseEventScript*>(frame))
        exercise->ReleaseSceneLock();
    else
        frame->m_bIsAnimation = false;
}

void ScaleThen(eng::GameObject* target, const eng::Component& owner, float end, float seconds, float delay,
               eng::Ease ease, std::function<void()> onDone) {
    if (!target) {
        // The wait is as long as delay and tween together: 0.1 s and 0.2 s give 0.3 s.
        if (onDone) eng::tween::DelayedCall(owner, delay + seconds, std::move(onDone));
        return;
    }
    eng::TweenHandle tween = eng::tween::Scale(*target, end, seconds);
    tween.SetDelay(delay).SetEase(ease);
    if (onDone) tween.OnComplete(std::move(onDone));
}

} // namespace sansu
