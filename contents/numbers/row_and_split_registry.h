#pragma once
namespace eng { class ComponentRegistry; }

namespace sansu {

// Registers the mode and button classes of the gaps in a row of five (1_4) and the number splitting (3_1).
void RegisterRowAndSplitComponents(eng::ComponentRegistry& registry);

} // namespace sansu
