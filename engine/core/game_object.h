#pragma once
// A named scene object: a transform, ordered children and attached components.
// Objects are owned by the runtime (roots) or by their parent; everything else holds
// Handle<GameObject>.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace eng {

class Runtime;

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    // Use Runtime::CreateObject; the constructor is public only for make_shared.
    GameObject(Runtime& runtime, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }
    Runtime& runtime() const { return *m_runtime; }

    GameObject* parent() const { return m_parent; }
    int childCount() const { return static_cast<int>(m_children.size()); }
    // Null and one log line when the index is out of range.
    GameObject* Child(int index) const;
    // Null (no log) when out of range; for code that probes.
    GameObject* ChildOrNull(int index) const;
    // First direct child of that name, or null.
    GameObject* FindChild(std::string_view childName) const;
    // First object of that name in this subtree (this object included), depth first.
    GameObject* FindInSubtree(std::string_view objectName);
    int SiblingIndex() const;
    // Resolves a child path below this object: segments separated by '/', "#N" is the
    // child at index N, anything else a child's name. Empty path: this object. Null when
    // a segment is missing (no log: callers decide).
    GameObject* ResolvePath(std::string_view path);

    // Moves this object under `newParent` (null: to the scene roots), as the last child.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);

    // Components.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components)
            if (!c->IsDestroyed())
                if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : m_components)
            if (!c->IsDestroyed())
                if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
        return out;
    }
    // First component of this subtree (depth first, this object first).
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* own = GetComponent<T>()) return own;
        for (const auto& child : m_children)
            if (!child->IsDestroyed())
                if (auto* found = child->GetComponentInChildren<T>()) return found;
        return nullptr;
    }
    // Finds a component by the class name it was attached under.
    Component* GetComponentByTypeName(std::string_view typeName) const;
    const std::vector<std::shared_ptr<Component>>& Components() const { return m_components; }

    // Adds a component; it wakes at once unless the object is still being built.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component), "");
        return raw;
    }
    // Adds an already made component under a type name (used by the scene loader).
    Component* Attach(std::shared_ptr<Component> component, std::string typeName);

    bool IsDestroyed() const { return m_destroyed; }
    bool IsPersistent() const;
    Handle<GameObject> SelfHandle() { return Handle<GameObject>(weak_from_this()); }

    const std::vector<std::shared_ptr<GameObject>>& Children() const { return m_children; }

private:
    friend class Runtime;
    friend class SceneLoader;
    void WakeComponents();           // wakes every component of the subtree not yet awake
    void MarkDestroyedRecursive();   // flags the subtree and calls OnDestroy
    std::shared_ptr<GameObject> DetachChild(GameObject& child);

    Runtime* m_runtime;              // non-owning: the runtime outlives its objects
    std::string m_name;
    Transform m_transform;
    GameObject* m_parent = nullptr;  // non-owning: the parent owns this object
    std::vector<std::shared_ptr<GameObject>> m_children;
    std::vector<std::shared_ptr<Component>> m_components;
    bool m_destroyed = false;
    bool m_pendingDestroy = false;
    bool m_persistent = false;       // roots only
    bool m_building = false;         // components wait for WakeComponents
};

} // namespace eng
