#pragma once
namespace eng { class ComponentRegistry; }

namespace sansu {

// Registers the mode and button classes of the missing-number sums 5_2 and 7_2.
void RegisterMissingNumberComponents(eng::ComponentRegistry& registry);

} // namespace sansu
