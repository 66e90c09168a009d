#pragma once
// A headless app with every component class of the game registered.
#include <memory>

#include "app/registry/game_registry.h"
#include "engine/headless/headless_app.h"

namespace testsupport {

inline eng::HeadlessOptions GameOptions(eng::HeadlessOptions options = {}) {
    if (!options.registry) options.registry = sansu::MakeGameRegistry();
    return options;
}

} // namespace testsupport
