/*
 * Turns a press on an explanation button into one action chosen from the button object's name.
 * Start() looks up the mode and the scene controller and hooks the pointer-down; a press that is
 * let through starts the animation, and its completion runs the action. Two locks work together:
 * the press lock shared by the class covers the animation, while m_bUsed stays set on a button
 * whose action may happen only once.
 */
#include "contents/common/explanation_button.h"

#include <optional>
#include <string>

#include "contents/common/explanation_mode.h"
#include "contents/common/number_text.h"
#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "frame/event_script.h"
#include "shell/congratulation_dialog_manager.h"
#include "shell/line_list.h"
#include "shell/press_animation.h"
#include "shell/sound_maneger.h"

namespace sansu {
namespace {

constexpr int kPressClick = 2;
constexpr std::string_view kModeObject = "EasyMode";
constexpr std::string_view kPageButtonPrefix = "NextButton";

} // namespace

void CExplanationButtonBase::Start() {
    // The lock is a static of the concrete class and outlives the buttons, so a press whose
    // animation never completed would otherwise leave it set for the next visit.
    PressLock() = false;
    m_bUsed = false;
    if (m_Rules.findsMode) {
        if (eng::GameObject* object = eng::Find(kModeObject)) {
            if (auto* mode = object->GetComponent<CExplanationMode>())
                m_MenuModeScript = mode->HandleAs<CExplanationMode>();
            else
                eng::LogError(TypeName() + " on '" + gameObject().name() + "': '" + std::string(kModeObject) +
                              "' carries no explanation mode; the button's page actions do nothing");
        } else {
            eng::LogError(TypeName() + " on '" + gameObject().name() + "': no object '" + std::string(kModeObject) +
                          "'; the button's page actions do nothing");
        }
    }
    m_MenuEventScript = CEventScript::FindHandle();

    auto* trigger = gameObject().GetComponent<eng::EventTrigger>();
    // Reuses an EventTrigger the object already carries and adds one only where there is none.
    if (!trigger) trigger = gameObject().AddComponent<eng::EventTrigger>();
    trigger->AddListener(eng::EventTrigger::Type::PointerDown,
                         eng::GuardArgs<eng::PointerEvent&>(this, [this](eng::PointerEvent&) { OnPointerDown(); }));
}

void CExplanationButtonBase::DeclareContract(eng::SceneContract& contract) const {
    if (m_Rules.findsMode) contract.Object(std::string(kModeObject));
    contract.Object("EventScript");
    contract.Object("FreeDraw");
}

// --- the press -------------------------------------------------------------------------

bool CExplanationButtonBase::PressIsBlocked() {
    if (m_bUsed) return true;
    if (PressLock()) return true;
    const CEventScript* frame = m_MenuEventScript.Get();
    // A missing scene controller counts as blocked, so without one the button does not respond at
    // all.
    if (!frame || frame->m_bIsAnimation) return true;
    const auto* dialog = CCongratulationDialogManager::Instance();
    return dialog && dialog->m_bDialogShow;
}

void CExplanationButtonBase::OnPointerDown() {
    if (PressIsBlocked()) return;
    PlayPressAnimation(gameObject(), eng::Guard(this, [this] { ClickAnimationComplete(); }));
    if (auto* sound = CSoundManeger::Instance()) sound->PlayClick(kPressClick);
    // Held until ClickAnimationComplete(); as the buttons of the class share it, tapping a second
    // one in the meantime is refused too.
    PressLock() = true;
}

void CExplanationButtonBase::ClickAnimationComplete() {
    // The action comes before the unlock, so m_bUsed is already set by the time this button could
    // be pressed again.
    RunAction();
    PressLock() = false;
}

// --- the action ------------------------------------------------------------------------

CExplanationButtonBase::Action CExplanationButtonBase::ActionOfName() const {
    const std::string& name = gameObject().name();
    if (name.starts_with(kPageButtonPrefix)) {
        // With a pageCount of 3, "NextButton2" turns page 2 and "NextButton3" leaves;
        // "NextButton4" or a suffix that is no number fits neither and falls through to the checks
        // below.
        const std::optional<int> page = ParseDecimal(std::string_view(name).substr(kPageButtonPrefix.size()));
        if (page && *page >= 1 && *page < m_Rules.pageCount) return {Role::PageTurn, *page, {}};
        if (page && *page == m_Rules.pageCount) return {Role::Leave, 0, {}};
    }
    for (const ExplanationDemonstration& demonstration : m_Rules.demonstrations)
        if (name == demonstration.button) return {Role::Demonstration, 0, demonstration.modeMethod};
    // Where the family has tiles, a leftover name is taken for one here; whether it really names a
    // number is settled in RunAction().
    return {m_Rules.numberTiles ? Role::NumberTile : Role::None, 0, {}};
}

void CExplanationButtonBase::RunAction() {
    const Action action = ActionOfName();
    const std::string& name = gameObject().name();
    // Null where the rules say findsMode is false or Start() found no mode, so the cases that use
    // it test it first.
    CExplanationMode* mode = m_MenuModeScript.Get();
    switch (action.role) {
    case Role::PageTurn:
        // Set before the mode is tested, so the button is used up even when there is no mode and
        // only the error is logged.
        m_bUsed = true;
        if (mode)
            mode->TurnPage(action.page);
        else
            eng::LogError(TypeName() + ": no explanation mode to turn page " + std::to_string(action.page));
        return;
    case Role::Leave:
        m_bUsed = true;
        Leave();
        return;
    case Role::Demonstration:
        m_bUsed = true;
        if (mode)
            mode->CallMethod(action.modeMethod);
        else
            eng::LogError(TypeName() + ": no explanation mode for '" + name + "'");
        return;
    // m_bUsed stays untouched here, so a tile can be tapped again and again.
    case Role::NumberTile:
        if (const std::optional<int> n = ParseDecimal(name)) {
            if (auto* sound = CSoundManeger::Instance()) sound->PlaySound(*n);
        } else {
            eng::LogError(TypeName() + ": '" + name + "' is no button of the explanation and names no number");
        }
        return;
    case Role::None:
        eng::LogError(TypeName() + ": '" + name + "' is no button of the explanation");
        return;
    }
}

void CExplanationButtonBase::Leave() {
    // A missing scratch pad does not stop the leave.
    if (auto* pad = CLineList::Instance()) pad->LineInitilize();
    if (CEventScript* frame = m_MenuEventScript.Get())
        frame->ChangeSceneFadeInAnimationStart();
    else
        eng::LogError(TypeName() + ": no scene controller to leave through");
}

} // namespace sansu
