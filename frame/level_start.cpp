// The level start of "StartButton" (the level dispatch) and the refusal of a locked level.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "frame/exercise_event_script.h"
#include "frame/exercise_mode.h"
#include "frame/exercise_scene_catalogue.h"
#include "frame/level_select_buttons.h"
#include "frame/level_select_menu.h"
#include "frame/scene_lookup.h"
#include "shell/sound_maneger.h"

namespace sansu {
namespace {

constexpr const char* kWho = "level-select buttons";
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 0.7f;
constexpr int kShakeVibrato = 20;
constexpr float kShakeRandomness = 90.0f;
constexpr float kHidePanelsDelaySeconds = 0.2f;

} // namespace

void CExerciseLevelSelectMenuButtons::StartShownLevel() {
    CExerciseEventScript* controller = m_MenuEventScript.Get();
    CExerciseLevelSelectMenu* menu = m_MenuLevelSelectMenu.Get();
    // Leaves before the scene lock is taken, so there is nothing to release on this path.
    if (!controller || !menu || !m_Row) return;
    const int page = menu->m_nSelectMenu;
    // Also takes the lock away from a return still running, whose EndReturn then gives false and
    // does not free it in the middle of the start.
    controller->m_bIsAnimation.HoldForLevelStart();
    const LevelEntry* level = m_Row->Level(page);
    if (!level) eng::LogError(std::string(kWho) + ": page " + std::to_string(page) + " has no level");
    // A page without a level and a locked page both give the lock back here, since no slide will
    // follow to release it. No panel, caption or mode has been touched yet.
    if (!level || !controller->IsLevelOpen(page)) {
        controller->ReleaseSceneLock();
        return;
    }
    ShowModePanel(page);
    if (auto* caption = FindSceneComponent<eng::Text>("ModeNameText", kWho, "text"))
        caption->SetText(std::string(level->caption));
    if (IExerciseMode* mode = FindExerciseMode(level->modeObject)) {
        // The ten-level mode has to be told the page because one panel serves all its pages;
        // elsewhere the level's own modeObject already makes the choice.
        if (m_Row->variant == FrameVariant::TenLevel)
            mode->StartMode(page);
        else
            mode->StartMode();
    }
    controller->m_nScreenModeNumber = m_Row->ScreenModeOfLevel(page);
    // Comes last, so the slide uncovers a level that is already set up. The lock stays held after
    // this method returns and is released when the slide ends.
    menu->LevelSelectMenuMoveUp();
}

void CExerciseLevelSelectMenuButtons::ShowModePanel(int page) {
    eng::GameObject* panels = FindSceneObject("Canvas", kWho);
    if (!panels) return;
    // The digit-writing scene shows its one panel for every page and leaves the rest.
    const bool onePanel = m_Row->variant == FrameVariant::TenLevel;
    // Page 3 shows child 2 and scales its siblings to 0; the ten-level variant takes child 0 for
    // any page. m_Row must not be null here, which StartShownLevel has checked.
    const int shown = onePanel ? 0 : page - 1;
    if (!panels->ChildOrNull(shown))
        eng::LogError(std::string(kWho) + ": \"Canvas\" has no mode panel " + std::to_string(shown + 1));
    for (int i = 0; i < panels->childCount(); ++i) {
        if (onePanel && i != shown) continue;
        const float scale = i == shown ? 1.0f : 0.0f;
        panels->ChildOrNull(i)->transform().SetLocalScale({scale, scale, scale});
    }
}

void CExerciseLevelSelectMenuButtons::HideModePanels() {
    eng::GameObject* panels = FindSceneObject("Canvas", kWho);
    if (!panels) return;
    // Panels are hidden by scale alone and stay active; ShowModePanel brings one back by setting
    // its scale to 1.
    for (const auto& panel : panels->Children()) panel->transform().SetLocalScale({0, 0, 0});
}

void CExerciseLevelSelectMenuButtons::RefuseLockedLevel(int page) {
    if (auto* sound = CSoundManeger::Instance()) sound->PlayWarning();
    eng::GameObject* pages = m_LevelSlecctMenuSlideObj.Get();
    // The icon is the first child of the first child of the page: for page 2, child 1 of the slide
    // object, then 0, then 0. A gap anywhere on the way gives null and merely skips the shake.
    eng::GameObject* lockIcon =
        ChildOf(ChildOf(pages ? pages->ChildOrNull(page - 1) : nullptr, 0, kWho), 0, kWho);
    // Presses in quick succession do not stack shakes.
    if (lockIcon && !eng::tween::IsTweening(*lockIcon))
        eng::tween::ShakeScale(*lockIcon, kShakeSeconds, eng::Vec3{kShakeStrength, kShakeStrength, kShakeStrength},
                               kShakeVibrato, kShakeRandomness, true);
    // Runs whether or not an icon was found. A further refusal schedules another call, which
    // writes the same zero scales again.
    eng::tween::DelayedCall(*this, kHidePanelsDelaySeconds, eng::Guard(this, [this] { HideModePanels(); }));
}

} // namespace sansu
