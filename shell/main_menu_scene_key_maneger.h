#pragma once
// The main menu's back key: closes the new-app dialog, else (while the menu is still) the
// open message box, else asks whether to quit.
#include "engine/core/component.h"

namespace sansu {

class CMainMEnuSceneKeyManeger : public eng::Component {
public:
    CMainMEnuSceneKeyManeger();

    void Start() override;
    void OnGUI() override;
    void DeclareContract(eng::SceneContract& contract) const override;

    void QuitApp();
    void DelayRelease();

    bool m_bDelay = false; // a back press was seen less than 0.5 s ago
};

} // namespace sansu
