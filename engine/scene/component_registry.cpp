/*
 * Keeps a map from type names to factories and makes components from it by name.
 * WithEngineComponents fills a new registry with the engine's types, and further names can be
 * added to it afterwards through the same Add. Create runs the stored factory and stamps the
 * result with the name it was found under.
 */
#include "engine/scene/component_registry.h"

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/line_renderer.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/polygon_collider.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"

namespace eng {

std::shared_ptr<ComponentRegistry> ComponentRegistry::WithEngineComponents() {
    auto registry = std::make_shared<ComponentRegistry>();
    registry->Register<Image>("Image");
    registry->Register<Text>("Text");
    registry->Register<Canvas>("Canvas");
    registry->Register<CanvasScaler>("CanvasScaler");
    registry->Register<CanvasGroup>("CanvasGroup");
    registry->Register<RectMask>("RectMask");
    registry->Register<AudioSource>("AudioSource");
    registry->Register<LineRenderer>("LineRenderer");
    registry->Register<ParticleSystem>("ParticleSystem");
    registry->Register<PolygonCollider2D>("PolygonCollider2D");
    registry->Register<Button>("Button");
    registry->Register<EventTrigger>("EventTrigger");
    return registry;
}

void ComponentRegistry::Add(std::string name, Factory factory) {
    // Create calls the stored function without testing it, and calling an empty std::function
    // throws, so an empty one is refused here.
    if (!factory) {
        LogError("component registry: no factory given for '" + name + "'");
        return;
    }
    // `name` has been moved from after this line, so the warning takes the name from the map
    // entry.
    auto [it, added] = m_factories.insert_or_assign(std::move(name), std::move(factory));
    if (!added) LogWarning("component registry: '" + it->first + "' registered again; the last registration wins");
}

bool ComponentRegistry::Has(std::string_view name) const { return m_factories.find(name) != m_factories.end(); }

std::shared_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    const auto it = m_factories.find(name);
    if (it == m_factories.end()) return nullptr;
    std::shared_ptr<Component> component = it->second();
    // Set after construction, so a component's constructor cannot see its type name yet. A factory
    // that returns null passes through as null.
    if (component) component->m_typeName = it->first;
    return component;
}

// Names come out in ascending order, as the map keeps them.
std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(m_factories.size());
    for (const auto& [name, factory] : m_factories) names.push_back(name);
    return names;
}

} // namespace eng
