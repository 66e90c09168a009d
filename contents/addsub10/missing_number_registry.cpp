/*
 * Ties each mode and button class of two missing-number menus to a text name in the component
 * registry. It keeps no state of its own; the single function just fills the registry it is given.
 */
#include "contents/addsub10/missing_number_registry.h"

#include "contents/addsub10/menu5_2_modes.h"
#include "contents/addsub10/menu7_2_modes.h"
#include "engine/scene/component_registry.h"

namespace sansu {

void RegisterMissingNumberComponents(eng::ComponentRegistry& registry) {
    // The type and its quoted name are not linked by the compiler: renaming a class leaves the
    // string as it was, so whatever looks it up by name depends on these spellings.
    registry.Register<CMenu5_2ContentsSceneEasyMode>("CMenu5_2ContentsSceneEasyMode");
    registry.Register<CMenu5_2ContentsSceneEasyModeButton>("CMenu5_2ContentsSceneEasyModeButton");
    registry.Register<CMenu5_2ContentsSceneNomalMode>("CMenu5_2ContentsSceneNomalMode");
    registry.Register<CMenu5_2ContentsSceneNomalModeButton>("CMenu5_2ContentsSceneNomalModeButton");
    registry.Register<CMenu5_2ContentsSceneDifficultMode>("CMenu5_2ContentsSceneDifficultMode");
    registry.Register<CMenu5_2ContentsSceneDifficultModeButton>("CMenu5_2ContentsSceneDifficultModeButton");
    registry.Register<CMenu7_2ContentsSceneEasyMode>("CMenu7_2ContentsSceneEasyMode");
    registry.Register<CMenu7_2ContentsSceneEasyModeButton>("CMenu7_2ContentsSceneEasyModeButton");
    registry.Register<CMenu7_2ContentsSceneNomalMode>("CMenu7_2ContentsSceneNomalMode");
    registry.Register<CMenu7_2ContentsSceneNomalModeButton>("CMenu7_2ContentsSceneNomalModeButton");
    registry.Register<CMenu7_2ContentsSceneDifficultMode>("CMenu7_2ContentsSceneDifficultMode");
    registry.Register<CMenu7_2ContentsSceneDifficultModeButton>("CMenu7_2ContentsSceneDifficultModeButton");
}

} // namespace sansu
