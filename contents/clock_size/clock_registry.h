#pragma once
namespace eng { class ComponentRegistry; }

namespace sansu {

// Registers the mode and button classes of the clock contents 9_1, 9_2 and 9_3.
void RegisterClockComponents(eng::ComponentRegistry& registry);

} // namespace sansu
