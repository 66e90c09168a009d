/*
 * Polls the back key in OnGUI and passes a press to the congratulation dialog or the event script.
 * m_bDelay spaces the steps out: it is set before acting and cleared by a delayed call. That call
 * goes by name, so the name registered in the constructor and the one given to Invoke must match.
 */
#include "frame/key_manager.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "frame/exercise_event_script.h"
#include "frame/exercise_scene_catalogue.h"
#include "shell/congratulation_dialog_manager.h"

namespace sansu {
namespace {

constexpr float kDebounceSeconds = 0.5f;

bool IsExplanation(const ExerciseSceneRow* row) { return row && row->variant == FrameVariant::Explanation; }

} // namespace

CExerciseKeyManeger::CExerciseKeyManeger() { RegisterMethod("DelayRelease", [this] { DelayRelease(); }); }

void CExerciseKeyManeger::Start() { m_bDelay = false; }

void CExerciseKeyManeger::DeclareContract(eng::SceneContract& contract) const { contract.Object("EventScript"); }

void CExerciseKeyManeger::OnGUI() {
    if (!runtime().input().BackKeyWentDown() || m_bDelay) return;
    CExerciseEventScript* controller = CExerciseEventScript::FindInScene("back key");
    if (!controller) {
        // Arm the debounce anyway so that one press logs one line.
        m_bDelay = true;
        Invoke("DelayRelease", kDebounceSeconds);
        return;
    }
    // Returns without arming the debounce, so a press right after the lock ends is acted on at
    // once.
    if (controller->InputLocked()) return;
    m_bDelay = true;
    auto* dialog = CCongratulationDialogManager::Instance();
    // An open dialog takes the press for itself; leaving or returning needs another one. Screen
    // mode 1 is the menu.
    if (dialog && dialog->m_bDialogShow)
        dialog->CloseDialog();
    else if (controller->m_nScreenModeNumber == 1 || IsExplanation(controller->Row()))
        controller->ChangeSceneFadeInAnimationStart();
    else
        controller->LevelSelectMenuAnimationStart();
    Invoke("DelayRelease", kDebounceSeconds);
}

void CExerciseKeyManeger::DelayRelease() { m_bDelay = false; }

} // namespace sansu
