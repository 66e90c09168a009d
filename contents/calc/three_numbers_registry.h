#pragma once
namespace eng { class ComponentRegistry; }

namespace sansu {

// Registers the mode and button classes of the three-number calculations and word problems 10_1, 10_2 and 10_3.
void RegisterThreeNumbersComponents(eng::ComponentRegistry& registry);

} // namespace sansu
