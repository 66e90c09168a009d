#pragma once
// What a child can press or must read on the screen right now, and whether it lies inside
// the window and (for what takes presses) takes a tap at its centre through the real hit
// test. Objects under a layer that covers the whole screen on purpose (an open dialog's
// dimmer, the level-select menu, the cover) are inside-checked but not tapped.
#include <string>
#include <vector>

namespace eng {
class Runtime;
}

namespace testsupport {

struct ScreenLayoutReport {
    std::vector<std::string> pressable; // paths of the visible objects that take presses
    std::vector<std::string> covered;   // of those, the ones a full-screen layer lies over
    std::vector<std::string> problems;  // one line per fault
};

ScreenLayoutReport CheckScreenLayout(eng::Runtime& runtime);

// True when `report.pressable` holds an object path ending in `name`.
bool HasPressable(const ScreenLayoutReport& report, const std::string& name);

} // namespace testsupport
