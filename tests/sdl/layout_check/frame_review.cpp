/*
 * Runs the text check and then the pressable check on one frame, both adding to the list that is
 * returned.
 */
#include "sdl/layout_check/frame_review.h"

#include "sdl/layout_check/frame_checks.h"

namespace layoutcheck {

std::vector<Finding> ReviewFrame(eng::HeadlessApp& app, eng::sdl::SceneRenderer& renderer,
                                  eng::sdl::OffscreenTarget& target) {
    std::vector<Finding> findings;
    CheckTexts(app, renderer, target, findings);
    CheckPressables(app, findings);
    return findings;
}

} // namespace layoutcheck
