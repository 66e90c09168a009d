#include "contents/clock_size/size_compare_registry.h"

#include "engine/scene/component_registry.h"

namespace sansu {

void RegisterSizeCompareComponents(eng::ComponentRegistry& /*registry*/) {}

} // namespace sansu
