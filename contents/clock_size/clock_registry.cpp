/*
 * Ties the concrete mode and button classes of three clock contents to text keys in the component
 * registry. One call makes all the registrations, a mode followed by its button, level by level,
 * and keeps no state of its own. Content 9_1 has a single level here, while 9_2 and 9_3 have three
 * each.
 */
#include "contents/clock_size/clock_registry.h"

#include "contents/clock_size/menu9_1_modes.h"
#include "contents/clock_size/menu9_2_modes.h"
#include "contents/clock_size/menu9_3_modes.h"
#include "engine/scene/component_registry.h"

namespace sansu {

void RegisterClockComponents(eng::ComponentRegistry& registry) {
    registry.Register<CMenu9_1ContentsSceneEasyMode>("CMenu9_1ContentsSceneEasyMode");
    registry.Register<CMenu9_1ContentsSceneEasyModeButton>("CMenu9_1ContentsSceneEasyModeButton");
    registry.Register<CMenu9_2ContentsSceneEasyMode>("CMenu9_2ContentsSceneEasyMode");
    registry.Register<CMenu9_2ContentsSceneEasyModeButton>("CMenu9_2ContentsSceneEasyModeButton");
    // The key is plain text that the compiler does not compare with the template argument, so
    // renaming a class leaves its key unchanged. The spelling "Nomal" is part of both.
    registry.Register<CMenu9_2ContentsSceneNomalMode>("CMenu9_2ContentsSceneNomalMode");
    registry.Register<CMenu9_2ContentsSceneNomalModeButton>("CMenu9_2ContentsSceneNomalModeButton");
    registry.Register<CMenu9_2ContentsSceneDifficultMode>("CMenu9_2ContentsSceneDifficultMode");
    registry.Register<CMenu9_2ContentsSceneDifficultModeButton>("CMenu9_2ContentsSceneDifficultModeButton");
    registry.Register<CMenu9_3ContentsSceneEasyMode>("CMenu9_3ContentsSceneEasyMode");
    registry.Register<CMenu9_3ContentsSceneEasyModeButton>("CMenu9_3ContentsSceneEasyModeButton");
    registry.Register<CMenu9_3ContentsSceneNomalMode>("CMenu9_3ContentsSceneNomalMode");
    registry.Register<CMenu9_3ContentsSceneNomalModeButton>("CMenu9_3ContentsSceneNomalModeButton");
    registry.Register<CMenu9_3ContentsSceneDifficultMode>("CMenu9_3ContentsSceneDifficultMode");
    registry.Register<CMenu9_3ContentsSceneDifficultModeButton>("CMenu9_3ContentsSceneDifficultModeButton");
}

} // namespace sansu
