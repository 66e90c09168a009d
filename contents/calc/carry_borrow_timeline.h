#pragma once
// The timeline steps that the explanations of carrying (11_1) and borrowing (12_1) share.
// Paths are below the page: child 0 the heading (title, written calculation, words after
// it), child 1 the blocks with their number texts, child 2 the result box (its child 0 the
// typed sentence), child 3 the demonstration button, child 4 the page's button.
#include <functional>
#include <string>

#include "contents/common/explanation_timeline.h"

namespace sansu {

// From `after`: the title typed in over 1 s, the written calculation faded in over 1 s
// 1.5 s later, and "を ブロックで みると" typed in over 1 s 2.5 s after the title.
void PlayHeading(ExplanationTimeline& page, const std::string& title, float after);

// Every block of the row grows over 0.2 s, one 0.05 s after the other from `after`, however
// many the row holds.
void GrowBlocksOneByOne(ExplanationTimeline& page, const std::string& rowPath, float after);

// The number text's colour alpha fades to 1 over 1 s (Linear) from `after`; `spoken` is
// said when the fade starts.
void FadeInNumber(ExplanationTimeline& page, const std::string& path, int spoken, float after);

// Relabels a number text: it shrinks over 0.2 s (InBack) from `after`, then shows `number`
// and pops in over 0.2 s, the number being spoken as the pop-in starts.
void RelabelNumber(const ExplanationTimeline& page, const std::string& path, int number, float after);

// Moves the object's world x by `dx` from where it is now (read at once) over `over` from
// `after`.
void ShiftWorldX(ExplanationTimeline& page, const std::string& path, float dx, float after, float over);

// The result box pops in over 0.5 s from `after`; then its sentence is typed in over 3 s;
// then the page's button pops in over 0.4 s after 0.3 s. `atButtonStart` (may be empty)
// runs when that pop-in starts.
void ShowResult(const ExplanationTimeline& page, std::string sentence, float after,
                std::function<void()> atButtonStart = {});

} // namespace sansu
