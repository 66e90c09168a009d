/*
 * Wraps the engine's lookups so that a miss is logged once, at the step where it happens. The
 * functions can be chained: a null from one passes quietly through the next, and the caller needs
 * to test only the final result.
 */
#include "shell/menu_lookup.h"

#include <string>

#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace sansu {

eng::GameObject* FindMenuObject(std::string_view objectName, std::string_view who) {
    eng::GameObject* object = eng::Find(objectName);
    if (!object)
        eng::LogError(std::string(who) + ": the scene has no object named \"" + std::string(objectName) + "\"");
    return object;
}

eng::GameObject* MenuChild(eng::GameObject* object, int index, std::string_view who) {
    if (!object) return nullptr;
    eng::GameObject* child = object->ChildOrNull(index);
    if (!child)
        eng::LogError(std::string(who) + ": \"" + object->name() + "\" has no child " + std::to_string(index));
    return child;
}

// Null in gives null out without a second log line, so the result of MenuChild can be passed in
// directly.
eng::Text* MenuTextOf(eng::GameObject* object, std::string_view who) {
    if (!object) return nullptr;
    eng::Text* text = object->GetComponentInChildren<eng::Text>();
    if (!text) LogMissingMenuComponent(*object, who, "text field");
    return text;
}

void LogMissingMenuComponent(const eng::GameObject& object, std::string_view who, std::string_view what) {
    eng::LogError(std::string(who) + ": the object \"" + object.name() + "\" has no " + std::string(what));
}

} // namespace sansu
