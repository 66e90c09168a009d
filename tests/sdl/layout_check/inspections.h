#pragma once
// The two halves of the frame inspection (frame_inspector.h): texts and pressable objects.
#include <vector>

#include "sdl/layout_check/frame_inspector.h"

namespace layoutcheck {

void InspectTexts(eng::HeadlessApp& app, eng::sdl::SceneRenderer& renderer, eng::sdl::OffscreenTarget& target,
                  std::vector<Finding>& findings);
void InspectPressables(eng::HeadlessApp& app, std::vector<Finding>& findings);

} // namespace layoutcheck
