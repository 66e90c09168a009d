/*
 * Turns a request for the main menu into a flag that Update consumes, so the scene is not loaded
 * inside the requester's own call.
 */
#include "shell/admob_manager.h"

#include "engine/core/runtime.h"

namespace sansu {

CAdmobManager::CAdmobManager() {
    RegisterMethod("InterstitialShow", [this] { InterstitialShow(); });
    RegisterMethod("LoadMainMenuScene", [this] { LoadMainMenuScene(); });
}

void CAdmobManager::Awake() { m_bLoadScene = false; }

void CAdmobManager::Update() {
    if (!m_bLoadScene) return;
    // Cleared before the load, so one request causes one load.
    m_bLoadScene = false;
    LoadMainMenuScene();
}

void CAdmobManager::InterstitialShow() { m_bLoadScene = true; }

void CAdmobManager::LoadMainMenuScene() { runtime().LoadScene("MainMenuScene"); }

} // namespace sansu
