/*
 * Enters the level classes of 8_2, 8_3 and 15_1, with their buttons, into the component registry
 * under their class names. The levels of one menu share a base class and differ in the rule they
 * hand to it, so the list names the concrete classes and not the bases.
 */
#include "contents/numbers/teens_registry.h"

#include "contents/numbers/menu15_1_modes.h"
#include "contents/numbers/menu8_2_modes.h"
#include "contents/numbers/menu8_3_modes.h"
#include "engine/scene/component_registry.h"

namespace sansu {

void RegisterTeensComponents(eng::ComponentRegistry& registry) {
    // These three modes differ only in constructor values, for example sums 11 to 15 against 15 to
    // 19. Swapping two of them here would compile and simply pose the other level's questions.
    registry.Register<CMenu8_2ContentsSceneEasyMode>("CMenu8_2ContentsSceneEasyMode");
    registry.Register<CMenu8_2ContentsSceneEasyModeButton>("CMenu8_2ContentsSceneEasyModeButton");
    registry.Register<CMenu8_2ContentsSceneNomalMode>("CMenu8_2ContentsSceneNomalMode");
    registry.Register<CMenu8_2ContentsSceneNomalModeButton>("CMenu8_2ContentsSceneNomalModeButton");
    registry.Register<CMenu8_2ContentsSceneDifficultMode>("CMenu8_2ContentsSceneDifficultMode");
    registry.Register<CMenu8_2ContentsSceneDifficultModeButton>("CMenu8_2ContentsSceneDifficultModeButton");
    // Same base class as 8_2, but with TeenOperation::Subtraction in the rule.
    registry.Register<CMenu8_3ContentsSceneEasyMode>("CMenu8_3ContentsSceneEasyMode");
    registry.Register<CMenu8_3ContentsSceneEasyModeButton>("CMenu8_3ContentsSceneEasyModeButton");
    registry.Register<CMenu8_3ContentsSceneNomalMode>("CMenu8_3ContentsSceneNomalMode");
    registry.Register<CMenu8_3ContentsSceneNomalModeButton>("CMenu8_3ContentsSceneNomalModeButton");
    registry.Register<CMenu8_3ContentsSceneDifficultMode>("CMenu8_3ContentsSceneDifficultMode");
    registry.Register<CMenu8_3ContentsSceneDifficultModeButton>("CMenu8_3ContentsSceneDifficultModeButton");
    // 15_1 has a fourth level, Difficult1, in step with kTensAndOnesLevels = 4, where the two
    // menus above have three.
    registry.Register<CMenu15_1ContentsSceneEasyMode>("CMenu15_1ContentsSceneEasyMode");
    registry.Register<CMenu15_1ContentsSceneEasyModeButton>("CMenu15_1ContentsSceneEasyModeButton");
    registry.Register<CMenu15_1ContentsSceneNomalMode>("CMenu15_1ContentsSceneNomalMode");
    registry.Register<CMenu15_1ContentsSceneNomalModeButton>("CMenu15_1ContentsSceneNomalModeButton");
    registry.Register<CMenu15_1ContentsSceneDifficultMode>("CMenu15_1ContentsSceneDifficultMode");
    registry.Register<CMenu15_1ContentsSceneDifficultModeButton>("CMenu15_1ContentsSceneDifficultModeButton");
    registry.Register<CMenu15_1ContentsSceneDifficult1Mode>("CMenu15_1ContentsSceneDifficult1Mode");
    registry.Register<CMenu15_1ContentsSceneDifficult1ModeButton>("CMenu15_1ContentsSceneDifficult1ModeButton");
}

} // namespace sansu
