/*
 * Ties 24 component classes, a mode and a button for four levels in each of three menus, to the
 * names the component registry knows them by. It creates no component and keeps no state of its
 * own; all it needs is a registry that exists for the length of the call.
 */
#include "contents/calc/three_numbers_registry.h"

#include "contents/calc/menu10_1_modes.h"
#include "contents/calc/menu10_2_modes.h"
#include "contents/calc/menu10_3_modes.h"
#include "engine/scene/component_registry.h"

namespace sansu {

// Each string repeats the class name letter for letter, including the spelling "Nomal". The
// strings are plain literals, so renaming a class does not change its registered name, and a
// mistyped one would still compile. A new class needs its own line here.
void RegisterThreeNumbersComponents(eng::ComponentRegistry& registry) {
    registry.Register<CMenu10_1ContentsSceneEasyMode>("CMenu10_1ContentsSceneEasyMode");
    registry.Register<CMenu10_1ContentsSceneEasyModeButton>("CMenu10_1ContentsSceneEasyModeButton");
    registry.Register<CMenu10_1ContentsSceneNomalMode>("CMenu10_1ContentsSceneNomalMode");
    registry.Register<CMenu10_1ContentsSceneNomalModeButton>("CMenu10_1ContentsSceneNomalModeButton");
    registry.Register<CMenu10_1ContentsSceneDifficultMode>("CMenu10_1ContentsSceneDifficultMode");
    registry.Register<CMenu10_1ContentsSceneDifficultModeButton>("CMenu10_1ContentsSceneDifficultModeButton");
    // Difficult1 is level 4, the word problems: CThreeNumberStoryMode hands ModeLevel::Difficult1
    // to its base class.
    registry.Register<CMenu10_1ContentsSceneDifficult1Mode>("CMenu10_1ContentsSceneDifficult1Mode");
    registry.Register<CMenu10_1ContentsSceneDifficult1ModeButton>("CMenu10_1ContentsSceneDifficult1ModeButton");
    registry.Register<CMenu10_2ContentsSceneEasyMode>("CMenu10_2ContentsSceneEasyMode");
    registry.Register<CMenu10_2ContentsSceneEasyModeButton>("CMenu10_2ContentsSceneEasyModeButton");
    registry.Register<CMenu10_2ContentsSceneNomalMode>("CMenu10_2ContentsSceneNomalMode");
    registry.Register<CMenu10_2ContentsSceneNomalModeButton>("CMenu10_2ContentsSceneNomalModeButton");
    registry.Register<CMenu10_2ContentsSceneDifficultMode>("CMenu10_2ContentsSceneDifficultMode");
    registry.Register<CMenu10_2ContentsSceneDifficultModeButton>("CMenu10_2ContentsSceneDifficultModeButton");
    registry.Register<CMenu10_2ContentsSceneDifficult1Mode>("CMenu10_2ContentsSceneDifficult1Mode");
    registry.Register<CMenu10_2ContentsSceneDifficult1ModeButton>("CMenu10_2ContentsSceneDifficult1ModeButton");
    // The mixed kind, 10_3, follows the same order as the other two menus, a mode and then its
    // button per level.
    registry.Register<CMenu10_3ContentsSceneEasyMode>("CMenu10_3ContentsSceneEasyMode");
    registry.Register<CMenu10_3ContentsSceneEasyModeButton>("CMenu10_3ContentsSceneEasyModeButton");
    registry.Register<CMenu10_3ContentsSceneNomalMode>("CMenu10_3ContentsSceneNomalMode");
    registry.Register<CMenu10_3ContentsSceneNomalModeButton>("CMenu10_3ContentsSceneNomalModeButton");
    registry.Register<CMenu10_3ContentsSceneDifficultMode>("CMenu10_3ContentsSceneDifficultMode");
    registry.Register<CMenu10_3ContentsSceneDifficultModeButton>("CMenu10_3ContentsSceneDifficultModeButton");
    registry.Register<CMenu10_3ContentsSceneDifficult1Mode>("CMenu10_3ContentsSceneDifficult1Mode");
    registry.Register<CMenu10_3ContentsSceneDifficult1ModeButton>("CMenu10_3ContentsSceneDifficult1ModeButton");
}

} // namespace sansu
