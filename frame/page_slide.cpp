// The page slide of the level-select menu: the page shown moves aside while the next (or
// previous) one comes in, the titles cross-fade, the dots and arrows follow.
#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "frame/exercise_event_script.h"
#include "frame/level_select_buttons.h"
#include "frame/level_select_menu.h"
#include "frame/scene_lookup.h"

namespace sansu {
namespace {

constexpr float kAsideX = 250.0f;
constexpr float kSlideSeconds = 0.4f;
constexpr float kIncomingDelaySeconds = 0.1f;
constexpr const char* kOpenFace = "UI/button_green";
constexpr const char* kLockedFace = "UI/button_grey";

} // namespace

void CExerciseLevelSelectMenuButtons::SlidePage(int direction) {
    CExerciseLevelSelectMenu* menu = m_MenuLevelSelectMenu.Get();
    eng::GameObject* pages = m_LevelSlecctMenuSlideObj.Get();
    const int from = menu ? menu->m_nSelectMenu : 0;
    eng::GameObject* leaving = pages ? pages->ChildOrNull(from - 1) : nullptr;
    // Pages count from 1 and children from 0: from page 2 with direction 1, child 1 leaves and
    // child 2 comes in. Past either end there is no such child, and the slide is refused below.
    eng::GameObject* coming = pages ? pages->ChildOrNull(from + direction - 1) : nullptr;
    if (!menu || !leaving || !coming) {
        eng::LogError("level-select buttons: no level page " + std::to_string(from + direction) + " to slide to");
        // The accepted press holds the lock, and with no slide there will be no MenuAnimationEnd
        // to free it.
        m_bIsAnimation = false;
        return;
    }
    menu->m_bMoveLeft = direction > 0;
    // A page left forward parks at -250 and one left backward at 250, so it later returns from the
    // side it went to. The incoming page starts from wherever it stands.
    eng::tween::MoveX(*leaving, direction > 0 ? -kAsideX : kAsideX, kSlideSeconds).SetEase(eng::Ease::InQuad);
    eng::tween::Value(0.0f, 1.0f, kSlideSeconds,
                      eng::GuardArgs<float>(menu, [menu](float value) { menu->SetAlpha(value); }))
        .SetEase(eng::Ease::Linear)
        .SetLink(*menu);
    // Written after both pages were looked up from the old number and before the dots, the start
    // button and the arrows, which need the new one.
    menu->m_nSelectMenu = from + direction;
    menu->ChangeSliderStateBar(menu->m_nSelectMenu);
    FaceStartButton(menu->m_nSelectMenu);
    // Ends at 0.1 + 0.4 = 0.5 s, later than the leaving page and the title fade (0.4 s) and the
    // arrows (0.3 s), so the press lock is freed when the whole slide is over.
    eng::tween::MoveX(*coming, 0.0f, kSlideSeconds)
        .SetDelay(kIncomingDelaySeconds)
        .OnComplete(eng::Guard(this, [this] { MenuAnimationEnd(); }));
    menu->YajirushiShowOrHide(PageCount());
}

void CExerciseLevelSelectMenuButtons::FaceStartButton(int page) {
    CExerciseEventScript* controller = m_MenuEventScript.Get();
    // Looked up by name because the slide runs on the arrow buttons' instances, not on the start
    // button's own.
    eng::GameObject* start = FindSceneObject("StartButton", "level-select buttons");
    auto* face = start ? start->GetComponent<eng::Image>() : nullptr;
    if (!controller || !face) return;
    face->SetSpritePath(controller->IsLevelOpen(page) ? kOpenFace : kLockedFace);
}

// Frees the static press lock of the buttons; the scene lock of the controller is a separate one
// and is not touched.
void CExerciseLevelSelectMenuButtons::MenuAnimationEnd() { m_bIsAnimation = false; }

} // namespace sansu
