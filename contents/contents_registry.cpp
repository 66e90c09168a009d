#include "contents/contents_registry.h"

#include "contents/addsub10/addsub10_registry.h"
#include "engine/scene/component_registry.h"

namespace sansu {

// One line per family.
void RegisterContentsComponents(eng::ComponentRegistry& registry) {
    RegisterAddSub10Components(registry);
}

} // namespace sansu
