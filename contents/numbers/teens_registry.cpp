#include "contents/numbers/teens_registry.h"

#include "engine/scene/component_registry.h"

namespace sansu {

void RegisterTeensComponents(eng::ComponentRegistry& /*registry*/) {}

} // namespace sansu
