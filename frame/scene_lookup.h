#pragma once
// Null-safe lookups of scene objects for the frame: a lookup that finds nothing logs one
// line naming who looked and what was missing, and returns null.
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace sansu {

// The scene object of that name; null and one log line when there is none.
eng::GameObject* FindSceneObject(std::string_view objectName, std::string_view who);

// The component T on the scene object of that name; null and one log line when the object
// or the component is missing.
template <class T>
T* FindSceneComponent(std::string_view objectName, std::string_view who, std::string_view componentLabel);

// Child `index` of `object`; null and one log line when it has no such child.
eng::GameObject* ChildOf(eng::GameObject* object, int index, std::string_view who);

void LogMissingComponent(std::string_view objectName, std::string_view who, std::string_view componentLabel);

template <class T>
T* FindSceneComponent(std::string_view objectName, std::string_view who, std::string_view componentLabel) {
    eng::GameObject* object = FindSceneObject(objectName, who);
    if (!object) return nullptr;
    T* component = object->GetComponent<T>();
    if (!component) LogMissingComponent(objectName, who, componentLabel);
    return component;
}

} // namespace sansu
