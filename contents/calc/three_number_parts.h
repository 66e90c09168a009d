#pragma once
// Small pieces the three-number modes share: the text on a part of the mode object, the
// two operator texts of 10_3, hiding and showing parts at once, and the entry of a per-run
// list. Each logs one line naming `who` when something is missing.
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GameObject;
class Text;
} // namespace eng

namespace sansu {

// The Text on the object; null when the object is null (already logged by the part
// lookup) or has no Text (logged here).
eng::Text* TextOfPart(eng::GameObject* object, std::string_view who);

// Writes the signs of the pattern into the two operator texts: "＋" and "－" for
// leftPlus, "－" and "＋" otherwise. A null part is skipped.
void WriteOperatorPattern(eng::GameObject* first, eng::GameObject* second, bool leftPlus, std::string_view who);

// Scale 1 (shown) or 0 (hidden) at once; a null object is skipped.
void ShowPart(eng::GameObject* object, bool shown);

// list[index]; an empty text (and one log line) when the list does not reach the index, as
// when the level's tables were dropped.
std::string EntryOfList(const std::vector<std::string>& list, int index, std::string_view who,
                      std::string_view listName);

} // namespace sansu
