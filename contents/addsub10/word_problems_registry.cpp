/*
 * Enters the mode classes of four problem contents and their buttons in a component registry. Each
 * call pairs a class, given as template argument, with a string spelled like it. The entries do
 * not depend on each other, so their order follows the contents only for easy reading.
 */
#include "contents/addsub10/word_problems_registry.h"

#include "contents/addsub10/menu4_2_modes.h"
#include "contents/addsub10/menu4_3_modes.h"
#include "contents/addsub10/menu6_2_modes.h"
#include "contents/addsub10/menu6_3_difficult_mode.h"
#include "contents/addsub10/menu6_3_modes.h"
#include "engine/scene/component_registry.h"

namespace sansu {

// The registry belongs to the caller and is only filled here. Its class is just declared in the
// header, so the full definition has to be included above before the Register template can be
// called on it.
void RegisterWordProblemComponents(eng::ComponentRegistry& registry) {
    // The compiler does not compare the string with the type. Renaming a class leaves its string
    // as it was, and a slip in the text still builds, so change both together, down to the
    // spelling "Nomal".
    registry.Register<CMenu4_2ContentsSceneEasyMode>("CMenu4_2ContentsSceneEasyMode");
    registry.Register<CMenu4_2ContentsSceneEasyModeButton>("CMenu4_2ContentsSceneEasyModeButton");
    registry.Register<CMenu4_2ContentsSceneNomalMode>("CMenu4_2ContentsSceneNomalMode");
    registry.Register<CMenu4_2ContentsSceneNomalModeButton>("CMenu4_2ContentsSceneNomalModeButton");
    registry.Register<CMenu4_2ContentsSceneDifficultMode>("CMenu4_2ContentsSceneDifficultMode");
    registry.Register<CMenu4_2ContentsSceneDifficultModeButton>("CMenu4_2ContentsSceneDifficultModeButton");

    // Two levels only: this content has no difficult pair, unlike the other three.
    registry.Register<CMenu4_3ContentsSceneEasyMode>("CMenu4_3ContentsSceneEasyMode");
    registry.Register<CMenu4_3ContentsSceneEasyModeButton>("CMenu4_3ContentsSceneEasyModeButton");
    registry.Register<CMenu4_3ContentsSceneNomalMode>("CMenu4_3ContentsSceneNomalMode");
    registry.Register<CMenu4_3ContentsSceneNomalModeButton>("CMenu4_3ContentsSceneNomalModeButton");

    registry.Register<CMenu6_2ContentsSceneEasyMode>("CMenu6_2ContentsSceneEasyMode");
    registry.Register<CMenu6_2ContentsSceneEasyModeButton>("CMenu6_2ContentsSceneEasyModeButton");
    registry.Register<CMenu6_2ContentsSceneNomalMode>("CMenu6_2ContentsSceneNomalMode");
    registry.Register<CMenu6_2ContentsSceneNomalModeButton>("CMenu6_2ContentsSceneNomalModeButton");
    registry.Register<CMenu6_2ContentsSceneDifficultMode>("CMenu6_2ContentsSceneDifficultMode");
    registry.Register<CMenu6_2ContentsSceneDifficultModeButton>("CMenu6_2ContentsSceneDifficultModeButton");

    // The classes for these three levels come with two headers, one of them for the difficult mode
    // alone.
    registry.Register<CMenu6_3ContentsSceneEasyMode>("CMenu6_3ContentsSceneEasyMode");
    registry.Register<CMenu6_3ContentsSceneEasyModeButton>("CMenu6_3ContentsSceneEasyModeButton");
    registry.Register<CMenu6_3ContentsSceneNomalMode>("CMenu6_3ContentsSceneNomalMode");
    registry.Register<CMenu6_3ContentsSceneNomalModeButton>("CMenu6_3ContentsSceneNomalModeButton");
    registry.Register<CMenu6_3ContentsSceneDifficultMode>("CMenu6_3ContentsSceneDifficultMode");
    registry.Register<CMenu6_3ContentsSceneDifficultModeButton>("CMenu6_3ContentsSceneDifficultModeButton");
}

} // namespace sansu
