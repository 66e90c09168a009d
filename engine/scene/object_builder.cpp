/*
 * Builds trees of GameObjects from parsed scene and template JSON, and collects errors as text so
 * that one load can report many of them. BuildSceneRoots and BuildTemplate are the ways in; both
 * reach BuildNode, which sends plain nodes to BuildObject and nodes with a "template" key to
 * BuildInstance. These recurse through AddChildren, and BuildInstance also goes through
 * BuildTemplateRoot. The calls share the error list, the stack of templates being built, and
 * m_instances, which maps a root to its template path. The hooks at the end handle finished or
 * abandoned trees.
 */
#include "engine/scene/object_builder.h"

#include <algorithm>
#include <exception>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/resources/resources.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/json_values.h"

namespace eng {

namespace jv = json_values;
using json = nlohmann::json;

namespace {

// Bounds the recursion of BuildNode. Roots start at depth 0, so an object at depth 100 is still
// built and one at 101 is refused. Entering a template adds a level too.
constexpr int kMaxDepth = 100;
// Limits the stored error lines; errors beyond it are only counted.
constexpr size_t kMaxErrors = 100;
constexpr std::string_view kTemplatePrefix = "Prefabs/";
constexpr std::string_view kScenePlaceholder = "{scene}";

// Makes the object paths shown in errors: "Main" and "Leaf" give "Main/Leaf", and an empty parent
// gives just the name.
std::string Join(const std::string& parentPath, std::string_view name) {
    if (parentPath.empty()) return std::string(name);
    if (name.empty()) return parentPath; // the "" override path: the instance itself
    std::string path;
    path.reserve(parentPath.size() + 1 + name.size());
    path.append(parentPath).append(1, '/').append(name);
    return path;
}

// Stands in for a name in error paths; it counts from zero, so the third entry of a list is "#2".
std::string IndexLabel(size_t index) { return "#" + std::to_string(index); }

std::string Got(const json& value) { return " (got " + jv::TypeName(value) + ")"; }

// The pointer leads into `node` itself and is valid only while that JSON is alive and unchanged.
const json* Member(const json& node, std::string_view key) {
    const auto it = node.find(key);
    return it == node.end() ? nullptr : &*it;
}

} // namespace

SceneLoader::ObjectBuilder::ObjectBuilder(Runtime& runtime, std::string sceneName, bool skipSceneTypes)
    : m_runtime(runtime),
      m_resources(runtime.resources()),
      m_registry(runtime.registry()),
      m_sceneName(std::move(sceneName)),
      m_skipSceneTypes(skipSceneTypes) {}

// --- errors -------------------------------------------------------------------------

void SceneLoader::ObjectBuilder::AddError(const Source& source, std::string_view objectPath,
                                          const std::string& message) {
    // With 130 errors, 100 lines are kept and the other 30 raise m_droppedErrors, which TakeErrors
    // turns into one closing line.
    if (m_errors.size() >= kMaxErrors) {
        ++m_droppedErrors;
        return;
    }
    // A full line reads "FILE: OBJECT/PATH: message (in TEMPLATE instanced at ...)". The path is
    // left out for errors about a whole file, the last part for errors outside a template
    // instance.
    std::string line = source.file + ": ";
    if (!objectPath.empty()) line.append(objectPath).append(": ");
    line += message;
    if (!source.instancedAt.empty()) line += " (" + source.instancedAt + ")";
    m_errors.push_back(std::move(line));
}

std::vector<std::string> SceneLoader::ObjectBuilder::TakeErrors() {
    std::vector<std::string> errors = std::move(m_errors);
    if (m_droppedErrors > 0) errors.push_back("... and " + std::to_string(m_droppedErrors) + " more errors");
    // Clearing the moved-from list and the counter lets the builder collect afresh, without
    // repeating errors already handed out.
    m_errors.clear();
    m_droppedErrors = 0;
    return errors;
}

void SceneLoader::ObjectBuilder::CheckKeys(const json& node, std::initializer_list<std::string_view> allowed,
                                           const char* what, const Source& source, const std::string& path) {
    // Needs `node` to be an object, because key() throws on the iterators of other JSON types;
    // callers test this first. Unknown keys are reported, but building goes on.
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& key = it.key();
        if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
        std::string message = "unknown " + std::string(what) + " '" + key + "'";
        // These keys are valid elsewhere in the format, so the message says where they belong.
        if (key == "set" || key == "add" || key == "template")
            message += " (\"" + key + "\" belongs to a template instance: {\"template\": \"Prefabs/NAME\", ...})";
        else if (key == "addComponents")
            message += " (\"addComponents\" belongs to a \"set\" entry)";
        AddError(source, path, message);
    }
}

// --- whole files --------------------------------------------------------------------

std::vector<std::shared_ptr<GameObject>> SceneLoader::ObjectBuilder::BuildSceneRoots(const json& scene,
                                                                                     const Source& source) {
    std::vector<std::shared_ptr<GameObject>> roots;
    if (!scene.is_object()) {
        AddError(source, "", "a scene file must be an object {\"objects\": [...]}" + Got(scene));
        return roots;
    }
    CheckKeys(scene, {"objects"}, "scene file key", source, "");
    const json* objects = Member(scene, "objects");
    // A scene without "objects" is accepted as empty and gives no error.
    if (!objects) return roots;
    if (!objects->is_array()) {
        AddError(source, "", "\"objects\" must be a list of objects" + Got(*objects));
        return roots;
    }
    // The index passed on is the place in the file, not in `roots`, so labels such as "#2" stay
    // right when an earlier entry failed and was left out.
    roots.reserve(objects->size());
    for (size_t i = 0; i < objects->size(); ++i)
        if (auto root = BuildNode((*objects)[i], source, "", i, 0)) roots.push_back(std::move(root));
    return roots;
}

std::shared_ptr<GameObject> SceneLoader::ObjectBuilder::BuildTemplate(const std::string& templatePath) {
    // No scene or other template uses this one, so the same source serves as template and as user,
    // and its empty instancedAt adds no suffix to the messages.
    const Source source{TemplateDisplayName(templatePath), ""};
    auto root = BuildTemplateRoot(templatePath, source, source, "", 0);
    // If the root is itself an instance of another template, BuildInstance has already entered
    // that inner path; this replaces it with the path asked for.
    if (root) m_instances.insert_or_assign(root.get(), templatePath);
    return root;
}

std::shared_ptr<GameObject> SceneLoader::ObjectBuilder::BuildTemplateRoot(const std::string& templatePath,
                                                                          const Source& templateSource,
                                                                          const Source& usedFrom,
                                                                          const std::string& usedAtPath, int depth) {
    // Two sources are needed because errors belong to different places: a template that cannot be
    // loaded or that forms a cycle is reported where it is used, while faults in its content are
    // reported under its own file.
    std::string loadError;
    // Held until the function returns, since BuildNode works on references into this data.
    const auto data = m_resources.LoadTemplateData(templatePath, &loadError);
    if (!data) {
        AddError(usedFrom, usedAtPath, loadError);
        return nullptr;
    }
    // A template that is still being built must not be entered again, or the recursion would run
    // on to the depth limit. With A, B and C on the stack, a use of B gives "B -> C -> B"; A is
    // not part of the cycle and is left out.
    if (const auto first = std::find(m_templateStack.begin(), m_templateStack.end(), templatePath);
        first != m_templateStack.end()) {
        std::string cycle;
        for (auto it = first; it != m_templateStack.end(); ++it) cycle += *it + " -> ";
        AddError(usedFrom, usedAtPath, "template cycle: " + cycle + templatePath);
        return nullptr;
    }
    if (!data->is_object()) {
        AddError(templateSource, "", "a template file must be an object {\"root\": {...}}" + Got(*data));
        return nullptr;
    }
    CheckKeys(*data, {"root"}, "template file key", templateSource, "");
    const json* root = Member(*data, "root");
    if (!root) {
        AddError(templateSource, "", "a template file needs a \"root\" object");
        return nullptr;
    }
    // On the stack only while its root is being built, so using one template twice side by side is
    // not taken for a cycle.
    m_templateStack.push_back(templatePath);
    // The parent path is empty, so object paths in the template's errors begin at its own root,
    // not at the place of use.
    auto object = BuildNode(*root, templateSource, "", 0, depth);
    m_templateStack.pop_back();
    return object;
}

std::string SceneLoader::ObjectBuilder::TemplateDisplayName(const std::string& templatePath) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. "Prefabs/apple" becomes "templates/apple.json"; other paths are shown unchanged.
    if (templatePath.rfind(kTemplatePrefix, 0) != 0) return templatePath;
    return "templates/" + templatePath.substr(kTemplatePrefix.size()) + ".json";
}

// --- objects and instances ----------------------------------------------------------

std::shared_ptr<GameObject> SceneLoader::ObjectBuilder::BuildNode(const json& node, const Source& source,
                                                                  const std::string& parentPath, size_t index,
                                                                  int depth) {
    // Tested before anything else, so the node that goes too deep is refused before its content is
    // looked at.
    if (depth > kMaxDepth) {
        AddError(source, parentPath, "objects are nested more than " + std::to_string(kMaxDepth) + " levels deep");
        return nullptr;
    }
    if (!node.is_object()) {
        AddError(source, Join(parentPath, IndexLabel(index)), "an object must be a JSON object" + Got(node));
        return nullptr;
    }
    // The mere presence of the key decides, whatever its type; BuildInstance relies on it being
    // there and reports a value that is not a string.
    if (node.contains("template")) return BuildInstance(node, source, parentPath, index, depth);

    const json* name = Member(node, "name");
    // A node without a usable name is still built, with an empty name, and its index label takes
    // the name's place in error paths.
    if (!name || !name->is_string()) {
        const std::string path = Join(parentPath, IndexLabel(index));
        AddError(source, path, name ? "\"name\" must be a string" + Got(*name) : "object has no \"name\"");
        return BuildObject(node, source, path, depth); // still reports what is inside
    }
    return BuildObject(node, source, Join(parentPath, name->get_ref<const std::string&>()), depth);
}

std::shared_ptr<GameObject> SceneLoader::ObjectBuilder::BuildObject(const json& node, const Source& source,
                                                                    const std::string& path, int depth) {
    CheckKeys(node, {"name", "position", "rotation", "scale", "size", "pivot", "stretch", "anchor", "components",
               "children"},
              "object key", source, path);
    const json* name = Member(node, "name");
    // The name is tested again because BuildNode also comes here after reporting a missing or
    // wrong one.
    auto object = NewObject(m_runtime, name && name->is_string() ? name->get<std::string>() : std::string());
    ApplyPlacement(*object, node, source, path);
    if (const json* components = Member(node, "components")) AddComponents(*object, *components, source, path);
    if (const json* children = Member(node, "children")) AddChildren(*object, *children, source, path, depth);
    return object;
}

std::shared_ptr<GameObject> SceneLoader::ObjectBuilder::BuildInstance(const json& node, const Source& source,
                                                                      const std::string& parentPath, size_t index,
                                                                      int depth) {
    const json* name = Member(node, "name");
    const bool hasName = name && name->is_string();
    // Until the template is built, its root's own name is unknown, so an instance without a "name"
    // goes by its index label in errors. Once the root exists, `path` takes over with the real
    // name.
    const std::string usedAtPath = Join(parentPath, hasName ? name->get_ref<const std::string&>() : IndexLabel(index));
    CheckKeys(node,
              {"template", "name", "position", "rotation", "scale", "size", "pivot", "stretch", "anchor",
               "components", "children", "set", "add"},
              "instance key", source, usedAtPath);
    if (name && !hasName) AddError(source, usedAtPath, "\"name\" must be a string" + Got(*name));
    // Dereferenced without a test: BuildNode calls this method only for nodes that have the key.
    const json& templateValue = *Member(node, "template");
    if (!templateValue.is_string()) {
        AddError(source, usedAtPath, "\"template\" must be a template path \"Prefabs/NAME\"" + Got(templateValue));
        return nullptr;
    }
    const std::string& templatePath = templateValue.get_ref<const std::string&>();

    // For a template inside a template the places are chained from the inside out: "in Prefabs/b
    // instanced at templates/a.json: Top/Leaf; in Prefabs/a instanced at SCENE: Main". A reader
    // can follow an error in b back to the scene.
    std::string instancedAt = "in " + templatePath + " instanced at " + source.file + ": " + usedAtPath;
    if (!source.instancedAt.empty()) instancedAt += "; " + source.instancedAt;
    const Source templateSource{TemplateDisplayName(templatePath), std::move(instancedAt)};
    // The extra level makes chains of templates count towards kMaxDepth, even when each one holds
    // nothing but another instance.
    auto root = BuildTemplateRoot(templatePath, templateSource, source, usedAtPath, depth + 1);
    if (!root) return nullptr;
    m_instances.insert_or_assign(root.get(), templatePath); // after any template inside: the outermost wins

    // Renaming comes before `path` is made, so later errors show the instance's name. Errors from
    // inside the template were recorded earlier, under the root name written there.
    if (hasName) root->SetName(name->get<std::string>());
    const std::string path = Join(parentPath, root->name());

    // Override paths name objects of the template as the template defines them, before
    // any change this instance makes, so their order does not matter.
    struct Target {
        // None of the three pointers owns anything: the object belongs to the tree under `root`,
        // the key and the value to `node`. They hold as long as no step below removes objects from
        // the tree.
        GameObject* object;
        const std::string* key;
        const json* value;
    };
    auto resolveTargets = [&](const char* section) {
        std::vector<Target> targets;
        // A missing section gives an empty list without an error. A path that is not found is
        // reported and skipped, and the other entries still apply.
        const json* entries = Member(node, section);
        if (!entries) return targets;
        if (!entries->is_object()) {
            AddError(source, path, "\"" + std::string(section) + "\" must be an object {\"Child/Path\": ...}" +
                                       Got(*entries));
            return targets;
        }
        for (auto it = entries->begin(); it != entries->end(); ++it) {
            GameObject* target = root->ResolvePath(it.key());
            if (!target) {
                AddError(source, path, "\"" + std::string(section) + "\" path '" + it.key() +
                                           "' does not exist in template " + templatePath);
                continue;
            }
            targets.push_back({target, &it.key(), &it.value()});
        }
        return targets;
    };
    // Both lists are resolved before the first change. If a "set" entry renames "Leaf" to "Stem",
    // an "add" entry for "Leaf" still reaches the same object; resolved later, it would fail.
    const std::vector<Target> sets = resolveTargets("set");
    const std::vector<Target> adds = resolveTargets("add");

    // The instance's own keys go first, then "set", then "add". A "set" entry that reaches the
    // root therefore overrides placement given directly on the instance, and children from "add"
    // come after those from "children".
    ApplyPlacement(*root, node, source, path);
    if (const json* components = Member(node, "components")) AddComponents(*root, *components, source, path);
    if (const json* children = Member(node, "children")) AddChildren(*root, *children, source, path, depth);
    for (const Target& set : sets) ApplySet(*set.object, *set.value, source, Join(path, *set.key), depth);
    for (const Target& add : adds) AddChildren(*add.object, *add.value, source, Join(path, *add.key), depth);
    return root;
}

void SceneLoader::ObjectBuilder::ApplySet(GameObject& target, const json& setEntry, const Source& source,
                                          const std::string& path, int depth) {
    if (!setEntry.is_object()) {
        AddError(source, path, "a \"set\" entry must be an object of object keys" + Got(setEntry));
        return;
    }
    // Keys that the entry leaves out keep what the template gave the object.
    CheckKeys(setEntry,
              {"name", "position", "rotation", "scale", "size", "pivot", "stretch", "anchor", "components",
               "addComponents", "children"},
              "\"set\" key", source, path);
    if (const json* name = Member(setEntry, "name")) {
        if (name->is_string())
            target.SetName(name->get<std::string>());
        else
            AddError(source, path, "\"name\" must be a string" + Got(*name));
    }
    ApplyPlacement(target, setEntry, source, path);
    // "components" is an object that changes components already there, "addComponents" a list that
    // attaches new ones. Merging first means an entry cannot merge into a component that it adds
    // itself.
    if (const json* components = Member(setEntry, "components")) MergeComponents(target, *components, source, path);
    if (const json* added = Member(setEntry, "addComponents")) AddComponents(target, *added, source, path);
    if (const json* children = Member(setEntry, "children")) AddChildren(target, *children, source, path, depth);
}

// --- keys shared by objects, instances and overrides ---------------------------------

void SceneLoader::ObjectBuilder::ApplyPlacement(GameObject& object, const json& node, const Source& source,
                                                const std::string& path) {
    // Only keys present in the node touch the transform, so the method suits new objects as well
    // as objects from a template. A value of the wrong shape is reported and the current setting
    // stays.
    Transform& transform = object.transform();
    if (const json* value = Member(node, "position")) {
        Vec3 position;
        if (jv::ToVec3(*value, position)) {
            // ToVec3 fills in z = 0 for two numbers, which would move the object in depth. With a
            // current z of 5, [1, 2] gives (1, 2, 5).
            if (value->size() == 2) position.z = transform.localPosition().z; // [x, y] keeps z
            transform.SetLocalPosition(position);
        } else {
            AddError(source, path, "\"position\" must be [x, y] or [x, y, z]" + Got(*value));
        }
    }
    if (const json* value = Member(node, "rotation")) {
        // Starts from the current angles because a single number replaces only z: (10, 20, 30)
        // with 90 becomes (10, 20, 90). A list needs all three angles; the length is tested
        // because ToVec3 would also take two.
        Vec3 euler = transform.localEulerAngles();
        float z = 0;
        if (jv::ToFloat(*value, z)) {
            euler.z = z;
            transform.SetLocalEulerAngles(euler);
        } else if (value->is_array() && value->size() == 3 && jv::ToVec3(*value, euler)) {
            transform.SetLocalEulerAngles(euler);
        } else {
            AddError(source, path, "\"rotation\" must be z degrees or [x, y, z] degrees" + Got(*value));
        }
    }
    if (const json* value = Member(node, "scale")) {
        Vec3 scale = transform.localScale();
        float uniform = 0;
        // One number applies to all three axes, so 2 gives (2, 2, 2), z included.
        if (jv::ToFloat(*value, uniform)) {
            transform.SetLocalScale({uniform, uniform, uniform});
        } else if (jv::ToVec3(*value, scale)) {
            if (value->size() == 2) scale.z = transform.localScale().z; // [x, y] keeps z
            transform.SetLocalScale(scale);
        } else {
            AddError(source, path, "\"scale\" must be a number, [x, y] or [x, y, z]" + Got(*value));
        }
    }
    if (const json* value = Member(node, "size")) {
        Vec2 size;
        // Zero is allowed for either side. The signs are tested only after the conversion
        // succeeded, when `size` holds the given values.
        if (jv::ToVec2(*value, size) && size.x >= 0 && size.y >= 0)
            transform.SetSize(size);
        else
            AddError(source, path, "\"size\" must be [width, height], neither negative" + Got(*value));
    }
    if (const json* value = Member(node, "pivot")) {
        Vec2 pivot;
        if (jv::ToVec2(*value, pivot))
            transform.SetPivot(pivot);
        else
            AddError(source, path, "\"pivot\" must be [px, py]" + Got(*value));
    }
    if (const json* value = Member(node, "stretch")) {
        // A boolean goes to the one-argument SetStretch; a string picks one axis, so "x" calls
        // SetStretch(true, false) and thereby passes false for y.
        if (value->is_boolean())
            transform.SetStretch(value->get<bool>());
        else if (value->is_string() && (*value == "x" || *value == "y"))
            transform.SetStretch(*value == "x", *value == "y");
        else
            AddError(source, path, "\"stretch\" must be true, false, \"x\" or \"y\"" + Got(*value));
    }
    if (const json* value = Member(node, "anchor")) {
        Vec2 anchor;
        // Both ends are allowed, so [0, 1] passes and [0, 1.2] is reported.
        if (jv::ToVec2(*value, anchor) && anchor.x >= 0 && anchor.x <= 1 && anchor.y >= 0 && anchor.y <= 1)
            transform.SetAnchor(anchor);
        else
            AddError(source, path, "\"anchor\" must be [ax, ay], each 0 to 1" + Got(*value));
    }
}

void SceneLoader::ObjectBuilder::AddChildren(GameObject& object, const json& list, const Source& source,
                                             const std::string& path, int depth) {
    if (!list.is_array()) {
        AddError(source, path, "\"children\" must be a list of objects" + Got(list));
        return;
    }
    // Counted once before the loop, because the list of children grows inside it. With 3 children
    // present, the second new entry is labelled "#4"; counting again after the first was added
    // would make it "#5".
    const size_t existing = object.Children().size();
    for (size_t i = 0; i < list.size(); ++i)
        if (auto child = BuildNode(list[i], source, path, existing + i, depth + 1))
            AppendChild(object, std::move(child));
}

void SceneLoader::ObjectBuilder::AddComponents(GameObject& object, const json& list, const Source& source,
                                               const std::string& path) {
    if (!list.is_array()) {
        AddError(source, path, "\"components\" must be a list of {\"type\": ...} objects" + Got(list));
        return;
    }
    // A bad entry is reported and skipped, and the rest of the list is still attached.
    for (size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        const json* type = entry.is_object() ? Member(entry, "type") : nullptr;
        if (!type || !type->is_string()) {
            AddError(source, path, "component " + IndexLabel(i) + " needs a \"type\" string");
            continue;
        }
        const std::string& written = type->get_ref<const std::string&>();
        // Must test the name as written: after ResolveTypeName the placeholder is gone. Skipped
        // entries give no error, and their fields are not looked at.
        if (Skipped(written)) continue;
        const std::string resolved = ResolveTypeName(written);
        std::shared_ptr<Component> component = m_registry.Create(resolved);
        if (!component) {
            std::string message = "unknown component type '" + resolved + "'";
            // When a placeholder was replaced, the message shows the written name too, since the
            // resolved one does not appear in the file.
            if (resolved != written) message += " (from '" + written + "' in scene '" + m_sceneName + "')";
            AddError(source, path, message);
            continue;
        }
        // `component` has been moved from here, so the fields are read through the pointer that
        // Attach returns.
        Component* attached = object.Attach(std::move(component), "");
        ReadFields(*attached, entry, true, source, path);
    }
}

void SceneLoader::ObjectBuilder::MergeComponents(GameObject& object, const json& byType, const Source& source,
                                                 const std::string& path) {
    if (!byType.is_object()) {
        AddError(source, path, "\"components\" in \"set\" must be an object {\"Type\": {fields}}" + Got(byType));
        return;
    }
    for (auto it = byType.begin(); it != byType.end(); ++it) {
        // The same rule as in AddComponents; without it, a type skipped there would be reported
        // here as missing.
        if (Skipped(it.key())) continue;
        const std::string type = ResolveTypeName(it.key());
        // The lookup uses the resolved name, which is what Create stores as the type name. The
        // fields go into the one component it returns.
        Component* component = object.GetComponentByTypeName(type);
        if (!component) {
            AddError(source, path, "no component '" + type + "' to merge into (\"addComponents\" adds one)");
            continue;
        }
        // The type is the key here and not a field, so no "type" entry is passed over inside the
        // value.
        ReadFields(*component, it.value(), false, source, path);
    }
}

void SceneLoader::ObjectBuilder::ReadFields(Component& component, const json& fields, bool hasTypeKey,
                                            const Source& source, const std::string& path) {
    const std::string label = "component '" + component.TypeName() + "'";
    if (!fields.is_object()) {
        AddError(source, path, label + ": fields must be an object" + Got(fields));
        return;
    }
    FieldReader reader(fields, &m_resources, label);
    // The type was used by AddComponents; unmarked, it would be listed below as an unknown field.
    if (hasTypeKey) reader.Ignore("type");
    // An exception from one component becomes an error line and the load goes on. Values read
    // before it stay set, and fields not yet asked for are also listed as unknown.
    try {
        component.ReadFields(reader);
    } catch (const std::exception& e) {
        reader.Error(std::string("reading its fields failed: ") + e.what());
    }
    // The reader knows neither file nor object path, so its messages are passed through AddError,
    // which adds both.
    for (const std::string& error : reader.Errors()) AddError(source, path, error);
    for (const std::string& field : reader.UnreadFields()) AddError(source, path, label + ": unknown field '" + field + "'");
}

std::string SceneLoader::ObjectBuilder::ResolveTypeName(const std::string& typeName) const {
    std::string resolved = typeName;
    // In a scene named Farm, "{scene}Logic" becomes "FarmLogic". The search goes on behind the
    // inserted name, so a scene name that itself contains the placeholder cannot cause an endless
    // loop.
    for (size_t at = resolved.find(kScenePlaceholder); at != std::string::npos;
         at = resolved.find(kScenePlaceholder, at + m_sceneName.size()))
        resolved.replace(at, kScenePlaceholder.size(), m_sceneName);
    return resolved;
}

bool SceneLoader::ObjectBuilder::Skipped(const std::string& typeName) const {
    // Applies only when the builder was made with skipSceneTypes; otherwise such types are
    // resolved and must exist in the registry.
    return m_skipSceneTypes && typeName.find(kScenePlaceholder) != std::string::npos;
}

// --- life-cycle hooks ---------------------------------------------------------------

std::shared_ptr<GameObject> SceneLoader::ObjectBuilder::NewObject(Runtime& runtime, std::string name) {
    auto object = std::make_shared<GameObject>(runtime, std::move(name));
    object->m_building = true; // components wait until the whole tree exists
    return object;
}

void SceneLoader::ObjectBuilder::AppendChild(GameObject& parent, std::shared_ptr<GameObject> child) {
    // The parent is set first because the move on the next line empties `child`. The child must
    // not be null; AddChildren passes on only objects that were built.
    child->m_parent = &parent;
    parent.m_children.push_back(std::move(child));
}

void SceneLoader::ObjectBuilder::Discard(Runtime& runtime, std::vector<std::shared_ptr<GameObject>>& roots) {
    // Objects are marked as destroyed while the list still holds them; clearing it may release the
    // last reference. The caller's list is empty afterwards.
    for (auto& root : roots) root->MarkDestroyedRecursive();
    roots.clear();
    // Pruning shifts the component list, which the frame loop may be walking.
    if (!runtime.InFrame()) runtime.PruneComponentList();
}

// Meant for a finished tree, as NewObject marks its objects as being built so that their
// components wait.
void SceneLoader::ObjectBuilder::Wake(GameObject& root) { root.WakeComponents(); }

void SceneLoader::ObjectBuilder::AddRoot(Runtime& runtime, std::shared_ptr<GameObject> root) {
    runtime.AddRoot(std::move(root));
}

} // namespace eng
