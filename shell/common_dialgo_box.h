#pragma once
// The modal question box of the start scene and the main menu: a dimmer (root) and a
// window (child 0) with a title, a message and two buttons with caller-given labels and
// actions. The scene holds it; it is found, never made.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Button;
class GameObject;
class Text;
struct Sprite;
} // namespace eng

namespace sansu {

class CCommonDialgoBox : public eng::Component {
public:
    CCommonDialgoBox();

    // The scene's box, or null after an error line.
    static CCommonDialgoBox* Instance();

    void Start() override;

    // Opens the box: yes runs YesEvent, no runs NoEvent, each then closes it. At most one
    // action runs per opening. Ignored while the box is animating.
    void ShowDialogBox(const std::string& strTitle, const std::string& strNaiyou, const std::string& strYesButtonName,
                       const std::string& strNoButtonName, std::function<void()> YesEvent,
                       std::function<void()> NoEvent);
    // The same with no action on the no button.
    void ShowDialogBox(const std::string& strTitle, const std::string& strNaiyou, const std::string& strYesButtonName,
                       const std::string& strNoButtonName, std::function<void()> YesEvent);
    // The next opening shows its no button as the answer to take (the primary face) and its
    // yes button in the other face: for questions whose yes cannot be undone (quit, reset).
    // Every opening starts from the scene's faces, so the choice never leaks.
    void MarkNextNoAsSafe() { m_bNextNoIsSafe = true; }
    // Closes the box without running an action. Ignored while the box is animating.
    void ClosePanel();
    void OnAnimationComplete();
    void CloseDialogAnimationComplete();

    void DeclareContract(eng::SceneContract& contract) const override;

    int m_nDialogType = 0;      // non-zero while a box is open
    bool m_IsAnimation = false; // an opening or closing animation runs

private:
    void EnsureBound();
    eng::GameObject* Window() const;
    // Replaces the button's listeners: the action (once per opening), then ClosePanel.
    void SetButtonAction(eng::Button* button, std::function<void()> action);
    void RunActionOnce(const std::function<void()>& action);
    // Puts the primary face (the scene's yes face) on the yes or the no button.
    void FaceButtons(bool noIsSafe);

    static eng::Handle<CCommonDialgoBox> modalPanel;

    eng::Handle<eng::Button> m_OkButton;
    eng::Handle<eng::Button> m_YesButton;
    eng::Handle<eng::Button> m_NoButton;
    eng::Handle<eng::Text> m_TextTitle;
    eng::Handle<eng::Text> m_TextNaiyou;
    eng::Handle<eng::Text> m_TextButtonOK;
    eng::Handle<eng::Text> m_TextButtonYES;
    eng::Handle<eng::Text> m_TextButtonNO;
    bool m_bBound = false;
    bool m_bActionTaken = false; // an action of the current opening has run
    bool m_bNextNoIsSafe = false;
    std::shared_ptr<eng::Sprite> m_primaryFace, m_otherFace; // the yes and no faces of the scene
};

} // namespace sansu
