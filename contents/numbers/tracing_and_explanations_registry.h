#pragma once
namespace eng { class ComponentRegistry; }

namespace sansu {

// Registers the mode and button classes of the digit tracing 1_2 and the explanations 1_1, 2_1 and 8_1.
void RegisterTracingAndExplanationComponents(eng::ComponentRegistry& registry);

} // namespace sansu
