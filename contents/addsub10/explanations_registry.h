#pragma once
namespace eng { class ComponentRegistry; }

namespace sansu {

// Registers the mode and button classes of the explanation scenes 4_1 and 6_1.
void RegisterAddSubExplanationComponents(eng::ComponentRegistry& registry);

} // namespace sansu
