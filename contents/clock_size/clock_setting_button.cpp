/*
 * Connects a step button's pointer events to the clock-setting mode. Setup stores the mode in the
 * button and adds two listeners; each event then looks the mode up again through the button, so a
 * press ends in StepButtonPressed and a release in StepButtonReleased. The press lock is shared
 * with the caller through a pointer.
 */
#include "contents/clock_size/clock_setting_button.h"

#include <string>

#include "contents/clock_size/clock_hands.h"
#include "contents/clock_size/clock_setting_mode.h"
#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "frame/event_script.h"

namespace sansu {
namespace {

constexpr float kStepPressSeconds = 0.1f;
constexpr eng::Vec3 kPressedScale{0.9f, 0.9f, 0.0f};

// Gives null when the stored mode is null or of another class, because dynamic_cast passes null
// through; both handlers test for this.
CClockSettingMode* ClockModeOf(const CModeButtonBase& button) {
    return dynamic_cast<CClockSettingMode*>(button.m_MenuModeScript.Get());
}

void OnStepDown(CModeButtonBase& button, bool& pressLock, StepButton step) {
    CClockSettingMode* mode = ClockModeOf(button);
    if (!mode) return;
    eng::tween::Scale(button.gameObject(), kPressedScale, kStepPressSeconds);
    // A press refused by the mode, in the hint state or outside a run, still shrinks the button
    // but leaves the lock as it was.
    if (mode->StepButtonPressed(step)) pressLock = false;
}

void OnStepUp(CModeButtonBase& button) {
    // Growing back does not depend on the mode.
    eng::tween::Scale(button.gameObject(), 1.0f, kStepPressSeconds).SetEase(eng::Ease::OutBack);
    if (CClockSettingMode* mode = ClockModeOf(button)) mode->StepButtonReleased();
}

} // namespace

bool StartClockStepButton(CModeButtonBase& button, ModeLevel level, bool& pressLock) {
    const std::optional<StepButton> step = StepButtonNamed(button.gameObject().name());
    // Nothing has been changed yet, so the caller can still run the standard start on this button.
    if (!step) return false;
    pressLock = false;
    const std::string_view modeObject = ModeObjectName(level);
    eng::GameObject* object = eng::Find(modeObject);
    auto* mode = object ? object->GetComponent<CClockSettingMode>() : nullptr;
    if (mode)
        button.m_MenuModeScript = mode->HandleAs<CAnswerMode>();
    else
        eng::LogError(button.TypeName() + " on '" + button.gameObject().name() + "': no clock-setting mode on '" +
                      std::string(modeObject) + "'; the button does nothing");
    button.m_MenuEventScript = CEventScript::FindHandle();

    auto* trigger = button.gameObject().GetComponent<eng::EventTrigger>();
    if (!trigger) trigger = button.gameObject().AddComponent<eng::EventTrigger>();
    // A pointer lets the listener reach the flag itself; capturing the reference by value would
    // copy the bool.
    bool* lock = &pressLock; // the class's static press lock
    CModeButtonBase* self = &button;
    trigger->AddListener(eng::EventTrigger::Type::PointerDown,
                         eng::GuardArgs<eng::PointerEvent&>(&button, [self, lock, s = *step](eng::PointerEvent&) {
                             OnStepDown(*self, *lock, s);
                         }));
    trigger->AddListener(eng::EventTrigger::Type::PointerUp,
                         eng::GuardArgs<eng::PointerEvent&>(&button, [self](eng::PointerEvent&) { OnStepUp(*self); }));
    // True even when no mode was found, so a step button does not also get the standard press
    // handling.
    return true;
}

} // namespace sansu
