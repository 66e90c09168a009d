/*
 * Polls the back key in OnGUI and passes an accepted press to CSubMenuSceneEventScript, which runs
 * the leave animation. The press is dropped while that script is busy or m_bDelay is set.
 */
#include "shell/sub_menu_scene_key_maneger.h"

#include "engine/input/input.h"
#include "shell/menu_lookup.h"
#include "shell/sub_menu_scene_event_script.h"

namespace sansu {
namespace {

constexpr const char* kWho = "CSubMenuSceneKeyManeger";
constexpr float kDebounceSeconds = 0.5f;

} // namespace

CSubMenuSceneKeyManeger::CSubMenuSceneKeyManeger() {
    // Invoke refers to the method by this string, so both must match; otherwise m_bDelay would
    // stay true after the first press.
    RegisterMethod("DelayRelease", [this] { DelayRelease(); });
}

void CSubMenuSceneKeyManeger::Start() { m_bDelay = false; }

void CSubMenuSceneKeyManeger::OnGUI() {
    if (!runtime().input().BackKeyWentDown() || m_bDelay) return;
    auto* script = FindMenuComponent<CSubMenuSceneEventScript>("SubMenuSceneEventScript", kWho, "scene controller");
    // Returning before m_bDelay is set means a press dropped here starts no waiting time.
    if (!script || script->m_bAnimation) return;
    m_bDelay = true;
    script->CloseAnimationStart();
    Invoke("DelayRelease", kDebounceSeconds);
}

void CSubMenuSceneKeyManeger::DelayRelease() { m_bDelay = false; }

void CSubMenuSceneKeyManeger::DeclareContract(eng::SceneContract& contract) const {
    contract.Object("SubMenuSceneEventScript");
}

} // namespace sansu
