/*
 * Handles button presses in two stages: OnPress checks the locks and starts the press animation
 * and the sound, and ClickAnimationComplete carries out the action when the animation ends. What a
 * press does follows from the object's name through RoleOfButton. The static m_bIsAnimation spans
 * both stages and is shared by the buttons, so one press is handled at a time. Start has to run
 * first, since it finds the controller and a press without one is dropped.
 */
#include "frame/level_select_buttons.h"

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/ui/button.h"
#include "frame/exercise_event_script.h"
#include "frame/exercise_scene_catalogue.h"
#include "frame/level_select_menu.h"
#include "shell/press_animation.h"
#include "frame/scene_lookup.h"
#include "shell/line_list.h"
#include "shell/sound_maneger.h"

namespace sansu {
namespace {

constexpr const char* kWho = "level-select buttons";

} // namespace

bool CExerciseLevelSelectMenuButtons::m_bIsAnimation = false;

void CExerciseLevelSelectMenuButtons::Awake() { m_Row = RowOfName(); }

// Also asked before the component wakes (scene contracts).
const ExerciseSceneRow* CExerciseLevelSelectMenuButtons::RowOfName() const {
    return FindExerciseSceneByClassName(TypeName(), kLevelSelectMenuButtonsRole);
}

bool CExerciseLevelSelectMenuButtons::IsExplanation() const {
    const ExerciseSceneRow* row = m_Row ? m_Row : RowOfName();
    return row && row->variant == FrameVariant::Explanation;
}

void CExerciseLevelSelectMenuButtons::Start() {
    // The flag is static and stays set when a scene is left, so the next scene has to clear it
    // here or its buttons would ignore every press.
    m_bIsAnimation = false;
    if (auto* controller = CExerciseEventScript::FindInScene(kWho))
        m_MenuEventScript = controller->HandleAs<CExerciseEventScript>();
    // Explanation scenes have no level-select menu, so both handles stay empty there and
    // PageCount() gives 0.
    if (!IsExplanation()) {
        if (auto* menu = FindSceneComponent<CExerciseLevelSelectMenu>("LevelSelectMenu", kWho, "level-select menu"))
            m_MenuLevelSelectMenu = menu->HandleAs<CExerciseLevelSelectMenu>();
        if (eng::GameObject* pages = FindSceneObject("LevelSelectMenuSliderList", kWho))
            m_LevelSlecctMenuSlideObj = pages->SelfHandle();
    }
    auto* trigger = gameObject().GetComponent<eng::EventTrigger>();
    if (!trigger) trigger = gameObject().AddComponent<eng::EventTrigger>();
    trigger->AddListener(eng::EventTrigger::Type::PointerDown,
                         eng::GuardArgs<eng::PointerEvent&>(this, [this](eng::PointerEvent&) { OnPress(); }));
}

void CExerciseLevelSelectMenuButtons::DeclareContract(eng::SceneContract& contract) const {
    contract.Object("EventScript");
    if (IsExplanation()) return;
    contract.Object("LevelSelectMenu");
    contract.Object("LevelSelectMenuSliderList");
    // Asked for by the start button alone, so the other buttons do not depend on these two
    // objects.
    if (RoleOfButton() == Role::StartLevel) {
        contract.Object("Canvas");
        contract.Object("ModeNameText");
    }
}

CExerciseLevelSelectMenuButtons::Role CExerciseLevelSelectMenuButtons::RoleOfButton() const {
    const std::string& name = gameObject().name();
    // This name and "FreeDrawButton" are tested before the explanation check because they also
    // work in explanation scenes; the names after the check have no role there.
    if (name == "ModeModoruButton") return Role::BackToMenu;
    if (name == "FreeDrawButton") {
        const ExerciseSceneRow* row = m_Row ? m_Row : RowOfName();
        // With Role::None the button still plays its press animation and takes the lock, but it
        // makes no sound and does nothing more when the animation ends.
        return row && row->variant == FrameVariant::TenLevel ? Role::None : Role::ScratchPad;
    }
    if (IsExplanation()) return Role::None;
    if (name == "NextButton") return Role::NextPage;
    if (name == "PrevButton") return Role::PrevPage;
    if (name == "StartButton") return Role::StartLevel;
    if (name == "ModoruButton") return Role::LeaveScene;
    return Role::None;
}

int CExerciseLevelSelectMenuButtons::PageCount() const {
    eng::GameObject* pages = m_LevelSlecctMenuSlideObj.Get();
    return pages ? pages->childCount() : 0;
}

void CExerciseLevelSelectMenuButtons::OnPress() {
    CExerciseEventScript* controller = m_MenuEventScript.Get();
    if (m_bIsAnimation || !controller || controller->InputLocked()) return;
    PlayPressAnimation(gameObject(), eng::Guard(this, [this] { ClickAnimationComplete(); }));
    PlayClickSound();
    m_bIsAnimation = true;
}

void CExerciseLevelSelectMenuButtons::PlayClickSound() {
    CSoundManeger* sound = CSoundManeger::Instance();
    if (!sound) return;
    switch (RoleOfButton()) {
    case Role::NextPage:
    case Role::PrevPage:
        sound->PlayClick(1);
        break;
    case Role::StartLevel: {
        CExerciseEventScript* controller = m_MenuEventScript.Get();
        CExerciseLevelSelectMenu* menu = m_MenuLevelSelectMenu.Get();
        if (!controller || !menu) break;
        // A locked level is refused at the press, without waiting for the animation.
        // StartShownLevel is called after the animation in both cases.
        if (controller->IsLevelOpen(menu->m_nSelectMenu))
            sound->PlayKira1();
        else
            RefuseLockedLevel(menu->m_nSelectMenu);
        break;
    }
    case Role::LeaveScene:
    case Role::BackToMenu:
        sound->PlayClick(2);
        break;
    case Role::ScratchPad:
    case Role::None:
        break;
    }
}

void CExerciseLevelSelectMenuButtons::ClickAnimationComplete() {
    CExerciseEventScript* controller = m_MenuEventScript.Get();
    // Once the leave has started no press of the scene acts any more.
    if (!controller || controller->IsLeaving()) return;
    CExerciseLevelSelectMenu* menu = m_MenuLevelSelectMenu.Get();
    switch (RoleOfButton()) {
    case Role::NextPage:
    case Role::PrevPage: {
        const int direction = RoleOfButton() == Role::NextPage ? 1 : -1;
        // Pages run from 1 to PageCount(). With three pages, next is at its end on page 3 (3 >= 3)
        // and previous on page 1 (1 <= 1). A missing menu counts as the end, and so does next when
        // the page list is gone, as PageCount() is then 0.
        const bool atEnd = !menu || (direction > 0 ? menu->m_nSelectMenu >= PageCount() : menu->m_nSelectMenu <= 1);
        if (!atEnd) {
            SlidePage(direction); // releases the press lock when the new page is in place
            return;
        }
        if (auto* sound = CSoundManeger::Instance()) sound->PlayWarning();
        break;
    }
    case Role::StartLevel:
        StartShownLevel();
        break;
    case Role::LeaveScene:
        controller->ChangeSceneFadeInAnimationStart();
        return; // the press lock stays set: the scene is being left
    case Role::BackToMenu:
        if (IsExplanation()) {
            controller->ChangeSceneFadeInAnimationStart();
            return;
        }
        // In screen mode 1 the menu is already up, so there is nothing to return from and the
        // press only frees the lock.
        if (controller->m_nScreenModeNumber != 1) controller->LevelSelectMenuAnimationStart();
        break;
    case Role::ScratchPad:
        // The pad is toggled only while a level is on screen. An explanation has no menu, so its
        // screen mode is not asked.
        if (IsExplanation() || controller->m_nScreenModeNumber != 1)
            if (auto* pad = CLineList::Instance()) pad->Showtoggle();
        break;
    case Role::None:
        break;
    }
    // Frees the lock for the actions that are finished by now; a page slide and a leave return
    // earlier and keep it set.
    m_bIsAnimation = false;
}

} // namespace sansu
