/*
 * Looks up a part's Text or a list entry, and turns a miss into a null or an empty string so that
 * callers can go on.
 */
#include "contents/addsub10/word_problem_parts.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace sansu {

eng::Text* TextOn(eng::GameObject* object, std::string_view who) {
    if (!object) return nullptr;
    auto* text = object->GetComponent<eng::Text>();
    if (!text) eng::LogError(std::string(who) + ": '" + object->name() + "' has no Text");
    return text;
}

std::string ListEntry(const std::vector<std::string>& list, int index, std::string_view who,
                      std::string_view listName) {
    // Both ends are tested, so a negative index also takes the logged path below.
    if (index >= 0 && index < static_cast<int>(list.size())) return list[index];
    eng::LogError(std::string(who) + ": " + std::string(listName) + " has no entry " + std::to_string(index) +
                  " (the level's tables are not built)");
    return "";
}

} // namespace sansu
