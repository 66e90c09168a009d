#pragma once
// Null-safe lookups for the menu scenes: a lookup that finds nothing logs one line naming
// who looked and what was missing, and returns null; every caller checks.
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace eng { class Text; }

namespace sansu {

// The scene object of that name; null and one log line when there is none.
eng::GameObject* FindMenuObject(std::string_view objectName, std::string_view who);

// Child `index` of `object`; null and one log line when it has no such child (null in,
// null out without a line: the missing parent was logged already).
eng::GameObject* MenuChild(eng::GameObject* object, int index, std::string_view who);

// The text field of an object (its own, else the first one below it); null and one log
// line when there is none.
eng::Text* MenuTextOf(eng::GameObject* object, std::string_view who);

void LogMissingMenuComponent(const eng::GameObject& object, std::string_view who, std::string_view what);

// The component T on the scene object of that name; null and one log line when the object
// or the component is missing.
template <class T>
T* FindMenuComponent(std::string_view objectName, std::string_view who, std::string_view what) {
    eng::GameObject* object = FindMenuObject(objectName, who);
    if (!object) return nullptr;
    T* component = object->GetComponent<T>();
    if (!component) LogMissingMenuComponent(*object, who, what);
    return component;
}

} // namespace sansu
