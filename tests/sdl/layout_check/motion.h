#pragma once
// Whether an object is in motion: a tween runs (or waits) on it, on one of its components
// or on an object above it. The check looks at objects at rest; while something grows
// in, slides or fades, the state the script reaches next shows it at rest.
namespace eng {
class GameObject;
}

namespace layoutcheck {

bool InMotion(const eng::GameObject& object);

} // namespace layoutcheck
