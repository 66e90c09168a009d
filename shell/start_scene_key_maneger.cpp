/*
 * Answers the back key by closing the open message box or asking whether to quit, at most once per
 * lock period and not while the start scene is leaving.
 */
#include "shell/start_scene_key_maneger.h"

#include "engine/input/input.h"
#include "shell/menu_lookup.h"
#include "shell/menu_quit_question.h"
#include "shell/start_scene_event_script.h"

namespace sansu {
namespace {

constexpr const char* kWho = "CStartSceneKeyManeger";
constexpr float kDebounceSeconds = 0.5f;

} // namespace

CStartSceneKeyManeger::CStartSceneKeyManeger() {
    RegisterMethod("QuitApp", [this] { QuitApp(); });
    RegisterMethod("DelayRelease", [this] { DelayRelease(); });
}

void CStartSceneKeyManeger::Start() { m_bDelay = false; }

void CStartSceneKeyManeger::OnGUI() {
    if (!runtime().input().BackKeyWentDown()) return;
    if (!m_bDelay) {
        auto* script = FindMenuComponent<CStartSceneEventScript>("StartSceneEventScript", kWho, "scene controller");
        // A missing scene controller counts as not leaving, so the back key keeps working without
        // it.
        if (!script || !script->m_bIsAnimation) CloseMessageBoxOrAskToQuit(*this);
    }
    m_bDelay = true;
    // The string must match the name registered in the constructor, since it is what leads to the
    // release of the lock.
    Invoke("DelayRelease", kDebounceSeconds);
}

void CStartSceneKeyManeger::QuitApp() { QuitTheApp(); }

void CStartSceneKeyManeger::DelayRelease() { m_bDelay = false; }

void CStartSceneKeyManeger::DeclareContract(eng::SceneContract& contract) const {
    contract.Object("StartSceneEventScript");
}

} // namespace sansu
