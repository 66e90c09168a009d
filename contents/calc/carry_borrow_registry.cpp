/*
 * Enters the classes of six contents, two explanations and four exercises with levels, in a
 * component registry. Every mode is directly followed by its button class, and each is filed under
 * a string equal to its class name. Nothing is created here and no state is kept, so the function
 * only has to run before those names are needed.
 */
#include "contents/calc/carry_borrow_registry.h"

#include "contents/calc/explanation_11_1.h"
#include "contents/calc/explanation_12_1.h"
#include "contents/calc/menu11_2_modes.h"
#include "contents/calc/menu11_3_modes.h"
#include "contents/calc/menu12_2_modes.h"
#include "contents/calc/menu12_3_modes.h"
#include "engine/scene/component_registry.h"

namespace sansu {

// To add a level, include its header above and add two lines here, one for the mode and one for
// the button. Leaving out a line gives no compile error, as nothing here checks that the list is
// complete.
void RegisterCarryBorrowComponents(eng::ComponentRegistry& registry) {
    // An explanation has a single mode, so there is one pair where the exercises have three.
    registry.Register<CMenu11_1ContentsSceneEasyMode>("CMenu11_1ContentsSceneEasyMode");
    registry.Register<CMenu11_1ContentsSceneEasyModeButton>("CMenu11_1ContentsSceneEasyModeButton");
    // The three pairs match the level count in kCarryBorrowLevels, which the compiler does not
    // check against this list.
    registry.Register<CMenu11_2ContentsSceneEasyMode>("CMenu11_2ContentsSceneEasyMode");
    registry.Register<CMenu11_2ContentsSceneEasyModeButton>("CMenu11_2ContentsSceneEasyModeButton");
    registry.Register<CMenu11_2ContentsSceneNomalMode>("CMenu11_2ContentsSceneNomalMode");
    registry.Register<CMenu11_2ContentsSceneNomalModeButton>("CMenu11_2ContentsSceneNomalModeButton");
    registry.Register<CMenu11_2ContentsSceneDifficultMode>("CMenu11_2ContentsSceneDifficultMode");
    registry.Register<CMenu11_2ContentsSceneDifficultModeButton>("CMenu11_2ContentsSceneDifficultModeButton");
    registry.Register<CMenu11_3ContentsSceneEasyMode>("CMenu11_3ContentsSceneEasyMode");
    registry.Register<CMenu11_3ContentsSceneEasyModeButton>("CMenu11_3ContentsSceneEasyModeButton");
    registry.Register<CMenu11_3ContentsSceneNomalMode>("CMenu11_3ContentsSceneNomalMode");
    registry.Register<CMenu11_3ContentsSceneNomalModeButton>("CMenu11_3ContentsSceneNomalModeButton");
    registry.Register<CMenu11_3ContentsSceneDifficultMode>("CMenu11_3ContentsSceneDifficultMode");
    registry.Register<CMenu11_3ContentsSceneDifficultModeButton>("CMenu11_3ContentsSceneDifficultModeButton");
    // The borrowing half repeats the pattern of the carrying half: one explanation pair, then two
    // exercises with three pairs each.
    registry.Register<CMenu12_1ContentsSceneEasyMode>("CMenu12_1ContentsSceneEasyMode");
    registry.Register<CMenu12_1ContentsSceneEasyModeButton>("CMenu12_1ContentsSceneEasyModeButton");
    registry.Register<CMenu12_2ContentsSceneEasyMode>("CMenu12_2ContentsSceneEasyMode");
    registry.Register<CMenu12_2ContentsSceneEasyModeButton>("CMenu12_2ContentsSceneEasyModeButton");
    registry.Register<CMenu12_2ContentsSceneNomalMode>("CMenu12_2ContentsSceneNomalMode");
    registry.Register<CMenu12_2ContentsSceneNomalModeButton>("CMenu12_2ContentsSceneNomalModeButton");
    registry.Register<CMenu12_2ContentsSceneDifficultMode>("CMenu12_2ContentsSceneDifficultMode");
    registry.Register<CMenu12_2ContentsSceneDifficultModeButton>("CMenu12_2ContentsSceneDifficultModeButton");
    // The string is a separate literal and does not follow a rename of the class, so keep the two
    // in step.
    registry.Register<CMenu12_3ContentsSceneEasyMode>("CMenu12_3ContentsSceneEasyMode");
    registry.Register<CMenu12_3ContentsSceneEasyModeButton>("CMenu12_3ContentsSceneEasyModeButton");
    registry.Register<CMenu12_3ContentsSceneNomalMode>("CMenu12_3ContentsSceneNomalMode");
    registry.Register<CMenu12_3ContentsSceneNomalModeButton>("CMenu12_3ContentsSceneNomalModeButton");
    registry.Register<CMenu12_3ContentsSceneDifficultMode>("CMenu12_3ContentsSceneDifficultMode");
    registry.Register<CMenu12_3ContentsSceneDifficultModeButton>("CMenu12_3ContentsSceneDifficultModeButton");
}

} // namespace sansu
