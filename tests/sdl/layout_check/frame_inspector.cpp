/*
 * Gathers what is found in one frame into a single list, texts first and pressable objects after
 * them.
 */
#include "sdl/layout_check/frame_inspector.h"

#include "sdl/layout_check/inspections.h"

namespace layoutcheck {

std::vector<Finding> InspectFrame(eng::HeadlessApp& app, eng::sdl::SceneRenderer& renderer,
                                  eng::sdl::OffscreenTarget& target) {
    std::vector<Finding> findings;
    InspectTexts(app, renderer, target, findings);
    InspectPressables(app, findings);
    return findings;
}

} // namespace layoutcheck
