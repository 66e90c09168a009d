#pragma once
// Every pressable object of the sub menu: the back button "ModoruButton", the item openers
// "Menu1_Button" ... "Menu4_Button" and the play buttons "1PlayButton" ... "4PlayButton".
// The object's name chooses the action that runs when the press animation ends.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace sansu {

class CSubMenuSceneEventScript;

class CSubMenuSceneButtonScript : public eng::Component {
public:
    CSubMenuSceneButtonScript();

    void Start() override;
    void DeclareContract(eng::SceneContract& contract) const override;

    // The press handler (pointer down on the button's own object).
    void OnPress();
    void ClickAnimationComplete();

    static bool m_bIsAnimation; // a press animation of this class runs
    eng::Handle<CSubMenuSceneEventScript> m_MenuEventScript;

private:
    // The back button, or the play button of a content that can be played.
    bool LeavesScene(const CSubMenuSceneEventScript& script) const;
};

} // namespace sansu
