#pragma once
// The congratulation dialog of an exercise scene: a dimmer (root), turning light rays
// (child 0, its children 0 and 1 turn) and a panel (child 1: shaking picture, message text,
// close button). Every exercise scene holds one; it is found, never made.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class GameObject;
class Image;
class Text;
} // namespace eng

namespace sansu {

class CCongratulationDialogManager : public eng::Component {
public:
    CCongratulationDialogManager();

    // The scene's dialog, or null after the line "축하다이얼로그를 추가해주십시오".
    static CCongratulationDialogManager* Instance();

    void Start() override;

    // Opens the dialog with the message.
    void ShowDialog(const std::string& strText);
    // The close button's action: the press animation, then CloseDialog.
    void DialogCloseButtonAnimation();
    // Shrinks the dialog away; it is closed 0.3 s later.
    void CloseDialog();
    // Ends the close: the dialog is hidden and its rays stop.
    void StopRotateLight();
    // One shake of the picture after a pause, then again.
    void ShakeScaleLoopFunction();

    void DeclareContract(eng::SceneContract& contract) const override;

    bool m_bDialogShow = false; // the dialog is up (read by the back key and the modes' buttons)
    bool m_bAnimation = false;  // a close-button press is being animated

private:
    eng::GameObject* Rays() const;
    eng::GameObject* Ray(int index) const;
    eng::GameObject* Panel() const;
    eng::GameObject* PanelPart(int index) const;
    eng::Image* Dimmer() const;
    void StartRayRotation();

    static eng::Handle<CCongratulationDialogManager> m_UnlockStateManager;
};

} // namespace sansu
