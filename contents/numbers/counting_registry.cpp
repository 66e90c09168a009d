#include "contents/numbers/counting_registry.h"

#include "engine/scene/component_registry.h"

namespace sansu {

void RegisterCountingComponents(eng::ComponentRegistry& /*registry*/) {}

} // namespace sansu
