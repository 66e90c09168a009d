#include "shell/menu_scene_change.h"

#include "engine/core/component.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"

namespace sansu {

void LoadSceneOrReturn(eng::Component& owner, const std::string& sceneName, const std::string& returnScene) {
    // Set up first: a load outside a frame happens at once and takes the check with it.
    eng::tween::DelayedCall(owner, kSceneLoadCheckSeconds, eng::Guard(&owner, [sceneName, returnScene] {
                                eng::LogWarning("menu: \"" + sceneName + "\" did not open; showing \"" +
                                                returnScene + "\" again");
                                eng::LoadScene(returnScene);
                            }),
                            true);
    eng::LoadScene(sceneName);
}

} // namespace sansu
