/*
 * Handles a press of the back key in a fixed order: an open new-app dialog is closed first;
 * otherwise, if the controller reports no entry, slide or leave, the press goes to the message box
 * or the quit question. After a press, m_bDelay makes OnGUI ignore further ones until DelayRelease
 * clears it half a second later.
 */
#include "shell/main_menu_scene_key_maneger.h"

#include "engine/input/input.h"
#include "shell/main_menu_scene_event_script.h"
#include "shell/main_menu_scene_new_app_dialog.h"
#include "shell/menu_lookup.h"
#include "shell/menu_quit_question.h"

namespace sansu {
namespace {

constexpr const char* kWho = "CMainMEnuSceneKeyManeger";
constexpr float kDebounceSeconds = 0.5f;

} // namespace

CMainMEnuSceneKeyManeger::CMainMEnuSceneKeyManeger() {
    RegisterMethod("QuitApp", [this] { QuitApp(); });
    RegisterMethod("DelayRelease", [this] { DelayRelease(); });
}

void CMainMEnuSceneKeyManeger::Start() { m_bDelay = false; }

void CMainMEnuSceneKeyManeger::OnGUI() {
    if (!runtime().input().BackKeyWentDown()) return;
    if (!m_bDelay) {
        auto* dialog = FindMenuComponent<CMainMenuSceneNewAppDialog>("NewAppDialog", kWho, "new-app dialog");
        if (dialog && dialog->m_bOpen) {
            dialog->CloseNewAppDialog();
        } else {
            auto* script =
                FindMenuComponent<CMainMenuSceneEventScript>("MainMenuSceneEventScript", kWho, "scene controller");
            // Without a controller the menu counts as still, so the back key keeps working.
            const bool menuStill =
                !script || (!script->m_bPageMoveAnimation && !script->m_bAnimation && !script->IsLeaving());
            if (menuStill) CloseMessageBoxOrAskToQuit(*this);
        }
    }
    // Set even when the press changed nothing, for instance during a page slide.
    m_bDelay = true;
    Invoke("DelayRelease", kDebounceSeconds);
}

void CMainMEnuSceneKeyManeger::QuitApp() { QuitTheApp(); }

void CMainMEnuSceneKeyManeger::DelayRelease() { m_bDelay = false; }

void CMainMEnuSceneKeyManeger::DeclareContract(eng::SceneContract& contract) const {
    contract.Object("MainMenuSceneEventScript");
    contract.Object("NewAppDialog");
}

} // namespace sansu
