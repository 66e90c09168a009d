/*
 * Hands the registry two pairs of classes, the mode and the button of scenes 4_1 and 6_1, each
 * under a string spelled like its class, so a renamed class leaves its string behind.
 */
#include "contents/addsub10/explanations_registry.h"

#include "contents/addsub10/explanation_4_1.h"
#include "contents/addsub10/explanation_6_1.h"
#include "engine/scene/component_registry.h"

namespace sansu {

void RegisterAddSubExplanationComponents(eng::ComponentRegistry& registry) {
    registry.Register<CMenu4_1ContentsSceneEasyMode>("CMenu4_1ContentsSceneEasyMode");
    registry.Register<CMenu4_1ContentsSceneEasyModeButton>("CMenu4_1ContentsSceneEasyModeButton");
    registry.Register<CMenu6_1ContentsSceneEasyMode>("CMenu6_1ContentsSceneEasyMode");
    registry.Register<CMenu6_1ContentsSceneEasyModeButton>("CMenu6_1ContentsSceneEasyModeButton");
}

} // namespace sansu
