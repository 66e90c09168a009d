/*
 * Loads scenes and copies of templates through ObjectBuilder, and checks both without keeping the
 * result. A build yields objects that are not yet awake: BuildScene hands them to its caller that
 * way, while Instantiate adds the copy to the runtime, parents it and wakes it. CheckScene and
 * CheckTemplate run the contract check on a build and then discard it. Failures come back as error
 * lists or, from Instantiate, as logged messages and null.
 */
#include "engine/scene/scene_loader.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/resources/json_file.h"
#include "engine/resources/resources.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/scene_contract_check.h"

namespace eng {
namespace {

// Scene names come from code and are file names inside assets/scenes.
bool IsSceneName(const std::string& name) {
    // A separator, "." or ".." would let the name point at something other than a file directly in
    // the scene folder, and an embedded null character would cut the path short in C-string file
    // calls.
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != ".." &&
           name.find('\0') == std::string::npos;
}

std::string SceneDisplayName(const std::string& sceneName) { return "scenes/" + sceneName + ".json"; }

} // namespace

struct SceneLoader::Impl {
    Runtime& runtime;

    // Builds the scene file's roots, not awake; on errors nothing is kept. `templates` gets
    // the template of every instance root.
    LoadResult BuildSceneFile(const std::string& sceneName, std::vector<std::shared_ptr<GameObject>>& built,
                              InstanceTemplates& templates) {
        const std::string display = SceneDisplayName(sceneName);
        if (!IsSceneName(sceneName)) return {false, {"'" + sceneName + "' is not a scene name"}};
        const std::filesystem::path file = runtime.resources().SceneFile(sceneName);
        nlohmann::json data;
        std::string why;
        if (!ReadJsonFile(file, data, why)) return {false, {display + ": " + why + " (" + file.string() + ")"}};

        ObjectBuilder builder(runtime, sceneName);
        built = builder.BuildSceneRoots(data, {display, ""});
        if (builder.HasErrors()) {
            // Some roots may have been built even though errors were reported, so they are
            // discarded before the list goes back.
            ObjectBuilder::Discard(runtime, built);
            return {false, builder.TakeErrors()};
        }
        // Copied because the builder ends with this call. The keys are plain pointers, usable only
        // while `built` keeps the objects alive.
        templates = builder.Instances();
        return {true, {}};
    }

    GameObject* Instantiate(const std::string& templatePath, GameObject* parent, bool worldPositionStays) {
        if (parent && parent->IsDestroyed()) {
            LogError("Instantiate '" + templatePath + "': the parent '" + parent->name() + "' is destroyed");
            return nullptr;
        }
        ObjectBuilder builder(runtime, runtime.ActiveSceneName());
        std::shared_ptr<GameObject> root = builder.BuildTemplate(templatePath);
        if (builder.HasErrors() || !root) {
            std::vector<std::shared_ptr<GameObject>> discarded;
            if (root) discarded.push_back(std::move(root));
            ObjectBuilder::Discard(runtime, discarded);
            for (const std::string& error : builder.TakeErrors()) LogError("Instantiate '" + templatePath + "': " + error);
            return nullptr;
        }
        // The order matters: the copy joins the runtime as a root, then moves under its parent,
        // and only then wakes, so that Awake already sees the final hierarchy.
        ObjectBuilder::AddRoot(runtime, root);
        if (parent) root->SetParent(parent, worldPositionStays);
        ObjectBuilder::Wake(*root);
        // Awake may have destroyed the copy at once (outside a frame); `root` keeps it readable.
        return root->IsDestroyed() ? nullptr : root.get();
    }
};

SceneLoader::SceneLoader(Runtime& runtime) : m_impl(std::make_unique<Impl>(Impl{runtime})) {}

// Defined here because destroying the owned Impl needs its complete type, which the definition
// above provides.
SceneLoader::~SceneLoader() = default;

LoadResult SceneLoader::BuildScene(const std::string& sceneName, std::vector<std::shared_ptr<GameObject>>& roots) {
    std::vector<std::shared_ptr<GameObject>> built;
    InstanceTemplates templates;
    LoadResult result = m_impl->BuildSceneFile(sceneName, built, templates);
    if (!result.ok) return result;
    // A child that a component reads and the file lacks is named now, with its file and
    // template; the scene still loads, and the component copes when it looks.
    for (const std::string& error : CheckContracts(built, SceneDisplayName(sceneName), false, templates))
        LogError(error);
    // Reached only on success, and it appends: a failed load leaves the caller's list as it was,
    // and entries already in it stay.
    roots.insert(roots.end(), built.begin(), built.end());
    return result;
}

GameObject* SceneLoader::Instantiate(const std::string& templatePath) {
    return m_impl->Instantiate(templatePath, nullptr, true);
}

GameObject* SceneLoader::Instantiate(const std::string& templatePath, GameObject& parent, bool worldPositionStays) {
    return m_impl->Instantiate(templatePath, &parent, worldPositionStays);
}

LoadResult SceneLoader::CheckScene(const std::string& sceneName) {
    std::vector<std::shared_ptr<GameObject>> built;
    InstanceTemplates templates;
    LoadResult result = m_impl->BuildSceneFile(sceneName, built, templates);
    if (!result.ok) return result;
    // Contracts are read before the tree is discarded, since Visit skips destroyed components. A
    // failed build returned above, already discarded by BuildSceneFile.
    result.errors = CheckContracts(built, SceneDisplayName(sceneName), true, templates);
    result.ok = result.errors.empty();
    ObjectBuilder::Discard(m_impl->runtime, built);
    return result;
}

LoadResult SceneLoader::CheckTemplate(const std::string& templatePath) {
    Runtime& runtime = m_impl->runtime;
    ObjectBuilder builder(runtime, "", /*skipSceneTypes=*/true);
    std::vector<std::shared_ptr<GameObject>> built;
    // A root that comes back is kept in `built` whether or not errors were reported, so the one
    // Discard at the end covers both outcomes.
    if (auto root = builder.BuildTemplate(templatePath)) built.push_back(std::move(root));
    LoadResult result;
    if (builder.HasErrors() || built.empty())
        result.errors = builder.TakeErrors();
    else
        result.errors =
            CheckContracts(built, ObjectBuilder::TemplateDisplayName(templatePath), false, builder.Instances());
    result.ok = result.errors.empty();
    ObjectBuilder::Discard(runtime, built);
    return result;
}

// Uses the loader of the current runtime. Without a runtime it logs and returns null, so callers
// meet the same result as for a template that fails to build.
GameObject* Instantiate(const std::string& templatePath) {
    Runtime* runtime = CurrentOrNull();
    if (!runtime) {
        LogError("Instantiate '" + templatePath + "': no runtime is running");
        return nullptr;
    }
    return runtime->sceneLoader().Instantiate(templatePath);
}

GameObject* Instantiate(const std::string& templatePath, GameObject& parent, bool worldPositionStays) {
    Runtime* runtime = CurrentOrNull();
    if (!runtime) {
        LogError("Instantiate '" + templatePath + "': no runtime is running");
        return nullptr;
    }
    return runtime->sceneLoader().Instantiate(templatePath, parent, worldPositionStays);
}

} // namespace eng
