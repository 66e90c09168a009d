#include "contents/addsub10/word_problems_registry.h"

#include "engine/scene/component_registry.h"

namespace sansu {

void RegisterWordProblemComponents(eng::ComponentRegistry& /*registry*/) {}

} // namespace sansu
