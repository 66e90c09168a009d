#pragma once
// The scene-return component on the object "AdmobManager": InterstitialShow asks for the
// main menu, which is loaded at the component's next per-frame pass.
#include "engine/core/component.h"

namespace sansu {

class CAdmobManager : public eng::Component {
public:
    CAdmobManager();

    void Awake() override;
    void Update() override;

    // Requests "MainMenuScene"; repeated requests before the load change nothing.
    void InterstitialShow();
    void LoadMainMenuScene();

    bool m_bLoadScene = false;
};

} // namespace sansu
