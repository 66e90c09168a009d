#pragma once
// The explanation background: two decorations of the scene that swing to a target and
// back without end (yoyo), behind the explanation pages. Started by the explanation modes
// and by the digit tracing; nothing stops them but the leave of the scene, which stops
// every tween.
//
//   "BGObject1", rotating form: turns to z = 330 the shortest way over 4 s, InOutQuint
//                (it swings between its start angle in the scene data and 330);
//                sliding form: moves to world x = 200 over 4 s, InOutQuint.
//   "BGObject2", both forms:   moves to world y = -550 over 5 s, InOutQuad.
#include <string_view>

namespace sansu {

enum class ExplanationBackground { Rotating, Sliding };

// Starts both decorations; a missing one logs one line naming `who` and is skipped.
void StartExplanationBackground(ExplanationBackground form, std::string_view who);

} // namespace sansu
