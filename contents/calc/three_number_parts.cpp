#include "contents/calc/three_number_parts.h"

#include "contents/calc/three_number_draws.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace sansu {

eng::Text* TextOfPart(eng::GameObject* object, std::string_view who) {
    if (!object) return nullptr;
    auto* text = object->GetComponent<eng::Text>();
    if (!text) eng::LogError(std::string(who) + ": '" + object->name() + "' has no Text");
    return text;
}

void WriteOperatorPattern(eng::GameObject* first, eng::GameObject* second, bool leftPlus, std::string_view who) {
    if (eng::Text* text = TextOfPart(first, who))
        text->SetText(std::string(FirstSign(ThreeNumberKind::Mixed, leftPlus)));
    if (eng::Text* text = TextOfPart(second, who))
        text->SetText(std::string(SecondSign(ThreeNumberKind::Mixed, leftPlus)));
}

void ShowPart(eng::GameObject* object, bool shown) {
    if (!object) return;
    const float scale = shown ? 1.0f : 0.0f;
    object->transform().SetLocalScale({scale, scale, scale});
}

std::string EntryOfList(const std::vector<std::string>& list, int index, std::string_view who,
                        std::string_view listName) {
    if (index >= 0 && index < static_cast<int>(list.size())) return list[index];
    eng::LogError(std::string(who) + ": " + std::string(listName) + " has no entry " + std::to_string(index) +
                  " (the level's tables are not built)");
    return "";
}

} // namespace sansu
