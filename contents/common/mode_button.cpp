/*
 * Takes a pointer-down on a button through the locks, the press animation and finally to one
 * action of the answer mode. Start must run first, since it finds the mode and the scene
 * controller and registers the listener. The press lock is shared by all buttons of the concrete
 * class, so one press at a time is carried out per class.
 */
#include "contents/common/mode_button.h"

#include <algorithm>
#include <string>

#include "contents/common/answer_boxes.h"
#include "contents/common/answer_mode.h"
#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "frame/event_script.h"
#include "shell/press_animation.h"
#include "shell/congratulation_dialog_manager.h"
#include "shell/sound_maneger.h"

namespace sansu {
namespace {

constexpr int kPressClick = 2;

} // namespace

void CModeButtonBase::Start() {
    // The lock is static and outlives the scene, so a value left set by a button destroyed in
    // mid-animation would otherwise block every button of this class.
    PressLock() = false;
    const std::string_view modeObject = ModeObjectName(m_Level);
    if (eng::GameObject* object = eng::Find(modeObject)) {
        if (auto* mode = object->GetComponent<CAnswerMode>())
            m_MenuModeScript = mode->HandleAs<CAnswerMode>();
        else
            eng::LogError(TypeName() + " on '" + gameObject().name() + "': '" + std::string(modeObject) +
                          "' carries no answer mode; the button does nothing");
    } else {
        eng::LogError(TypeName() + " on '" + gameObject().name() + "': no object '" + std::string(modeObject) +
                      "'; the button does nothing");
    }
    m_MenuEventScript = CEventScript::FindHandle();

    auto* trigger = gameObject().GetComponent<eng::EventTrigger>();
    // The trigger is added when the object has none, so scene data need not supply it.
    if (!trigger) trigger = gameObject().AddComponent<eng::EventTrigger>();
    trigger->AddListener(eng::EventTrigger::Type::PointerDown,
                         eng::GuardArgs<eng::PointerEvent&>(this, [this](eng::PointerEvent&) { OnPointerDown(); }));
}

void CModeButtonBase::DeclareContract(eng::SceneContract& contract) const {
    contract.Object(std::string(ModeObjectName(m_Level)));
    contract.Object("EventScript");
}

bool CModeButtonBase::PressIsBlocked() {
    if (PressLock()) return true;
    const CEventScript* frame = m_MenuEventScript.Get();
    // A missing scene controller counts as blocked, whereas a missing dialog manager below does
    // not block.
    if (!frame || frame->m_bIsAnimation) return true;
    const auto* dialog = CCongratulationDialogManager::Instance();
    return dialog && dialog->m_bDialogShow;
}

void CModeButtonBase::OnPointerDown() {
    if (PressIsBlocked()) return;
    // This path runs the action directly, so the lock is never set and the click is requested
    // before the action's own sounds.
    if (ActsAtPress()) {
        if (auto* sound = CSoundManeger::Instance()) sound->PlayClick(kPressClick);
        ClickAnimationComplete();
        return;
    }
    PlayPressAnimation(gameObject(), eng::Guard(this, [this] { ClickAnimationComplete(); }));
    if (auto* sound = CSoundManeger::Instance()) sound->PlayClick(kPressClick);
    PressLock() = true;
}

void CModeButtonBase::ClickAnimationComplete() {
    CAnswerMode* mode = m_MenuModeScript.Get();
    // The mode may have been destroyed or stopped during the animation. The lock is released
    // either way, or the class would stay blocked.
    if (mode && mode->IsRunning()) RunAction(*mode);
    PressLock() = false;
}

// The first match wins, so a name that fits two cases takes the earlier one.
void CModeButtonBase::RunAction(CAnswerMode& mode) {
    const std::string& name = gameObject().name();
    if (name == mode.CheckButtonName()) {
        mode.CheckStep();
        return;
    }
    if (name == mode.NextButtonName()) {
        mode.SetQuestion();
        return;
    }
    const auto readAloud = mode.ReadAloudBoxNames();
    if (std::find(readAloud.begin(), readAloud.end(), name) != readAloud.end()) {
        ReadAloudBox(gameObject(), mode.TypeName());
        return;
    }
    // A true result means the mode has used the press; on false the object is passed on as a key.
    if (mode.HandleNamedButton(gameObject())) return;
    mode.EnterKey(gameObject());
}

} // namespace sansu
