/*
 * Finds a scene's mode component by object name and the star rule's text by class name, logging a
 * line and returning a fallback when a lookup fails.
 */
#include "frame/exercise_mode.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "frame/exercise_scene_catalogue.h"
#include "frame/scene_lookup.h"

namespace sansu {

IExerciseMode* FindExerciseMode(std::string_view modeObjectName) {
    eng::GameObject* object = FindSceneObject(modeObjectName, "exercise frame");
    if (!object) return nullptr;
    for (const auto& component : object->Components()) {
        // A destroyed component can still be in the list and must not be handed out as the mode.
        if (component->IsDestroyed()) continue;
        if (auto* mode = dynamic_cast<IExerciseMode*>(component.get())) return mode;
    }
    LogMissingComponent(modeObjectName, "exercise frame", "mode component");
    return nullptr;
}

std::string_view StarRuleTextOfMode(std::string_view modeClassName, std::string_view modeObject, int level) {
    // The mode object's name serves as the role, so "CMenu4_2ContentsSceneNomalMode" matches only
    // together with "NomalMode".
    if (const ExerciseSceneRow* row = FindExerciseSceneByClassName(modeClassName, modeObject))
        return row->StarRuleText(level);
    eng::LogError("star rule text: the mode '" + std::string(modeClassName) + "' on \"" + std::string(modeObject) +
                  "\" names no exercise scene; the next-practice text is used");
    return kNextPracticeText;
}

} // namespace sansu
