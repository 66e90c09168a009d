#include "contents/numbers/table_and_line_registry.h"

#include "engine/scene/component_registry.h"

namespace sansu {

void RegisterTableAndLineComponents(eng::ComponentRegistry& /*registry*/) {}

} // namespace sansu
