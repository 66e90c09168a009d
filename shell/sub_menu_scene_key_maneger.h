#pragma once
// The sub menu's back key: while the menu is still, one press flies it out to the main menu.
#include "engine/core/component.h"

namespace sansu {

class CSubMenuSceneKeyManeger : public eng::Component {
public:
    CSubMenuSceneKeyManeger();

    void Start() override;
    void OnGUI() override;
    void DeclareContract(eng::SceneContract& contract) const override;

    void DelayRelease();

    bool m_bDelay = false; // a back press acted less than 0.5 s ago
};

} // namespace sansu
