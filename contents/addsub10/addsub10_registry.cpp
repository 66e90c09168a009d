/*
 * Enters the mode classes and mode button classes of menus 5_1 and 7_1 in the component registry,
 * each under a string equal to its class name. A component can be looked up by that string only
 * after this function has run on the registry.
 */
#include "contents/addsub10/addsub10_registry.h"

#include "contents/addsub10/menu5_1_modes.h"
#include "contents/addsub10/menu7_1_modes.h"
#include "engine/scene/component_registry.h"

namespace sansu {

void RegisterAddSub10Components(eng::ComponentRegistry& registry) {
    registry.Register<CMenu5_1ContentsSceneEasyMode>("CMenu5_1ContentsSceneEasyMode");
    registry.Register<CMenu5_1ContentsSceneEasyModeButton>("CMenu5_1ContentsSceneEasyModeButton");
    // The spelling Nomal is part of the lookup key as well as of the class name. Changing the
    // string alone would break every scene that names the component the old way.
    registry.Register<CMenu5_1ContentsSceneNomalMode>("CMenu5_1ContentsSceneNomalMode");
    registry.Register<CMenu5_1ContentsSceneNomalModeButton>("CMenu5_1ContentsSceneNomalModeButton");
    registry.Register<CMenu5_1ContentsSceneDifficultMode>("CMenu5_1ContentsSceneDifficultMode");
    registry.Register<CMenu5_1ContentsSceneDifficultModeButton>("CMenu5_1ContentsSceneDifficultModeButton");
    registry.Register<CMenu7_1ContentsSceneEasyMode>("CMenu7_1ContentsSceneEasyMode");
    registry.Register<CMenu7_1ContentsSceneEasyModeButton>("CMenu7_1ContentsSceneEasyModeButton");
    registry.Register<CMenu7_1ContentsSceneNomalMode>("CMenu7_1ContentsSceneNomalMode");
    registry.Register<CMenu7_1ContentsSceneNomalModeButton>("CMenu7_1ContentsSceneNomalModeButton");
    registry.Register<CMenu7_1ContentsSceneDifficultMode>("CMenu7_1ContentsSceneDifficultMode");
    registry.Register<CMenu7_1ContentsSceneDifficultModeButton>("CMenu7_1ContentsSceneDifficultModeButton");
}

} // namespace sansu
