#include "frame/frame_registry.h"

#include <string>

#include "engine/scene/component_registry.h"
#include "frame/exercise_event_script.h"
#include "frame/exercise_scene_catalogue.h"
#include "frame/key_manager.h"
#include "frame/level_select_buttons.h"
#include "frame/level_select_menu.h"

namespace sansu {

void RegisterFrameComponents(eng::ComponentRegistry& registry) {
    // One class per role serves every scene; the name a component was made under tells it
    // which scene's catalogue row to follow.
    for (const ExerciseSceneRow& row : ExerciseSceneCatalogue()) {
        const std::string prefix = row.ClassPrefix();
        registry.Register<CExerciseEventScript>(prefix + std::string(kEventScriptRole));
        registry.Register<CExerciseKeyManeger>(prefix + std::string(kKeyManagerRole));
        registry.Register<CExerciseLevelSelectMenu>(prefix + std::string(kLevelSelectMenuRole));
        registry.Register<CExerciseLevelSelectMenuButtons>(prefix + std::string(kLevelSelectMenuButtonsRole));
    }
}

} // namespace sansu
