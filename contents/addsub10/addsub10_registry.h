#pragma once
namespace eng { class ComponentRegistry; }

namespace sansu {

// The mode and button classes of addition and subtraction within 10, under their names.
void RegisterAddSub10Components(eng::ComponentRegistry& registry);

} // namespace sansu
