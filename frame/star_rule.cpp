// The star rule: each right answer given outside the hint state adds one star to the
// running level and stores it at once; stars 1 to 4 fly into the star row under the scene
// lock; the fifth clears the level with the congratulation dialog; later ones only count.
#include <limits>
#include <string>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "frame/exercise_event_script.h"
#include "shell/congratulation_dialog_manager.h"
#include "shell/sound_maneger.h"
#include "shell/star_unlock_manager.h"
#include "shell/unlock_state_manager.h"

namespace sansu {
namespace {

constexpr int kStarsToClear = 5;

} // namespace

void CExerciseEventScript::UnlockCheck(std::string strDialogText) {
    CUnlockStateManager* store = CUnlockStateManager::Instance();
    if (!store) return;
    if (store->m_nStarUnlockCount < 0) {
        eng::LogWarning("star rule: the level's star count is " + std::to_string(store->m_nStarUnlockCount) +
                        "; counting from 0");
        store->m_nStarUnlockCount = 0;
    }
    // A count already at the top of the range stays there: past five it only counts.
    if (store->m_nStarUnlockCount < std::numeric_limits<int>::max()) store->m_nStarUnlockCount += 1;
    store->SetStarUnlockCount(); // earned for good before anything is shown
    const int count = store->m_nStarUnlockCount;

    if (count == kStarsToClear) {
        store->SetLevelUnlock();
        if (auto* stars = CStarUnlockManager::Instance()) stars->SetUnlockStar(kStarsToClear);
        if (auto* dialog = CCongratulationDialogManager::Instance()) dialog->ShowDialog(strDialogText);
        if (auto* sound = CSoundManeger::Instance()) sound->PlayNextStage();
        return;
    }
    if (count > kStarsToClear) return;

    // Stars 1 to 4 fly in; no other answer is taken until the star has landed.
    if (auto* stars = CStarUnlockManager::Instance()) {
        m_bIsAnimation = true;
        stars->PlayUnlockAnimation(store->GetMaxStarUnlockCount(),
                                   eng::Guard(this, [this] { UnlockAnimationComplete(); }));
    }
    if (auto* sound = CSoundManeger::Instance()) sound->PlayKira1();
}

void CExerciseEventScript::UnlockAnimationComplete() { ReleaseSceneLock(); }

} // namespace sansu
