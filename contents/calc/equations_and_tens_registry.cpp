/*
 * Enters the mode and button classes of three scenes in the component registry, each under a
 * string equal to its class name. The headers are included because the templates need the complete
 * types. The function has to run before these names are looked up in that registry.
 */
#include "contents/calc/equations_and_tens_registry.h"

#include "contents/calc/menu14_1_modes.h"
#include "contents/calc/menu16_1_modes.h"
#include "contents/calc/menu16_2_modes.h"
#include "engine/scene/component_registry.h"

namespace sansu {

void RegisterEquationsAndTensComponents(eng::ComponentRegistry& registry) {
    // The type and the string are separate arguments, and the compiler does not compare them.
    // Renaming a class leaves its string unchanged, so whatever looks up the name must keep the
    // exact spelling, "Nomal" included.
    registry.Register<CMenu14_1ContentsSceneEasyMode>("CMenu14_1ContentsSceneEasyMode");
    registry.Register<CMenu14_1ContentsSceneEasyModeButton>("CMenu14_1ContentsSceneEasyModeButton");
    registry.Register<CMenu14_1ContentsSceneNomalMode>("CMenu14_1ContentsSceneNomalMode");
    registry.Register<CMenu14_1ContentsSceneNomalModeButton>("CMenu14_1ContentsSceneNomalModeButton");
    registry.Register<CMenu14_1ContentsSceneDifficultMode>("CMenu14_1ContentsSceneDifficultMode");
    registry.Register<CMenu14_1ContentsSceneDifficultModeButton>("CMenu14_1ContentsSceneDifficultModeButton");

    // The same pattern as above: every level brings a mode and its own button class, so a new
    // level needs two entries.
    registry.Register<CMenu16_1ContentsSceneEasyMode>("CMenu16_1ContentsSceneEasyMode");
    registry.Register<CMenu16_1ContentsSceneEasyModeButton>("CMenu16_1ContentsSceneEasyModeButton");
    registry.Register<CMenu16_1ContentsSceneNomalMode>("CMenu16_1ContentsSceneNomalMode");
    registry.Register<CMenu16_1ContentsSceneNomalModeButton>("CMenu16_1ContentsSceneNomalModeButton");
    registry.Register<CMenu16_1ContentsSceneDifficultMode>("CMenu16_1ContentsSceneDifficultMode");
    registry.Register<CMenu16_1ContentsSceneDifficultModeButton>("CMenu16_1ContentsSceneDifficultModeButton");

    registry.Register<CMenu16_2ContentsSceneEasyMode>("CMenu16_2ContentsSceneEasyMode");
    registry.Register<CMenu16_2ContentsSceneEasyModeButton>("CMenu16_2ContentsSceneEasyModeButton");
    registry.Register<CMenu16_2ContentsSceneNomalMode>("CMenu16_2ContentsSceneNomalMode");
    registry.Register<CMenu16_2ContentsSceneNomalModeButton>("CMenu16_2ContentsSceneNomalModeButton");
    registry.Register<CMenu16_2ContentsSceneDifficultMode>("CMenu16_2ContentsSceneDifficultMode");
    registry.Register<CMenu16_2ContentsSceneDifficultModeButton>("CMenu16_2ContentsSceneDifficultModeButton");
}

} // namespace sansu
