/*
 * Walks a built object tree, asks each live component for its SceneContract and turns every
 * declared need the tree cannot meet into one message. CheckContracts sets up a checker and sends
 * it down each root; Visit carries the path used in messages, Check compares one contract with the
 * tree, and WhereMissing runs only after a child path has failed to resolve. Nothing is logged
 * here: the messages go back to the caller.
 */
#include "engine/scene/scene_contract_check.h"

#include <exception>

#include "engine/core/game_object.h"

namespace eng {
namespace {

// "Name" or "Name/Child/#2": the first object named Name, then a path below it.
GameObject* FindInRoots(const std::vector<std::shared_ptr<GameObject>>& roots, const std::string& name) {
    const size_t slash = name.find('/');
    const std::string first = name.substr(0, slash);
    for (const auto& root : roots) {
        GameObject* found = root->FindInSubtree(first);
        if (!found) continue;
        // The first root that contains the name decides. For "Canvas/Panel", a first Canvas
        // without a Panel gives null even if a later root holds another Canvas that has one.
        return slash == std::string::npos ? found : found->ResolvePath(std::string_view(name).substr(slash + 1));
    }
    return nullptr;
}

// The path of `object` below `top` by names ("Keypad/Key3"); "" for `top` itself.
std::string PathBelow(const GameObject& top, const GameObject* object) {
    std::string path;
    // The null test ends the walk at the root when `object` is not below `top`; the result is then
    // its full path from that root.
    for (; object && object != &top; object = object->parent())
        path = path.empty() ? object->name() : object->name() + "/" + path;
    return path;
}

struct ContractChecker {
    const std::vector<std::shared_ptr<GameObject>>& roots;
    const std::string& file;
    bool checkObjectNames;
    const InstanceTemplates& templates;
    std::vector<std::string> errors;

    const std::string* TemplateOf(const GameObject* root) const {
        const auto found = templates.find(root);
        return found == templates.end() ? nullptr : &found->second;
    }

    // Where a path that does not resolve stops, and the templates it went through: the
    // one the component's object belongs to, then each instance it entered.
    std::string WhereMissing(GameObject& start, std::string_view childPath) const {
        std::vector<std::string> onTheWay;
        for (const GameObject* owner = &start; owner; owner = owner->parent())
            if (const std::string* own = TemplateOf(owner)) {
                onTheWay.push_back(*own);
                break;
            }
        GameObject* reached = &start;
        std::string_view rest = childPath;
        std::string_view step;
        // Goes one step at a time to find the step that fails. For "Keypad/Key9" with a Keypad but
        // no Key9, `reached` ends on Keypad and `step` on "Key9", which gives "it stops at
        // 'Keypad', which has no 'Key9'".
        while (!rest.empty()) {
            const size_t slash = rest.find('/');
            step = rest.substr(0, slash);
            GameObject* next = reached->ResolvePath(step);
            if (!next) break;
            reached = next;
            if (const std::string* entered = TemplateOf(next)) onTheWay.push_back(*entered);
            rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        }
        const std::string below = PathBelow(start, reached);
        std::string where = " (it stops at " + (below.empty() ? std::string("its object") : "'" + below + "'") +
                            ", which has no '" + std::string(step) + "'";
        for (size_t i = 0; i < onTheWay.size(); ++i) where += (i == 0 ? "; template " : " > ") + onTheWay[i];
        return where + ")";
    }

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
            // A contract that throws costs one error; needs it declared before throwing are not
            // checked, and the walk goes on with the next component.
            errors.push_back(prefix + "failed to declare its contract: " + e.what());
            return;
        }
        // The persistent-name test compares the whole string, so "SoundManager" passes without a
        // scene object while "SoundManager/Child" must be found in the roots.
        if (checkObjectNames)
            for (const std::string& name : contract.objects)
                if (!IsRunTimePersistentObject(name) && !FindInRoots(roots, name))
                    errors.push_back(prefix + "looks up an object named '" + name + "', which the scene does not have");
        for (const std::string& childPath : contract.childPaths)
            if (!object.ResolvePath(childPath))
                errors.push_back(prefix + "reads child path '" + childPath + "', which does not exist below its object" +
                                 WhereMissing(object, childPath));
    }
};

} // namespace

bool IsRunTimePersistentObject(const std::string& name) {
    return name == "SoundManager" || name == "BGMManager" || name == "UnlockStateManager";
}

std::vector<std::string> CheckContracts(const std::vector<std::shared_ptr<GameObject>>& roots,
                                        const std::string& file, bool checkObjectNames,
                                        const InstanceTemplates& templates) {
    ContractChecker checker{roots, file, checkObjectNames, templates, {}};
    for (const auto& root : roots) checker.Visit(*root, root->name());
    // A member of a local is not moved implicitly on return, so without std::move the vector would
    // be copied.
    return std::move(checker.errors);
}

} // namespace eng
