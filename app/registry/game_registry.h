#pragma once
// The registry of every component class the scenes may name: the engine's own and the
// app's (shell, frame, contents).
#include <memory>

namespace eng { class ComponentRegistry; }

namespace sansu {

std::shared_ptr<eng::ComponentRegistry> MakeGameRegistry();

} // namespace sansu
