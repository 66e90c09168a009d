/*
 * Enters the mode and button classes of four menus in the component registry, each under a string
 * spelled exactly like its class. The registry comes from the caller, and this code keeps no state
 * of its own.
 */
#include "contents/numbers/tracing_and_explanations_registry.h"

#include "contents/numbers/menu1_1_explanation.h"
#include "contents/numbers/menu1_2_touch_star.h"
#include "contents/numbers/menu1_2_tracing_mode.h"
#include "contents/numbers/menu2_1_explanation.h"
#include "contents/numbers/menu8_1_explanation.h"
#include "engine/scene/component_registry.h"

namespace sansu {

void RegisterTracingAndExplanationComponents(eng::ComponentRegistry& registry) {
    // The compiler checks the template argument but not the string, so renaming a class leaves its
    // registered name unchanged until the string is edited too.
    registry.Register<CMenu1_1ContentsSceneEasyMode>("CMenu1_1ContentsSceneEasyMode");
    registry.Register<CMenu1_1ContentsSceneEasyModeButton>("CMenu1_1ContentsSceneEasyModeButton");
    registry.Register<CMenu1_2ContentsSceneEasyMode>("CMenu1_2ContentsSceneEasyMode");
    registry.Register<CMenu1_2ContentsSceneEasyModeButton>("CMenu1_2ContentsSceneEasyModeButton");
    registry.Register<CMenu2_1ContentsSceneEasyMode>("CMenu2_1ContentsSceneEasyMode");
    registry.Register<CMenu2_1ContentsSceneEasyModeButton>("CMenu2_1ContentsSceneEasyModeButton");
    registry.Register<CMenu8_1ContentsSceneEasyMode>("CMenu8_1ContentsSceneEasyMode");
    registry.Register<CMenu8_1ContentsSceneEasyModeButton>("CMenu8_1ContentsSceneEasyModeButton");
}

} // namespace sansu
