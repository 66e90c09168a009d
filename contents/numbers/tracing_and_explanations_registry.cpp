#include "contents/numbers/tracing_and_explanations_registry.h"

#include "engine/scene/component_registry.h"

namespace sansu {

void RegisterTracingAndExplanationComponents(eng::ComponentRegistry& /*registry*/) {}

} // namespace sansu
