#pragma once
// Base of every behaviour attached to a scene object.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"

namespace eng {

class GameObject;
class Transform;
class FieldReader;
class Runtime;

// What a component needs of its scene: objects it finds by name and child paths it
// reads below its own object ("#3/#2/#0" by child index, "Panel/Title" by name).
// The scene validation checks these against every scene and template.
struct SceneContract {
    std::vector<std::string> objects;
    std::vector<std::string> childPaths;
    void Object(std::string name) { objects.push_back(std::move(name)); }
    void ChildPath(std::string path) { childPaths.push_back(std::move(path)); }
};

class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Life cycle, called by the runtime.
    virtual void Awake() {}      // at creation or instantiation, synchronously
    virtual void Start() {}      // once, before the first Update, after its scene woke
    virtual void Update() {}     // once per frame
    virtual void OnGUI() {}      // several passes per frame
    // At the start of the first frame after the screen's size changed, once the root
    // canvases have their new sizes; only for started components. Layouts that were
    // measured at the start follow the new size here.
    virtual void OnScreenSizeChanged() {}
    virtual void OnDestroy() {}  // when the object or component goes away

    // Editor-set fields from scene data. Unknown fields are load errors (the reader
    // reports them); the default accepts none.
    virtual void ReadFields(FieldReader& reader);
    // Declares what this component looks up in its scene (see SceneContract).
    virtual void DeclareContract(SceneContract& /*contract*/) const {}

    GameObject& gameObject() const { return *m_owner; }
    Transform& transform() const;
    Runtime& runtime() const;

    // The class name this component was attached under (one class may serve many names).
    const std::string& TypeName() const { return m_typeName; }

    // Methods that can be reached by name: named invocations and bindings in scene data.
    void RegisterMethod(std::string name, std::function<void()> method);
    bool HasMethod(std::string_view name) const;
    // Runs the named method now; logs and returns false when there is none.
    bool CallMethod(std::string_view name);

    // Runs the named method after `seconds` of frame time. Several may be pending;
    // they are dropped with the component.
    void Invoke(std::string_view methodName, float seconds);
    void CancelInvoke();
    bool IsInvoking(std::string_view methodName) const;

    bool IsDestroyed() const { return m_destroyed; }
    Handle<Component> SelfHandle() { return Handle<Component>(weak_from_this()); }
    template <class T>
    Handle<T> HandleAs() {
        return Handle<T>(std::weak_ptr<T>(std::dynamic_pointer_cast<T>(shared_from_this())));
    }

private:
    friend class GameObject;
    friend class Runtime;
    friend class ComponentRegistry;

    GameObject* m_owner = nullptr; // non-owning: the object owns its components
    std::string m_typeName;
    std::unordered_map<std::string, std::function<void()>> m_methods;
    bool m_started = false;
    bool m_awoken = false;
    bool m_destroyed = false;
};

} // namespace eng
