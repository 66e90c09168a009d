#pragma once
namespace eng { class ComponentRegistry; }

namespace sansu {

// Registers the mode and button classes of the equation word problems 14_1 and the calculations with tens 16_1 and 16_2.
void RegisterEquationsAndTensComponents(eng::ComponentRegistry& registry);

} // namespace sansu
