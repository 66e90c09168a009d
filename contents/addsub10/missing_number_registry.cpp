#include "contents/addsub10/missing_number_registry.h"

#include "engine/scene/component_registry.h"

namespace sansu {

void RegisterMissingNumberComponents(eng::ComponentRegistry& /*registry*/) {}

} // namespace sansu
