/*
 * Puts the mode and button components of 1_4 and 3_1 into the component registry, tying each class
 * to a string name in one plain list.
 */
#include "contents/numbers/row_and_split_registry.h"

#include "contents/numbers/menu1_4_modes.h"
#include "contents/numbers/menu3_1_modes.h"
#include "engine/scene/component_registry.h"

namespace sansu {

void RegisterRowAndSplitComponents(eng::ComponentRegistry& registry) {
    // The string repeats the class name, but the compiler does not compare the two. A rename has
    // to change both, and a mistyped string still builds.
    registry.Register<CMenu1_4ContentsSceneEasyMode>("CMenu1_4ContentsSceneEasyMode");
    registry.Register<CMenu1_4ContentsSceneEasyModeButton>("CMenu1_4ContentsSceneEasyModeButton");
    registry.Register<CMenu1_4ContentsSceneNomalMode>("CMenu1_4ContentsSceneNomalMode");
    registry.Register<CMenu1_4ContentsSceneNomalModeButton>("CMenu1_4ContentsSceneNomalModeButton");
    registry.Register<CMenu1_4ContentsSceneDifficultMode>("CMenu1_4ContentsSceneDifficultMode");
    registry.Register<CMenu1_4ContentsSceneDifficultModeButton>("CMenu1_4ContentsSceneDifficultModeButton");
    // The 3_1 levels follow in the same pairs, a mode and then its button; a new level needs both
    // entries.
    registry.Register<CMenu3_1ContentsSceneEasyMode>("CMenu3_1ContentsSceneEasyMode");
    registry.Register<CMenu3_1ContentsSceneEasyModeButton>("CMenu3_1ContentsSceneEasyModeButton");
    registry.Register<CMenu3_1ContentsSceneNomalMode>("CMenu3_1ContentsSceneNomalMode");
    registry.Register<CMenu3_1ContentsSceneNomalModeButton>("CMenu3_1ContentsSceneNomalModeButton");
    registry.Register<CMenu3_1ContentsSceneDifficultMode>("CMenu3_1ContentsSceneDifficultMode");
    registry.Register<CMenu3_1ContentsSceneDifficultModeButton>("CMenu3_1ContentsSceneDifficultModeButton");
}

} // namespace sansu
