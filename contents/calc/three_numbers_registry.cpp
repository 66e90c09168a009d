#include "contents/calc/three_numbers_registry.h"

#include "engine/scene/component_registry.h"

namespace sansu {

void RegisterThreeNumbersComponents(eng::ComponentRegistry& /*registry*/) {}

} // namespace sansu
