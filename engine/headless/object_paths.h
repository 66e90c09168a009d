#pragma once
// How scripted runs name objects. A name ("KakuninnButton") means every object of that
// name. A path ("NomalMode/#2/5") is segments separated by '/': the first is a name as
// above; each later one is a child of what the segments before it mean, either by name
// (every child of that name) or "#N", the child at index N among all children, counted
// from 0 in hierarchy order (hidden children count too).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;
class Runtime;

// Every object the name or path means, in the runtime's search order (the loaded scene
// first, then persistent objects, depth first); empty when there is none.
std::vector<GameObject*> FindObjectsByPath(const Runtime& runtime, std::string_view nameOrPath);

// Why a name or path cannot mean any object (an empty segment), or nothing when it is
// well formed.
std::optional<std::string> ObjectPathProblem(std::string_view nameOrPath);

// The names from the root down to the object ("Canvas/NomalMode/Keypad/5"), for messages.
std::string HierarchyPath(const GameObject& object);

} // namespace eng
