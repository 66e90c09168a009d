#include "contents/clock_size/clock_registry.h"

#include "engine/scene/component_registry.h"

namespace sansu {

void RegisterClockComponents(eng::ComponentRegistry& /*registry*/) {}

} // namespace sansu
