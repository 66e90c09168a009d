#pragma once
// Small lookups the picture and word-problem modes share: the text on a part of the mode
// object and an entry of one of their per-run lists, each with one log line when missing.
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GameObject;
class Text;
} // namespace eng

namespace sansu {

// The Text on the object; null (and one log line naming `who`) when the object is null
// or has none. A null object has already been logged by the part lookup.
eng::Text* TextOn(eng::GameObject* object, std::string_view who);

// list[index]; an empty text (and one log line) when the list does not reach the index,
// as after DestoryObject dropped it.
std::string ListEntry(const std::vector<std::string>& list, int index, std::string_view who,
                      std::string_view listName);

} // namespace sansu
