#pragma once
// Every pressable object of the main menu: topic start buttons, page arrows and labels,
// reset icons and the new-app buttons. The object's name chooses the button id, and the id
// the action that runs when the press animation ends.
#include <string_view>

#include "engine/core/component.h"

namespace sansu {

class CMainMenuSceneButtonScript : public eng::Component {
public:
    CMainMenuSceneButtonScript();

    void Start() override;

    // The press handler (pointer down on the button's own object).
    void OnPress();
    // The action of the button's id; then the press lock is released.
    void ClickAnimationComplete();
    // Leaves for the topic just stored.
    void NextScene();

    // The id of a button object's name; 0 for a name that is in no row.
    static int ButtonNumberFromName(std::string_view name);

    static bool m_bIsAnimation; // a press animation of this class runs
    int m_nButtonNumber = 0;
};

} // namespace sansu
