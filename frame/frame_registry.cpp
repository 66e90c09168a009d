#include "frame/frame_registry.h"

#include "engine/scene/component_registry.h"

namespace sansu {

void RegisterFrameComponents(eng::ComponentRegistry& /*registry*/) {}

} // namespace sansu
