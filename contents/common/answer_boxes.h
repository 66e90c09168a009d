#pragma once
// The pieces of an answer row. A box is an object whose child 0 carries the text of its
// number and whose child 1, where present, is its counter row: image objects (children
// 0 to size - 1) of which the first n are shown for the number n.
#include <string_view>

namespace eng {
class GameObject;
class Text;
} // namespace eng

namespace sansu {

// The text on child 0 of the box; null (and one log line naming `who`) when missing.
eng::Text* BoxText(eng::GameObject* box, std::string_view who);
// Child 1 of the box; null (and one log line) when missing.
eng::GameObject* BoxCounterRow(eng::GameObject* box, std::string_view who);

// Image i of the row shown (scale 1) iff i < n, else hidden (scale 0); at once. A row
// with a CCounterGrid also places the shown images in groups of five and shows its tray
// (empty for n = 0). A null row is skipped.
void LayoutCounterRow(eng::GameObject* row, int n);
// Every image of the row hidden at once, and its tray with them.
void HideCounterRow(eng::GameObject* row);

// The read-aloud box's action: speaks the number its own text shows; an empty box says
// nothing, a text that is no number logs one line. The text is not changed.
void ReadAloudBox(eng::GameObject& box, std::string_view who);

} // namespace sansu
