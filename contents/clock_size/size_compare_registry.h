#pragma once
namespace eng { class ComponentRegistry; }

namespace sansu {

// Registers the mode and button classes of the comparisons of lengths, volumes and areas 13_1, 13_2 and 13_3.
void RegisterSizeCompareComponents(eng::ComponentRegistry& registry);

} // namespace sansu
