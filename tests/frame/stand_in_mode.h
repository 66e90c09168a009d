#pragma once
// Test-only exercise modes: they record every call the frame makes, report right answers
// through the star rule as a mode button would, can hold the scene lock for a while and
// run endless tweens, so that the frame is tested without the real contents.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "frame/event_script.h"
#include "frame/exercise_mode.h"
#include "frame/exercise_scene_catalogue.h"
#include "shell/press_animation.h"
#include "shell/congratulation_dialog_manager.h"
#include "shell/line_list.h"
#include "shell/sound_maneger.h"
#include "shell/star_unlock_manager.h"
#include "shell/unlock_state_manager.h"

namespace frametest {

// Every call the frame made on a stand-in mode, as "EasyMode.StartMode" or
// "EasyMode.StartMode(3)", in order.
inline std::vector<std::string>& ModeJournal() {
    static std::vector<std::string> journal;
    return journal;
}

inline int LevelOfModeObject(const std::string& name) {
    if (name == "EasyMode") return 1;
    if (name == "NomalMode") return 2;
    if (name == "DifficultMode") return 3;
    if (name == "Difficult1Mode") return 4;
    return 0;
}

class StandInMode : public eng::Component, public sansu::IExerciseMode {
public:
    StandInMode() {
        RegisterMethod("ExplanationStep", [this] { ++m_nExplanationSteps; });
    }

    void StartMode() override {
        Record("StartMode");
        Begin(LevelOfModeObject(gameObject().name()));
        if (Row() && Row()->variant == sansu::FrameVariant::Explanation) Invoke("ExplanationStep", 1.0f);
    }
    void StartMode(int nNumber) override {
        Record("StartMode(" + std::to_string(nNumber) + ")");
        Begin(nNumber);
    }
    void DestoryObject() override { Record("DestoryObject"); }

    // A right answer through one of the mode's buttons: refused while the scene lock holds
    // or the congratulation dialog is up. True when the star rule was called.
    bool AnswerRight() {
        sansu::CEventScript* frame = sansu::CEventScript::Find();
        if (!frame || frame->m_bIsAnimation) return false;
        if (auto* dialog = sansu::CCongratulationDialogManager::Instance(); dialog && dialog->m_bDialogShow)
            return false;
        frame->UnlockCheck(Row() ? std::string(Row()->StarRuleText(m_nLevel)) : std::string("?"));
        return true;
    }
    // The star rule as the digit tracing calls it: without testing any lock.
    void AnswerRightIgnoringLocks(const std::string& text) {
        if (sansu::CEventScript* frame = sansu::CEventScript::Find()) frame->UnlockCheck(text);
    }

    // Sets the scene lock and clears it `seconds` later, as the modes of topic 13 do.
    void HoldSceneLock(float seconds) {
        if (sansu::CEventScript* frame = sansu::CEventScript::Find()) frame->m_bIsAnimation = true;
        eng::tween::DelayedCall(*this, seconds, eng::Guard(this, [] {
                                    if (sansu::CEventScript* frame = sansu::CEventScript::Find())
                                        frame->m_bIsAnimation = false;
                                }));
    }

    // The explanation's own first-view clear.
    void FirstViewClear() {
        auto* store = sansu::CUnlockStateManager::Instance();
        if (store->m_nStarUnlockCount != 0) return;
        store->SetLevelUnlock();
        if (auto* stars = sansu::CStarUnlockManager::Instance()) stars->SetUnlockStar(5);
        if (auto* dialog = sansu::CCongratulationDialogManager::Instance()) dialog->ShowDialog("クリアーしました。");
        if (auto* sound = sansu::CSoundManeger::Instance()) sound->PlayNextStage();
        store->SetStarUnlockCount(5);
    }

    // The explanation's last next button: its press animation, then the leave, from inside
    // the animation's own completion callback.
    void PressLastNextButton() {
        sansu::PlayPressAnimation(gameObject(), eng::Guard(this, [this] {
                                      m_bLastNextActionRan = true;
                                      if (auto* pad = sansu::CLineList::Instance()) pad->LineInitilize();
                                      if (sansu::CEventScript* frame = sansu::CEventScript::Find())
                                          frame->ChangeSceneFadeInAnimationStart();
                                  }));
    }

    // The endless background of the explanations and the digit tracing.
    eng::GameObject* Background() { return gameObject().FindChild("BGObject1"); }

    int m_nLevel = 0;
    int m_nExplanationSteps = 0;
    bool m_bLastNextActionRan = false;

private:
    const sansu::ExerciseSceneRow* Row() const {
        return sansu::FindExerciseSceneBySceneName(runtime().ActiveSceneName());
    }
    void Record(const std::string& call) { ModeJournal().push_back(gameObject().name() + "." + call); }
    void Begin(int level) {
        m_nLevel = level;
        auto* store = sansu::CUnlockStateManager::Instance();
        store->SetLevelNumber(level);
        if (auto* stars = sansu::CStarUnlockManager::Instance()) stars->SetUnlockStar(store->GetMaxStarUnlockCount());
        if (eng::GameObject* background = Background())
            eng::tween::RotateZ(*background, 360.0f, 4.0f, eng::RotateMode::FastBeyond360).SetLoops(-1);
    }
};

} // namespace frametest
