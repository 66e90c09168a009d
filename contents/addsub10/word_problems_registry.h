#pragma once
namespace eng { class ComponentRegistry; }

namespace sansu {

// Registers the mode and button classes of the picture and word problems 4_2, 4_3, 6_2 and 6_3.
void RegisterWordProblemComponents(eng::ComponentRegistry& registry);

} // namespace sansu
