/*
 * Walks built object trees parent first and turns unmet needs of their components into error
 * strings. CheckContracts starts one checker per call and visits the roots in order; each
 * component not yet destroyed fills a new contract, whose entries are then resolved against the
 * trees. Errors gather in the checker, so one pass reports them together. The objects must still
 * be alive while it runs.
 */
#include "engine/scene/scene_contract_check.h"

#include <exception>

#include "engine/core/game_object.h"

namespace eng {
namespace {

// "Name" or "Name/Child/#2": the first object named Name, then a path below it.
GameObject* FindInRoots(const std::vector<std::shared_ptr<GameObject>>& roots, const std::string& name) {
    const size_t slash = name.find('/');
    // "Canvas/Panel/#2" splits into "Canvas" and "Panel/#2"; without a slash, substr takes the
    // whole name.
    const std::string first = name.substr(0, slash);
    for (const auto& root : roots) {
        GameObject* found = root->FindInSubtree(first);
        if (!found) continue;
        // The first root that contains the first name decides: if the rest of the path fails
        // there, later roots are not tried.
        return slash == std::string::npos ? found : found->ResolvePath(std::string_view(name).substr(slash + 1));
    }
    return nullptr;
}

struct ContractChecker {
    const std::vector<std::shared_ptr<GameObject>>& roots;
    const std::string& file;
    bool checkObjectNames;
    std::vector<std::string> errors;

    void Visit(GameObject& object, const std::string& path) {
        for (const auto& component : object.Components()) {
            if (component->IsDestroyed()) continue;
            Check(object, path, *component);
        }
        for (const auto& child : object.Children()) Visit(*child, path + "/" + child->name());
    }

    void Check(GameObject& object, const std::string& path, const Component& component) {
        const std::string prefix = file + ": " + path + ": component '" + component.TypeName() + "' ";
        SceneContract contract;
        try {
            component.DeclareContract(contract);
        } catch (const std::exception& e) {
            errors.push_back(prefix + "failed to declare its contract: " + e.what());
            // A contract that threw may be half filled, so its entries are not checked.
            return;
        }
        if (checkObjectNames)
            for (const std::string& name : contract.objects)
                if (!IsRunTimePersistentObject(name) && !FindInRoots(roots, name))
                    errors.push_back(prefix + "looks up an object named '" + name + "', which the scene does not have");
        for (const std::string& childPath : contract.childPaths)
            if (!object.ResolvePath(childPath))
                errors.push_back(prefix + "reads child path '" + childPath + "', which does not exist below its object");
    }
};

} // namespace

bool IsRunTimePersistentObject(const std::string& name) {
    return name == "SoundManager" || name == "BGMManager" || name == "UnlockStateManager";
}

std::vector<std::string> CheckContracts(const std::vector<std::shared_ptr<GameObject>>& roots,
                                        const std::string& file, bool checkObjectNames) {
    ContractChecker checker{roots, file, checkObjectNames, {}};
    for (const auto& root : roots) checker.Visit(*root, root->name());
    // The move is explicit because returning a member of a local would copy the vector.
    return std::move(checker.errors);
}

} // namespace eng
