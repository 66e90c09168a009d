#pragma once
// The button class of an explanation mode: one class per family
// (CMenu{N}_{k}ContentsSceneEasyModeButton), a component on every button of the scene's
// explanation pages. The button knows its action only by its object's name:
//
//   "NextButton1" ... "NextButton{P-1}"   turn page N (P: the family's page count)
//   "NextButton{P}"                       the leave: scratch pad cleared, then the scene
//                                         controller's ChangeSceneFadeInAnimationStart
//   a demonstration button of the family  the mode method it names, called by name
//   any other name, in the families        a number tile: its name read as a decimal
//   with number tiles                      number, which is spoken
//
// A press (pointer down) is ignored while the class's press lock, the scene lock
// (m_bIsAnimation of "EventScript") or the open congratulation dialog holds; otherwise
// the press animation starts, click 2 sounds and the press lock is set. 0.2 s later the
// action runs and the press lock is cleared at once (it does not wait for what the action
// starts). A page, leave or demonstration button acts once per visit: a page is never
// turned twice and a demonstration never replayed, however fast the child taps.
//
// A family's button class is a thin class over CExplanationButton, which gives each class
// its own press lock:
//
//     class CMenu6_1ContentsSceneEasyModeButton final
//         : public CExplanationButton<CMenu6_1ContentsSceneEasyModeButton> {
//     public:
//         CMenu6_1ContentsSceneEasyModeButton() : CExplanationButton(kRules) {}
//     };
#include <span>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace sansu {

class CEventScript;
class CExplanationMode;

// A demonstration button and the mode method (registered by name) that it starts.
struct ExplanationDemonstration {
    std::string_view button;
    std::string_view modeMethod;
};

struct ExplanationButtonRules {
    int pageCount = 1;
    std::span<const ExplanationDemonstration> demonstrations;
    bool numberTiles = false; // 1_1, 2_1, 4_1, 6_1
    bool findsMode = true;    // false in 8_1 and 9_1, whose buttons never call the mode
};

class CExplanationButtonBase : public eng::Component {
public:
    // Clears the press lock, finds the mode on "EasyMode" (where the family has one) and
    // the scene controller, and listens to pointer-down on the button's own object.
    void Start() override;
    void DeclareContract(eng::SceneContract& contract) const override;

    // The pointer-down handler.
    void OnPointerDown();
    // The action, run when the press animation completes.
    void ClickAnimationComplete();

    eng::Handle<CExplanationMode> m_MenuModeScript;
    eng::Handle<CEventScript> m_MenuEventScript;

protected:
    explicit CExplanationButtonBase(ExplanationButtonRules rules) : m_Rules(rules) {}
    // The press lock of the concrete class.
    virtual bool& PressLock() = 0;

private:
    enum class Role { PageTurn, Leave, Demonstration, NumberTile, None };
    struct Action {
        Role role = Role::None;
        int page = 0;                // the page a page button turns
        std::string_view modeMethod; // the demonstration a demonstration button starts
    };
    Action ActionOfName() const;
    bool PressIsBlocked();
    void RunAction();
    void Leave();

    ExplanationButtonRules m_Rules;
    bool m_bUsed = false; // a page, leave or demonstration button that has acted
};

template <class Self>
class CExplanationButton : public CExplanationButtonBase {
public:
    // The press lock, one per button class, shared by every button of the family.
    static inline bool m_bIsAnimation = false;

protected:
    explicit CExplanationButton(ExplanationButtonRules rules) : CExplanationButtonBase(rules) {}
    bool& PressLock() override { return m_bIsAnimation; }
};

} // namespace sansu
