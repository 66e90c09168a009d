// The topic reset of manage mode: the question, the writes, the fly-out and the reload.
#include <string>

#include "engine/core/guard.h"
#include "engine/core/runtime.h"
#include "shell/common_dialgo_box.h"
#include "shell/main_menu_scene_event_script.h"
#include "shell/main_menu_scene_parts.h"
#include "shell/main_menu_topics.h"
#include "shell/progress_keys.h"

namespace sansu {

using namespace main_menu;

void CMainMenuSceneEventScript::ResetStar(int nCategoryNumber) {
    if (auto* box = CCommonDialgoBox::Instance()) {
        box->MarkNextNoAsSafe();
        box->ShowDialogBox("リセット",
                           std::string(MainMenuTopicName(nCategoryNumber)) + "をリセットしてもよろしいですか。",
                           "リセット", "しない", eng::Guard(this, [this] { ReSetYesButtonEvent(); }));
    }
    m_nResetCategoryNumber = nCategoryNumber;
}

void CMainMenuSceneEventScript::ReSetYesButtonEvent() {
    // Overwritten with 0, never deleted; nothing for a number that is not a topic.
    eng::PrefStore& prefs = runtime().prefs();
    for (const std::string& key : TopicProgressKeys(m_nResetCategoryNumber)) prefs.SetInt(key, 0);
    // The reset is decided: from here on no press may start another leave.
    m_bLeaving = true;
    Invoke("ResetOutAnimation", kResetFlyOutDelay);
}

void CMainMenuSceneEventScript::ResetOutAnimation() {
    m_bLeaving = true;
    FlyOut(&CMainMenuSceneEventScript::ReloadScene);
    runtime().prefs().SetInt(std::string(kSelectMainMenuNumberKey), m_nResetCategoryNumber);
}

void CMainMenuSceneEventScript::ReloadScene() { runtime().ReloadScene(); }

} // namespace sansu
