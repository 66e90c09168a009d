/*
 * Finds a mode by the name of its scene object, taking the first live component that implements
 * the interface.
 */
#include "frame/exercise_mode.h"

#include "engine/core/game_object.h"
#include "frame/scene_lookup.h"

namespace sansu {

IExerciseMode* FindExerciseMode(std::string_view modeObjectName) {
    eng::GameObject* object = FindSceneObject(modeObjectName, "exercise frame");
    if (!object) return nullptr;
    for (const auto& component : object->Components()) {
        if (component->IsDestroyed()) continue;
        // A cross-cast: the interface is no base of Component, so only a dynamic_cast gets there.
        if (auto* mode = dynamic_cast<IExerciseMode*>(component.get())) return mode;
    }
    LogMissingComponent(modeObjectName, "exercise frame", "mode component");
    return nullptr;
}

} // namespace sansu
