/*
 * Keeps the tree of scene objects: who owns whom, how an object is found, and when its components
 * wake and die. An object is held by its parent's child list or by the runtime's roots, and
 * SetParent moves that ownership. Components attached while an object is being built wait for
 * WakeComponents; later ones wake inside Attach. Destruction here only sets flags, so lookups by
 * name skip flagged entries while lookups by index still count them.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace eng {

GameObject::GameObject(Runtime& runtime, std::string name)
    : m_runtime(&runtime), m_name(std::move(name)), m_transform(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Child(int index) const {
    if (GameObject* c = ChildOrNull(index)) return c;
    LogError("object '" + m_name + "' has no child " + std::to_string(index) + " (it has " +
             std::to_string(m_children.size()) + ")");
    return nullptr;
}

GameObject* GameObject::ChildOrNull(int index) const {
    if (index < 0 || index >= static_cast<int>(m_children.size())) return nullptr;
    return m_children[static_cast<size_t>(index)].get();
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (const auto& c : m_children)
        if (!c->m_destroyed && c->m_name == childName) return c.get();
    return nullptr;
}

GameObject* GameObject::FindInSubtree(std::string_view objectName) {
    // A destroyed object ends the search for its whole branch, not just for itself.
    if (m_destroyed) return nullptr;
    if (m_name == objectName) return this;
    for (const auto& c : m_children)
        if (GameObject* found = c->FindInSubtree(objectName)) return found;
    return nullptr;
}

int GameObject::SiblingIndex() const {
    // A root also gets 0, so 0 does not prove that the object is a first child.
    if (!m_parent) return 0;
    const auto& siblings = m_parent->m_children;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

GameObject* GameObject::ResolvePath(std::string_view path) {
    GameObject* current = this;
    size_t start = 0;
    // For "Panel/#0" the first pass finds "Panel" by name and sets start to 6, and the second
    // takes child 0. Empty segments are skipped, so a doubled or trailing slash changes nothing.
    while (current && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string_view segment =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!segment.empty()) {
            // A lone "#" is too short for an index and is looked up as a name.
            if (segment.size() > 1 && segment[0] == '#') {
                int index = -1;
                const auto digits = segment.substr(1);
                const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
                // Everything after the "#" must be a number that fits an int: "#2x" gives null,
                // not child 2.
                if (ec != std::errc() || ptr != digits.data() + digits.size()) return nullptr;
                current = current->ChildOrNull(index);
            } else {
                current = current->FindChild(segment);
            }
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return current;
}

Component* GameObject::GetComponentByTypeName(std::string_view typeName) const {
    for (const auto& c : m_components)
        if (!c->IsDestroyed() && c->TypeName() == typeName) return c.get();
    return nullptr;
}

Component* GameObject::Attach(std::shared_ptr<Component> component, std::string typeName) {
    if (!component) return nullptr;
    // The owner must be set before the runtime hears of the component and before Awake, since
    // transform() and runtime() go through it.
    component->m_owner = this;
    if (!typeName.empty()) component->m_typeName = std::move(typeName);
    Component* raw = component.get();
    m_components.push_back(component);
    m_runtime->OnComponentAttached(component);
    if (!m_building && !component->m_awoken) {
        // Set before the call, so that a nested WakeComponents does not wake the component a
        // second time.
        component->m_awoken = true;
        component->Awake();
    }
    return raw;
}

bool GameObject::IsPersistent() const {
    const GameObject* root = this;
    while (root->m_parent) root = root->m_parent;
    // Only the root's flag counts, so a child moved under another root takes on that root's
    // persistence.
    return root->m_persistent;
}

void GameObject::WakeComponents() {
    m_building = false;
    // Awake may add components or children; index loops see the additions.
    for (size_t i = 0; i < m_components.size(); ++i) {
        // A copy, not a reference: Awake may grow the vector and move its elements.
        auto component = m_components[i];
        if (component->m_awoken || component->m_destroyed) continue;
        component->m_awoken = true;
        component->Awake();
        // Awake may destroy this object; its remaining components and children then stay asleep.
        if (m_destroyed) return;
    }
    for (size_t i = 0; i < m_children.size(); ++i) {
        auto child = m_children[i];
        child->WakeComponents();
    }
}

void GameObject::MarkDestroyedRecursive() {
    if (m_destroyed) return;
    // The flag goes up first, so handles to this object already read as null during OnDestroy, and
    // a nested destroy of it returns at once.
    m_destroyed = true;
    for (size_t i = 0; i < m_components.size(); ++i) {
        auto component = m_components[i];
        if (component->m_destroyed) continue;
        component->m_destroyed = true;
        // A component that never woke gets no OnDestroy, so clean-up code can rely on Awake having
        // been called.
        if (component->m_awoken) component->OnDestroy();
    }
    for (size_t i = 0; i < m_children.size(); ++i) {
        auto child = m_children[i];
        child->MarkDestroyedRecursive();
    }
}

std::shared_ptr<GameObject> GameObject::DetachChild(GameObject& child) {
    auto it = std::find_if(m_children.begin(), m_children.end(),
                           [&](const std::shared_ptr<GameObject>& c) { return c.get() == &child; });
    if (it == m_children.end()) return nullptr;
    // Ownership is taken out before the erase, because erasing the only owner would free the child
    // while it is still in use.
    std::shared_ptr<GameObject> owned = std::move(*it);
    m_children.erase(it);
    child.m_parent = nullptr;
    return owned;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == m_parent) return;
    // Walks up from the new parent. Meeting this object there would close a loop, in which objects
    // own each other and walks to the root never end.
    for (GameObject* p = newParent; p; p = p->m_parent) {
        if (p == this) {
            LogError("cannot place object '" + m_name + "' under its own descendant '" + newParent->m_name + "'");
            return;
        }
    }
    // World values must be read before the move, because they depend on the old parent.
    const Vec3 worldPosition = m_transform.position();
    const float worldRotation = m_transform.rotationZ();
    const Vec3 worldScale = m_transform.lossyScale();

    std::shared_ptr<GameObject> self = m_parent ? m_parent->DetachChild(*this) : m_runtime->TakeRoot(*this);
    if (!self) return;
    if (newParent) {
        m_parent = newParent;
        newParent->m_children.push_back(std::move(self));
    } else {
        // m_parent is already null here: a move to the roots starts from a parent, and DetachChild
        // cleared the link.
        m_runtime->AddRoot(std::move(self));
    }

    if (!worldPositionStays) return;
    Vec3 parentScale = Vec3::One();
    float parentRotation = 0;
    if (m_parent) {
        parentScale = m_parent->transform().lossyScale();
        parentRotation = m_parent->transform().rotationZ();
    }
    auto divide = [](float a, float b, float fallback) { return b != 0 ? a / b : fallback; };
    const Vec3 local = m_transform.localScale();
    // A world scale of 2 under a parent scale of 4 becomes a local 0.5; a parent scale of 0 keeps
    // the old local value. Rotation is a difference: 90 under a parent at 30 becomes 60.
    m_transform.SetLocalScale({divide(worldScale.x, parentScale.x, local.x), divide(worldScale.y, parentScale.y, local.y),
                               divide(worldScale.z, parentScale.z, local.z)});
    m_transform.SetLocalRotationZ(worldRotation - parentRotation);
    m_transform.SetPosition(worldPosition);
}

} // namespace eng
