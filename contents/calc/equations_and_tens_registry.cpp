#include "contents/calc/equations_and_tens_registry.h"

#include "engine/scene/component_registry.h"

namespace sansu {

void RegisterEquationsAndTensComponents(eng::ComponentRegistry& /*registry*/) {}

} // namespace sansu
