// The leave of an exercise scene: cover with the exit title, music fade, then the next
// scene ("SubMenuScene" 0.7 s after the cover is complete; the single-content scenes go
// back to "MainMenuScene" through the scene-return component at once).
#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "frame/exercise_event_script.h"
#include "frame/exercise_scene_catalogue.h"
#include "frame/scene_lookup.h"
#include "shell/admob_manager.h"
#include "shell/bgm_maneger.h"
#include "shell/fade_screen_manager.h"

namespace sansu {
namespace {

constexpr const char* kWho = "scene controller";
constexpr float kNextSceneDelaySeconds = 0.7f;
constexpr float kMusicFadeOutSeconds = 1.0f;

// The explanation scenes and the digit-writing scene freeze everything before leaving.
bool StopsTweensBeforeLeaving(const ExerciseSceneRow& row) {
    return row.variant == FrameVariant::Explanation || row.variant == FrameVariant::TenLevel;
}

} // namespace

void CExerciseEventScript::ChangeSceneFadeInAnimationStart() {
    if (!m_Row || IsLeaving()) return; // one leave per visit
    if (StopsTweensBeforeLeaving(*m_Row)) TweenAnimationKill();
    m_bIsAnimation.HoldForLeave();
    auto onCovered = eng::Guard(this, [this] { FadeInAnimationComplete(); });
    if (auto* cover = CFadeScreenManager::Instance()) {
        cover->FadeInAndMoveNextScene(kCoverColor, std::move(onCovered), std::string(m_Row->exitTitle),
                                      kExitTitleSize, true);
    } else {
        // Without a cover the child must still get out of the scene.
        eng::LogError(std::string(kWho) + ": no cover panel; leaving without it");
        eng::tween::DelayedCall(*this, 0.0f, std::move(onCovered));
    }
    if (auto* music = CBGMManeger::Instance()) music->VolumeFadeOut(kMusicFadeOutSeconds);
}

void CExerciseEventScript::TweenAnimationKill() {
    // Every tween and delayed call playing now stops where it stands, without completing.
    // Named invocations are not tweens and still happen.
    for (eng::TweenHandle& tween : eng::tween::PlayingTweens())
        if (tween.IsActive()) tween.Kill(false);
}

void CExerciseEventScript::FadeInAnimationComplete() {
    if (m_Row && m_Row->singleContentExit)
        DelayGoNextScene();
    else
        Invoke("DelayGoNextScene", kNextSceneDelaySeconds);
}

void CExerciseEventScript::DelayGoNextScene() {
    if (!m_Row) return;
    if (!m_Row->singleContentExit) {
        eng::LoadScene(std::string(kSubMenuScene));
        return;
    }
    if (auto* sceneReturn = FindSceneComponent<CAdmobManager>("AdmobManager", kWho, "scene-return component")) {
        sceneReturn->InterstitialShow();
        return;
    }
    // The scene-return component is the usual way out; without it the child is not kept in.
    eng::LoadScene(std::string(kMainMenuScene));
}

} // namespace sansu
