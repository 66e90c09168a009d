#pragma once
// The button class of an answer mode: one class per mode, a component on every tappable
// object of the mode's panel (number keys, check button, next button, read-aloud boxes,
// choice buttons). The button knows its action only by its object's name.
//
// A press (pointer down) is ignored while the class's press lock, the scene lock
// (m_bIsAnimation of "EventScript") or the open congratulation dialog holds; otherwise
// the press animation starts, click 2 sounds and the press lock is set. 0.2 s later,
// when the animation ends, ClickAnimationComplete runs the action chosen by the name, in
// this order: the mode's check button name, its "<Mode>NextButton", its read-aloud box
// names, its family-specific names (HandleNamedButton), anything else as a number key
// (EnterKey). Every path ends by clearing the press lock. An action that arrives after
// the run ended (the level menu came back during the animation) does nothing else.
//
// A family's button class is a thin class over CModeButton, which gives each class its
// own press lock (the Easy and Nomal buttons of one scene do not block each other):
//
//     class CMenu5_1ContentsSceneEasyModeButton final
//         : public CModeButton<CMenu5_1ContentsSceneEasyModeButton> {
//     public:
//         CMenu5_1ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
//     };
#include <string>

#include "contents/common/mode_level.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace sansu {

class CAnswerMode;
class CEventScript;

class CModeButtonBase : public eng::Component {
public:
    // Clears the press lock, finds the mode (on the object named like the mode) and the
    // scene controller, and listens to pointer-down on the button's own object.
    void Start() override;
    void DeclareContract(eng::SceneContract& contract) const override;

    // The pointer-down handler.
    void OnPointerDown();
    // The action, run when the press animation completes.
    void ClickAnimationComplete();

    eng::Handle<CAnswerMode> m_MenuModeScript;
    eng::Handle<CEventScript> m_MenuEventScript;

protected:
    explicit CModeButtonBase(ModeLevel level) : m_Level(level) {}
    // The press lock of the concrete class.
    virtual bool& PressLock() = 0;
    // True when this button acts at the press itself: the locks are tested and click 2
    // sounds, but there is no press animation and the press lock is not taken. The common
    // form waits for the animation.
    virtual bool ActsAtPress() const { return false; }

private:
    bool PressIsBlocked();
    void RunAction(CAnswerMode& mode);

    ModeLevel m_Level;
};

template <class Self>
class CModeButton : public CModeButtonBase {
public:
    // The press lock, one per button class, shared by all buttons of that mode.
    static inline bool m_bIsAnimation = false;

protected:
    explicit CModeButton(ModeLevel level) : CModeButtonBase(level) {}
    bool& PressLock() override { return m_bIsAnimation; }
};

} // namespace sansu
