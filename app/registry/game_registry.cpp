/*
 * Builds a new registry on each call, starting from the engine's components and letting shell,
 * frame and contents add theirs to the same object.
 */
#include "app/registry/game_registry.h"

#include "contents/contents_registry.h"
#include "engine/scene/component_registry.h"
#include "frame/frame_registry.h"
#include "shell/shell_registry.h"

namespace sansu {

std::shared_ptr<eng::ComponentRegistry> MakeGameRegistry() {
    auto registry = eng::ComponentRegistry::WithEngineComponents();
    RegisterShellComponents(*registry);
    RegisterFrameComponents(*registry);
    RegisterContentsComponents(*registry);
    return registry;
}

} // namespace sansu
