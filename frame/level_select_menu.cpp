/*
 * Moves and paints the level-select panel: it fills in the captions at the start, slides the panel
 * away when a level begins and back on the return, and redraws dots, arrows and titles when the
 * page changes. The button script writes m_bMoveLeft and m_nSelectMenu directly and then calls the
 * drawing methods, which read them instead of being told which page was left. Each panel slide
 * kills the other's tweens before starting its own, so just the latest one reaches its completion
 * step.
 */
#include "frame/level_select_menu.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/exercise_event_script.h"
#include "frame/exercise_scene_catalogue.h"
#include "frame/scene_lookup.h"
#include "shell/menu_layout.h"

namespace sansu {
namespace {

constexpr const char* kWho = "level-select menu";
constexpr const char* kSceneTitlePath = "#0/SceneTitle";
constexpr eng::Color kDotShown = eng::Color::FromBytes(24, 29, 80, 255);
constexpr eng::Color kDotOther = eng::Color::FromBytes(255, 255, 255, 255);

} // namespace

void CExerciseLevelSelectMenu::Awake() {
    m_Row = FindExerciseSceneByClassName(TypeName(), kLevelSelectMenuRole);
}

void CExerciseLevelSelectMenu::Start() {
    m_nSelectMenu = 1;
    m_bMoveLeft = false;
    WriteTitleCaptions();
}

void CExerciseLevelSelectMenu::DeclareContract(eng::SceneContract& contract) const {
    contract.Object("EventScript");
    // Yields "#3", "#4", "#5" and "#6", the same indices the ChildOf calls below use, so a change
    // of the child order in the scene has to be made in the constants.
    for (int child : {kTitlesChild, kDotsChild, kNextArrowChild, kPrevArrowChild})
        contract.ChildPath("#" + std::to_string(child));
    contract.ChildPath(kSceneTitlePath);
}

// The header and the page titles show the catalogue's texts, so one layout serves every
// scene.
void CExerciseLevelSelectMenu::WriteTitleCaptions() {
    // Without a catalogue row the texts laid out in the scene stay as they are.
    if (!m_Row) return;
    if (eng::GameObject* header = gameObject().ResolvePath(kSceneTitlePath)) {
        if (auto* text = header->GetComponent<eng::Text>()) text->SetText(std::string(m_Row->entryTitle));
    } else {
        eng::LogError(std::string(kWho) + ": no scene title at \"" + kSceneTitlePath + "\"");
    }
    eng::GameObject* titles = ChildOf(&gameObject(), kTitlesChild, kWho);
    if (!titles) return;
    // Child i belongs to page i + 1, so the first title asks for Level(1). The walk ends at the
    // first page without a level, and titles beyond it keep the scene's text.
    for (int i = 0; i < titles->childCount(); ++i) {
        const LevelEntry* level = m_Row->Level(i + 1);
        if (!level) break;
        if (auto* text = titles->ChildOrNull(i)->GetComponentInChildren<eng::Text>())
            text->SetText(std::string(level->caption));
    }
}

void CExerciseLevelSelectMenu::LevelSelectMenuMoveUp() {
    eng::GameObject& panel = gameObject();
    // A slide down still running stops here: its end would hide the level's panels.
    eng::tween::Kill(panel);
    // The fade runs on the group, a different target from the panel object, so it needs a Kill of
    // its own.
    if (auto* group = panel.GetComponent<eng::CanvasGroup>()) eng::tween::Kill(*group);
    // The screen's height in pixels, or the layer's height where a small window has fewer
    // pixels than canvas units, so that the panel always leaves the screen entirely.
    const float away = std::max(runtime().screen().Height(), ScreenSizeInLayerUnits(panel).y);
    // The lock release hangs on the move and not on the equally long fade, because a panel without
    // an opacity group must still free the scene.
    eng::tween::MoveY(panel, away, 0.5f)
        .OnComplete(eng::Guard(this, [this] { LevelSelectMenuMoveToAnimationComplete(); }));
    if (auto* group = panel.GetComponent<eng::CanvasGroup>()) {
        eng::tween::Fade(*group, 0.0f, 0.5f);
        group->SetBlocksRaycasts(false);
    } else {
        LogMissingComponent(panel.name(), kWho, "opacity group");
    }
}

void CExerciseLevelSelectMenu::LevelSelectMenuMoveDown(std::function<void()> callback) {
    eng::GameObject& panel = gameObject();
    auto* group = panel.GetComponent<eng::CanvasGroup>();
    // A slide up that is still running would fight the slide down and clear the scene
    // lock in the middle of the return.
    eng::tween::Kill(panel);
    if (group) eng::tween::Kill(*group);
    // The move ends 0.1 s before the fade, so the callback runs with the panel in place but not
    // yet fully opaque. This method leaves the scene lock alone; freeing it is up to the callback.
    eng::TweenHandle move = eng::tween::MoveY(panel, 0.0f, 0.4f).SetEase(eng::Ease::InOutQuad);
    if (callback) move.OnComplete(std::move(callback));
    if (group) {
        eng::tween::Fade(*group, 1.0f, 0.5f);
        group->SetBlocksRaycasts(true);
    } else {
        LogMissingComponent(panel.name(), kWho, "opacity group");
    }
}

void CExerciseLevelSelectMenu::LevelSelectMenuMoveToAnimationComplete() {
    if (auto* controller = CExerciseEventScript::FindInScene(kWho)) controller->ReleaseSceneLock();
}

void CExerciseLevelSelectMenu::ChangeSliderStateBar(int nNumber) {
    eng::GameObject* dots = ChildOf(&gameObject(), kDotsChild, kWho);
    if (!dots) return;
    // Repaints the whole row, so the previous dot needs no remembering. A number outside 1 to
    // childCount leaves all dots white.
    for (int i = 0; i < dots->childCount(); ++i)
        if (auto* image = dots->ChildOrNull(i)->GetComponent<eng::Image>())
            image->SetColor(i + 1 == nNumber ? kDotShown : kDotOther);
}

void CExerciseLevelSelectMenu::ScaleArrow(int child, float scale) {
    if (eng::GameObject* arrow = ChildOf(&gameObject(), child, kWho))
        eng::tween::Scale(*arrow, scale, 0.3f);
}

void CExerciseLevelSelectMenu::YajirushiShowOrHide(int nSliderCount) {
    // With two pages one slide goes from one end to the other, so both arrows must change. The
    // general case below changes one arrow per slide and would leave the other wrong.
    if (nSliderCount == 2) {
        ScaleArrow(kNextArrowChild, m_bMoveLeft ? 0.0f : 1.0f);
        ScaleArrow(kPrevArrowChild, m_bMoveLeft ? 1.0f : 0.0f);
        return;
    }
    // Needs the new page already in m_nSelectMenu. With three pages, going 1 to 2 grows the
    // previous arrow, and going 2 to 3 shrinks the next one; the way back mirrors this.
    if (m_bMoveLeft) {
        if (m_nSelectMenu >= nSliderCount)
            ScaleArrow(kNextArrowChild, 0.0f);
        else
            ScaleArrow(kPrevArrowChild, 1.0f);
    } else {
        if (m_nSelectMenu <= 1)
            ScaleArrow(kPrevArrowChild, 0.0f);
        else
            ScaleArrow(kNextArrowChild, 1.0f);
    }
}

void CExerciseLevelSelectMenu::SetAlpha(float fValue) {
    eng::GameObject* titles = ChildOf(&gameObject(), kTitlesChild, kWho);
    if (!titles) return;
    auto setTitleAlpha = [titles](int index, float alpha) {
        // Only indices of existing titles are touched.
        eng::GameObject* title = titles->ChildOrNull(index);
        if (!title) return;
        if (auto* group = title->GetComponent<eng::CanvasGroup>()) group->SetAlpha(alpha);
    };
    setTitleAlpha(m_nSelectMenu - 1, fValue);
    // The page left lies one step against the direction. Forward from 2 to 3, index 2 gets fValue
    // and index 3 - 2 = 1 fades out; backward from 3 to 2, index 1 gets fValue and index 2 fades
    // out.
    setTitleAlpha(m_bMoveLeft ? m_nSelectMenu - 2 : m_nSelectMenu, 1.0f - fValue);
}

} // namespace sansu
