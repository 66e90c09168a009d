#pragma once
// Builds objects from scene and template files (JSON). See docs/scene-format.md.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace eng {

class Runtime;
class GameObject;

struct LoadResult {
    bool ok = false;
    std::vector<std::string> errors; // "file: object/path: message"
};

class SceneLoader {
public:
    explicit SceneLoader(Runtime& runtime);
    ~SceneLoader();

    // Builds every root object of the scene file as scene roots (not yet awake: the
    // runtime wakes them when the whole scene exists). On any error nothing is kept and
    // the errors name the file and the object path. Child paths that components declare and
    // the built scene lacks are logged (file, object, templates), and the scene is kept.
    LoadResult BuildScene(const std::string& sceneName, std::vector<std::shared_ptr<GameObject>>& roots);

    // Instantiates a template ("Prefabs/NAME") as a new root object, awake. Null (and one
    // log line per error) when the template is missing or broken.
    GameObject* Instantiate(const std::string& templatePath);
    // Instantiates under a parent: keeping the template's world placement, or taking the
    // template's values in the parent's frame (worldPositionStays false).
    GameObject* Instantiate(const std::string& templatePath, GameObject& parent, bool worldPositionStays);

    // Checks a scene or template file without keeping anything (validation tests): load
    // errors, then each component's declared contract. A template alone has no scene, so
    // its components with "{scene}" types and the object names its components look up
    // are checked with the scenes that instance it; CheckTemplate checks the rest.
    LoadResult CheckScene(const std::string& sceneName);
    LoadResult CheckTemplate(const std::string& templatePath);

private:
    struct Impl;
    class ObjectBuilder; // JSON to objects (engine/scene/object_builder.h)
    std::unique_ptr<Impl> m_impl;
};

// Short forms for component code.
GameObject* Instantiate(const std::string& templatePath);
GameObject* Instantiate(const std::string& templatePath, GameObject& parent, bool worldPositionStays);

} // namespace eng
