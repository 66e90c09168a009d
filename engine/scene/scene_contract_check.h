#pragma once
// Checks what each component of a built tree declares it needs (SceneContract): objects
// it finds by name in the scene and child paths below its own object.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class GameObject;

// Which template each instance root of a built tree came from ("Prefabs/NAME"); for a
// root that several templates share (a template whose root is an instance), the outermost.
using InstanceTemplates = std::unordered_map<const GameObject*, std::string>;

// Objects that code creates at run time and keeps across scenes: a contract may name
// them but no scene file has to provide them.
bool IsRunTimePersistentObject(const std::string& name);

// One error per unmet need, "FILE: object/path: message". Object names are looked up
// over `roots` the way Runtime::Find searches a scene; with `checkObjectNames` false only
// child paths are checked (a template alone cannot know the scene it will be used in).
// A missing child path says where it stops and, from `templates`, which templates it went
// through.
std::vector<std::string> CheckContracts(const std::vector<std::shared_ptr<GameObject>>& roots,
                                        const std::string& file, bool checkObjectNames,
                                        const InstanceTemplates& templates = {});

} // namespace eng
