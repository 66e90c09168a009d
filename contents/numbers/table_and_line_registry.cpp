/*
 * Enters the components of 15_2 and 15_3 into the component registry under their class names. It
 * keeps no state of its own and works entirely on the registry passed in.
 */
#include "contents/numbers/table_and_line_registry.h"

#include "contents/numbers/menu15_2_modes.h"
#include "contents/numbers/menu15_3_modes.h"
#include "engine/scene/component_registry.h"

namespace sansu {

void RegisterTableAndLineComponents(eng::ComponentRegistry& registry) {
    // Each line pairs a type with a separately written string, so after copying a line both must
    // be edited; a mismatch still compiles and ties the name to the wrong class.
    registry.Register<CMenu15_2ContentsSceneEasyMode>("CMenu15_2ContentsSceneEasyMode");
    registry.Register<CMenu15_2ContentsSceneEasyModeButton>("CMenu15_2ContentsSceneEasyModeButton");
    registry.Register<CMenu15_2ContentsSceneNomalMode>("CMenu15_2ContentsSceneNomalMode");
    registry.Register<CMenu15_2ContentsSceneNomalModeButton>("CMenu15_2ContentsSceneNomalModeButton");
    registry.Register<CMenu15_2ContentsSceneDifficultMode>("CMenu15_2ContentsSceneDifficultMode");
    registry.Register<CMenu15_2ContentsSceneDifficultModeButton>("CMenu15_2ContentsSceneDifficultModeButton");
    registry.Register<CMenu15_2ContentsSceneDifficult1Mode>("CMenu15_2ContentsSceneDifficult1Mode");
    registry.Register<CMenu15_2ContentsSceneDifficult1ModeButton>("CMenu15_2ContentsSceneDifficult1ModeButton");
    // Four levels, Easy to Difficult1, in step with kNumberLineLevels = 4. Adding a level means
    // changing that count as well as adding a mode and a button here.
    registry.Register<CMenu15_3ContentsSceneEasyMode>("CMenu15_3ContentsSceneEasyMode");
    registry.Register<CMenu15_3ContentsSceneEasyModeButton>("CMenu15_3ContentsSceneEasyModeButton");
    registry.Register<CMenu15_3ContentsSceneNomalMode>("CMenu15_3ContentsSceneNomalMode");
    registry.Register<CMenu15_3ContentsSceneNomalModeButton>("CMenu15_3ContentsSceneNomalModeButton");
    registry.Register<CMenu15_3ContentsSceneDifficultMode>("CMenu15_3ContentsSceneDifficultMode");
    registry.Register<CMenu15_3ContentsSceneDifficultModeButton>("CMenu15_3ContentsSceneDifficultModeButton");
    registry.Register<CMenu15_3ContentsSceneDifficult1Mode>("CMenu15_3ContentsSceneDifficult1Mode");
    registry.Register<CMenu15_3ContentsSceneDifficult1ModeButton>("CMenu15_3ContentsSceneDifficult1ModeButton");
}

} // namespace sansu
