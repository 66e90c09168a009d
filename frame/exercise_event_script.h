#pragma once
// The scene controller of an exercise scene, on the scene object "EventScript" (one class
// for all 41 scenes, registered as "CMenu{N}_{k}ContentsSceneEventScript"; the name it was
// attached under is the scene's identifier and picks its catalogue row). It reveals the
// scene from under the cover panel, marks the locked levels, brings the level-select menu
// back from a level, runs the star rule and leaves the scene. It owns the scene lock and
// the screen mode (see CEventScript).
#include <string>
#include <string_view>

#include "frame/event_script.h"

namespace sansu {

struct ExerciseSceneRow;

class CExerciseEventScript final : public CEventScript {
public:
    CExerciseEventScript();

    void Awake() override;
    void Start() override;
    void DeclareContract(eng::SceneContract& contract) const override;

    // Entry and reveal.
    void PanelFadeOut();
    void CheckUnlockState();
    void FadeOutAnimationComplete();
    // Return from a level to the level-select menu.
    void LevelSelectMenuAnimationStart();
    void DelayPlaySoundBoing();
    void LevelSelectMenuMoveToAnimationComplete();
    // Leave.
    void ChangeSceneFadeInAnimationStart() override;
    void TweenAnimationKill();
    void FadeInAnimationComplete();
    void DelayGoNextScene();
    // Star rule.
    void UnlockCheck(std::string strDialogText) override;
    void UnlockAnimationComplete();

    // The scene's catalogue row; null when the name it was attached under names no scene.
    const ExerciseSceneRow* Row() const { return m_Row; }
    // The leave has started: from then on nothing of the frame answers a press.
    bool IsLeaving() const { return m_bIsAnimation.Leaving(); }
    // The scene lock holds every press (the leave keeps it set for good).
    bool InputLocked() const { return m_bIsAnimation; }
    // Clears the scene lock, except while the return or the leave owns it.
    void ReleaseSceneLock();
    // Level 1 always; level L when the level-cleared key of level L - 1 holds 1.
    bool IsLevelOpen(int level) const;

    // The controller on "EventScript"; null (and one log line) when missing.
    static CExerciseEventScript* FindInScene(std::string_view who);

private:
    void HideModePanels();
    void CleanUpModes();
    void StartExplanationMode();

    const ExerciseSceneRow* m_Row = nullptr;
};

} // namespace sansu
