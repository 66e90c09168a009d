#pragma once
namespace eng { class ComponentRegistry; }

namespace sansu {

// Registers every component class of the shell under the names scenes use.
void RegisterShellComponents(eng::ComponentRegistry& registry);

} // namespace sansu
