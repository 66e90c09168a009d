#pragma once
// The start scene's controller (on "StartSceneEventScript"): sets up the app, animates the
// title, asks for the play mode on the first start and leaves for the main menu.
#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace sansu {

class CStartSceneEventScript : public eng::Component {
public:
    CStartSceneEventScript();

    void Start() override;
    void DeclareContract(eng::SceneContract& contract) const override;

    // Press handlers of "StartButton" and "Setting_icon", bound in the scene data.
    void OnStartMouseDown();
    void OnSettingMouseDown();
    // Runs when a press animation has ended.
    void ClickAnimationComplete();
    // The mode dialog's answers: normal mode (yes) and manage mode (no).
    void OkosamaModeClick();
    void ManageMode();
    // Loads the main menu.
    void Delay();

    bool m_bIsAnimation = false; // the leave has started
    int m_nModeNumber = -1;      // "PlayModeNumber" when the scene started; -1 never chosen
    int m_nClickNumber = 0;      // pressed last: 0 start button, 1 settings icon
    eng::TweenHandle m_twDelayObj; // the pending call that loads the main menu

private:
    void OnButtonDown(int clickNumber, const char* buttonName);
    void StartTitleAnimation();
    void OpenModeDialog();
    void StoreMode(int mode);
    void Leave();
};

} // namespace sansu
