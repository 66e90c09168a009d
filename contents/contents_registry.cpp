#include "contents/contents_registry.h"

#include "engine/scene/component_registry.h"

namespace sansu {

void RegisterContentsComponents(eng::ComponentRegistry& /*registry*/) {}

} // namespace sansu
