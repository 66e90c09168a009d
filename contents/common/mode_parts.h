#pragma once
// Lookups every mode makes on the parts of its mode object, each logging one line when
// something is missing so a broken scene file is easy to find and never crashes a mode.
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GameObject;
class Image;
class Text;
} // namespace eng

namespace sansu {

// The Text or Image on the object; null and one log line naming `who` when it has none.
// A null object gives null without a line (its own lookup has logged already).
eng::Text* TextOn(eng::GameObject* object, std::string_view who);
eng::Image* ImageOn(eng::GameObject* object, std::string_view who);

// list[index]; an empty text and one log line when the list does not reach the index, as
// after DestoryObject dropped the level's tables.
std::string ListEntry(const std::vector<std::string>& list, int index, std::string_view who,
                      std::string_view listName);

// Scale 1 (shown) or 0 (hidden) at once; a null object is skipped.
void ShowPart(eng::GameObject* object, bool shown);

} // namespace sansu
