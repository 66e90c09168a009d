#include "contents/addsub10/explanations_registry.h"

#include "engine/scene/component_registry.h"

namespace sansu {

void RegisterAddSubExplanationComponents(eng::ComponentRegistry& /*registry*/) {}

} // namespace sansu
