#include "contents/numbers/row_and_split_registry.h"

#include "engine/scene/component_registry.h"

namespace sansu {

void RegisterRowAndSplitComponents(eng::ComponentRegistry& /*registry*/) {}

} // namespace sansu
