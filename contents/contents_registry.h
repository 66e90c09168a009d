#pragma once
namespace eng { class ComponentRegistry; }

namespace sansu {

// Registers every component class of the contents under the names scenes use.
void RegisterContentsComponents(eng::ComponentRegistry& registry);

} // namespace sansu
