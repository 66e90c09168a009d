#pragma once
namespace eng { class ComponentRegistry; }

namespace sansu {

// Registers the mode and button classes of the gap table 15_2 and the number-line segment 15_3.
void RegisterTableAndLineComponents(eng::ComponentRegistry& registry);

} // namespace sansu
