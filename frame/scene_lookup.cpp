/*
 * Wraps the engine's lookups so that a miss leaves a log line and a null, which the caller must
 * test before use.
 */
#include "frame/scene_lookup.h"

#include <string>

#include "engine/core/log.h"

namespace sansu {

eng::GameObject* FindSceneObject(std::string_view objectName, std::string_view who) {
    eng::GameObject* object = eng::Find(objectName);
    if (!object)
        eng::LogError(std::string(who) + ": the scene has no object named \"" + std::string(objectName) + "\"");
    return object;
}

// A plain function, so the template in the header can report a miss without the header including
// the log.
void LogMissingComponent(std::string_view objectName, std::string_view who, std::string_view componentLabel) {
    eng::LogError(std::string(who) + ": the object \"" + std::string(objectName) + "\" has no " +
                  std::string(componentLabel));
}

eng::GameObject* ChildOf(eng::GameObject* object, int index, std::string_view who) {
    // Allows nested calls: after a first miss the outer call returns null without a second line.
    if (!object) return nullptr;
    eng::GameObject* child = object->ChildOrNull(index);
    if (!child)
        eng::LogError(std::string(who) + ": \"" + object->name() + "\" has no child " + std::to_string(index));
    return child;
}

} // namespace sansu
