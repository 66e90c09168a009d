#pragma once
namespace eng { class ComponentRegistry; }

namespace sansu {

// Registers the mode and button classes of the plus/minus counter (1_3) and the n-th from a side (2_2).
void RegisterCountingComponents(eng::ComponentRegistry& registry);

} // namespace sansu
