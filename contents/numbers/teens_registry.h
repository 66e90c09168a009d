#pragma once
namespace eng { class ComponentRegistry; }

namespace sansu {

// Registers the mode and button classes of the teen sums 8_2 and 8_3 and the counting of tens and ones 15_1.
void RegisterTeensComponents(eng::ComponentRegistry& registry);

} // namespace sansu
