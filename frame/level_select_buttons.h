#pragma once
// The frame's buttons (registered as "CMenu{N}_{k}ContentsSceneLevelSelectMenuButtons"),
// one script for six objects, each chosen by its object name: on the level-select menu
// "NextButton", "PrevButton" (page slide), "StartButton" (level start, or the refusal of a
// locked level), "ModoruButton" (leave); on the level screen "ModeModoruButton" (back to
// the menu) and "FreeDrawButton" (scratch pad). A press plays its sound and the press
// animation; the action runs when the animation ends. Explanation scenes know only
// "ModeModoruButton" (leave) and "FreeDrawButton"; the digit-writing scene has no
// scratch-pad action.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng { class GameObject; }

namespace sansu {

struct ExerciseSceneRow;
class CExerciseEventScript;
class CExerciseLevelSelectMenu;

class CExerciseLevelSelectMenuButtons final : public eng::Component {
public:
    void Awake() override;
    void Start() override;
    void DeclareContract(eng::SceneContract& contract) const override;

    // The press lock, shared by every frame button of the scene: set when a press is
    // accepted, released when its action is done.
    static bool m_bIsAnimation;

    // The pointer-down handler.
    void OnPress();
    // The sound at the press (for "StartButton" also the refusal of a locked level).
    void PlayClickSound();
    // The action, when the press animation ends.
    void ClickAnimationComplete();
    // The end of a page slide: releases the press lock.
    void MenuAnimationEnd();

private:
    enum class Role { NextPage, PrevPage, StartLevel, LeaveScene, BackToMenu, ScratchPad, None };
    Role RoleOfButton() const;
    const ExerciseSceneRow* RowOfName() const;
    bool IsExplanation() const;
    int PageCount() const;
    void SlidePage(int direction);
    // The start button wears the grey face while the page shown holds a locked level (a
    // press still gives the refusal), the green one otherwise.
    void FaceStartButton(int page);
    void StartShownLevel();
    void RefuseLockedLevel(int page);
    void ShowModePanel(int page);
    void HideModePanels();

    const ExerciseSceneRow* m_Row = nullptr;
    eng::Handle<CExerciseLevelSelectMenu> m_MenuLevelSelectMenu;
    eng::Handle<CExerciseEventScript> m_MenuEventScript;
    eng::Handle<eng::GameObject> m_LevelSlecctMenuSlideObj;
};

} // namespace sansu
