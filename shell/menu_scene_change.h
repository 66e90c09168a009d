#pragma once
// Scene changes out of the menus. A scene that cannot be loaded (an exercise scene not
// built yet, a broken file) leaves the runtime in the current menu, which by then is covered
// or flown out and locked; the menu is then loaded afresh so the child can go on.
#include <string>

namespace eng { class Component; }

namespace sansu {

// How long after the request the menu checks that it is still there.
inline constexpr float kSceneLoadCheckSeconds = 0.1f;

// Asks for `sceneName`; if `owner` still lives kSceneLoadCheckSeconds later (the load
// failed), asks for `returnScene`.
void LoadSceneOrReturn(eng::Component& owner, const std::string& sceneName, const std::string& returnScene);

} // namespace sansu
