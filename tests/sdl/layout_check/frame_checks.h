#pragma once
// The two halves of the frame review (frame_review.h): texts and pressable objects.
#include <vector>

#include "sdl/layout_check/frame_review.h"

namespace layoutcheck {

void CheckTexts(eng::HeadlessApp& app, eng::sdl::SceneRenderer& renderer, eng::sdl::OffscreenTarget& target,
                  std::vector<Finding>& findings);
void CheckPressables(eng::HeadlessApp& app, std::vector<Finding>& findings);

} // namespace layoutcheck
