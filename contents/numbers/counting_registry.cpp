/*
 * Ties the names of the 1_3 and 2_2 component classes to their C++ types. Each of the three levels
 * has a mode class and a button class of its own, registered separately.
 */
#include "contents/numbers/counting_registry.h"

#include "contents/numbers/menu1_3_modes.h"
#include "contents/numbers/menu2_2_modes.h"
#include "engine/scene/component_registry.h"

namespace sansu {

void RegisterCountingComponents(eng::ComponentRegistry& registry) {
    // The type and the string are independent arguments, so they must be kept in step by hand. The
    // string is the name scenes use, "Nomal" spelling included; changing it alone would break the
    // link to those scenes.
    registry.Register<CMenu1_3ContentsSceneEasyMode>("CMenu1_3ContentsSceneEasyMode");
    registry.Register<CMenu1_3ContentsSceneEasyModeButton>("CMenu1_3ContentsSceneEasyModeButton");
    registry.Register<CMenu1_3ContentsSceneNomalMode>("CMenu1_3ContentsSceneNomalMode");
    registry.Register<CMenu1_3ContentsSceneNomalModeButton>("CMenu1_3ContentsSceneNomalModeButton");
    registry.Register<CMenu1_3ContentsSceneDifficultMode>("CMenu1_3ContentsSceneDifficultMode");
    registry.Register<CMenu1_3ContentsSceneDifficultModeButton>("CMenu1_3ContentsSceneDifficultModeButton");
    registry.Register<CMenu2_2ContentsSceneEasyMode>("CMenu2_2ContentsSceneEasyMode");
    registry.Register<CMenu2_2ContentsSceneEasyModeButton>("CMenu2_2ContentsSceneEasyModeButton");
    registry.Register<CMenu2_2ContentsSceneNomalMode>("CMenu2_2ContentsSceneNomalMode");
    registry.Register<CMenu2_2ContentsSceneNomalModeButton>("CMenu2_2ContentsSceneNomalModeButton");
    registry.Register<CMenu2_2ContentsSceneDifficultMode>("CMenu2_2ContentsSceneDifficultMode");
    registry.Register<CMenu2_2ContentsSceneDifficultModeButton>("CMenu2_2ContentsSceneDifficultModeButton");
}

} // namespace sansu
