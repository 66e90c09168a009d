#include "shell/shell_registry.h"

#include "engine/scene/component_registry.h"

namespace sansu {

void RegisterShellComponents(eng::ComponentRegistry& /*registry*/) {}

} // namespace sansu
