#pragma once
// Looks at the current frame of a headless app as a child sees it: every text that is
// shown must fit its box, break only between phrases (none but its own breaks when it
// has some) and stand out from what lies behind it; every object a tap reaches must be
// at least 88 x 88 canvas units and lie 40 units inside the canvas.
#include <string>
#include <vector>

namespace eng {
class HeadlessApp;
}
namespace eng::sdl {
class OffscreenTarget;
class SceneRenderer;
}

namespace layoutcheck {

inline constexpr float kMinPressSize = 88;
inline constexpr float kMinEdgeDistance = 40;

struct Finding {
    std::string path;    // the object, from the root
    std::string problem;
};

// The renderer must draw into `target`, which has the app's screen size.
std::vector<Finding> ReviewFrame(eng::HeadlessApp& app, eng::sdl::SceneRenderer& renderer,
                                  eng::sdl::OffscreenTarget& target);

} // namespace layoutcheck
