#pragma once
// Turns scene and template data into objects that are not yet awake, collecting every
// error with its file and object path. Internal to the scene loader.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_contract_check.h"
#include "engine/scene/scene_loader.h"

namespace eng {

class Component;
class ComponentRegistry;
class Resources;

class SceneLoader::ObjectBuilder {
public:
    // `sceneName` replaces "{scene}" in component type names. A template checked on its
    // own has no scene: `skipSceneTypes` then leaves out the components whose type uses
    // "{scene}" (each scene that instances the template checks them).
    ObjectBuilder(Runtime& runtime, std::string sceneName, bool skipSceneTypes = false);

    // Where data comes from, for messages: the file ("scenes/Menu.json") and, inside a
    // template, which instance brought it in.
    struct Source {
        std::string file;
        std::string instancedAt; // " (in Prefabs/X instanced at scenes/S.json: Canvas/X)" or ""
    };

    // Every root object of a parsed scene file.
    std::vector<std::shared_ptr<GameObject>> BuildSceneRoots(const nlohmann::json& scene, const Source& source);
    // The root object of a template ("Prefabs/NAME"); null on errors.
    std::shared_ptr<GameObject> BuildTemplate(const std::string& templatePath);

    bool HasErrors() const { return !m_errors.empty(); }
    // The template of every instance root built so far (for the contract check's messages).
    const InstanceTemplates& Instances() const { return m_instances; }
    // The collected errors, long lists shortened.
    std::vector<std::string> TakeErrors();
    void AddError(const Source& source, std::string_view objectPath, const std::string& message);

    // Life-cycle hooks of built objects (the builder's friends' access).
    // Flags the objects as gone and drops the runtime's references to their components.
    static void Discard(Runtime& runtime, std::vector<std::shared_ptr<GameObject>>& roots);
    static void AddRoot(Runtime& runtime, std::shared_ptr<GameObject> root);
    static void Wake(GameObject& root);

    // "templates/NAME.json" for "Prefabs/NAME": how files are named in messages.
    static std::string TemplateDisplayName(const std::string& templatePath);

private:
    std::shared_ptr<GameObject> BuildNode(const nlohmann::json& node, const Source& source,
                                          const std::string& parentPath, size_t index, int depth);
    std::shared_ptr<GameObject> BuildObject(const nlohmann::json& node, const Source& source,
                                            const std::string& path, int depth);
    std::shared_ptr<GameObject> BuildInstance(const nlohmann::json& node, const Source& source,
                                              const std::string& parentPath, size_t index, int depth);
    std::shared_ptr<GameObject> BuildTemplateRoot(const std::string& templatePath, const Source& templateSource,
                                                  const Source& usedFrom, const std::string& usedAtPath, int depth);

    // Keys shared by objects, instance roots and "set" entries.
    void ApplyPlacement(GameObject& object, const nlohmann::json& node, const Source& source, const std::string& path);
    void AddComponents(GameObject& object, const nlohmann::json& list, const Source& source, const std::string& path);
    void AddChildren(GameObject& object, const nlohmann::json& list, const Source& source, const std::string& path,
                     int depth);
    void MergeComponents(GameObject& object, const nlohmann::json& byType, const Source& source,
                         const std::string& path);
    void ApplySet(GameObject& target, const nlohmann::json& setEntry, const Source& source, const std::string& path,
                  int depth);
    // Runs the component's ReadFields and reports wrong and unknown fields.
    void ReadFields(Component& component, const nlohmann::json& fields, bool hasTypeKey, const Source& source,
                    const std::string& path);
    // Reports keys of `node` that are not in `allowed`.
    void CheckKeys(const nlohmann::json& node, std::initializer_list<std::string_view> allowed, const char* what,
                   const Source& source, const std::string& path);
    std::string ResolveTypeName(const std::string& typeName) const;
    bool Skipped(const std::string& typeName) const;

    static std::shared_ptr<GameObject> NewObject(Runtime& runtime, std::string name);
    static void AppendChild(GameObject& parent, std::shared_ptr<GameObject> child);

    Runtime& m_runtime;
    Resources& m_resources;
    ComponentRegistry& m_registry;
    std::string m_sceneName;
    bool m_skipSceneTypes;
    std::vector<std::string> m_templateStack; // templates being built, for cycle detection
    std::vector<std::string> m_errors;
    size_t m_droppedErrors = 0;
    InstanceTemplates m_instances;
};

} // namespace eng
