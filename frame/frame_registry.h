#pragma once
namespace eng { class ComponentRegistry; }

namespace sansu {

// Registers every component class of the frame under the names scenes use.
void RegisterFrameComponents(eng::ComponentRegistry& registry);

} // namespace sansu
