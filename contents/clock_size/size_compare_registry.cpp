/*
 * Binds the mode and button classes of the three size comparisons to names in the component
 * registry, so that the registry knows each type by its name. There are 18 entries: three menus
 * with three levels each, and a mode and a button for every level. The function keeps no state of
 * its own and writes to the registry it is given. A class added to one of these menus needs its
 * own entry here to be registered along with the others.
 */
#include "contents/clock_size/size_compare_registry.h"

#include "contents/clock_size/area_modes.h"
#include "contents/clock_size/length_modes.h"
#include "contents/clock_size/volume_modes.h"
#include "engine/scene/component_registry.h"

namespace sansu {

void RegisterSizeCompareComponents(eng::ComponentRegistry& registry) {
    // The string repeats the class name by hand, spelling included ("Nomal"), and the compiler
    // does not compare the two: a mismatched pair would still build.
    registry.Register<CMenu13_1ContentsSceneEasyMode>("CMenu13_1ContentsSceneEasyMode");
    registry.Register<CMenu13_1ContentsSceneEasyModeButton>("CMenu13_1ContentsSceneEasyModeButton");
    registry.Register<CMenu13_1ContentsSceneNomalMode>("CMenu13_1ContentsSceneNomalMode");
    registry.Register<CMenu13_1ContentsSceneNomalModeButton>("CMenu13_1ContentsSceneNomalModeButton");
    registry.Register<CMenu13_1ContentsSceneDifficultMode>("CMenu13_1ContentsSceneDifficultMode");
    registry.Register<CMenu13_1ContentsSceneDifficultModeButton>("CMenu13_1ContentsSceneDifficultModeButton");
    registry.Register<CMenu13_2ContentsSceneEasyMode>("CMenu13_2ContentsSceneEasyMode");
    registry.Register<CMenu13_2ContentsSceneEasyModeButton>("CMenu13_2ContentsSceneEasyModeButton");
    registry.Register<CMenu13_2ContentsSceneNomalMode>("CMenu13_2ContentsSceneNomalMode");
    registry.Register<CMenu13_2ContentsSceneNomalModeButton>("CMenu13_2ContentsSceneNomalModeButton");
    registry.Register<CMenu13_2ContentsSceneDifficultMode>("CMenu13_2ContentsSceneDifficultMode");
    registry.Register<CMenu13_2ContentsSceneDifficultModeButton>("CMenu13_2ContentsSceneDifficultModeButton");
    registry.Register<CMenu13_3ContentsSceneEasyMode>("CMenu13_3ContentsSceneEasyMode");
    registry.Register<CMenu13_3ContentsSceneEasyModeButton>("CMenu13_3ContentsSceneEasyModeButton");
    registry.Register<CMenu13_3ContentsSceneNomalMode>("CMenu13_3ContentsSceneNomalMode");
    registry.Register<CMenu13_3ContentsSceneNomalModeButton>("CMenu13_3ContentsSceneNomalModeButton");
    registry.Register<CMenu13_3ContentsSceneDifficultMode>("CMenu13_3ContentsSceneDifficultMode");
    registry.Register<CMenu13_3ContentsSceneDifficultModeButton>("CMenu13_3ContentsSceneDifficultModeButton");
}

} // namespace sansu
