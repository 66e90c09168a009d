/*
 * Gives modes null-tolerant access to the parts of their objects: a failed lookup becomes a null
 * pointer or an empty text that the caller must be ready for.
 */
#include "contents/common/mode_parts.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace sansu {
namespace {

// Shared by TextOn and ImageOn, which differ only in the component type and the word logged.
template <class T>
T* ComponentOn(eng::GameObject* object, std::string_view who, const char* what) {
    if (!object) return nullptr;
    auto* component = object->GetComponent<T>();
    if (!component) eng::LogError(std::string(who) + ": '" + object->name() + "' has no " + what);
    return component;
}

} // namespace

eng::Text* TextOn(eng::GameObject* object, std::string_view who) { return ComponentOn<eng::Text>(object, who, "Text"); }

eng::Image* ImageOn(eng::GameObject* object, std::string_view who) {
    return ComponentOn<eng::Image>(object, who, "Image");
}

std::string ListEntry(const std::vector<std::string>& list, int index, std::string_view who,
                      std::string_view listName) {
    // The sign is tested before the cast to size_t, since -1 would turn into a huge index.
    if (index >= 0 && index < static_cast<int>(list.size())) return list[static_cast<size_t>(index)];
    eng::LogError(std::string(who) + ": " + std::string(listName) + " has no entry " + std::to_string(index) +
                  " (the level's tables are not built)");
    return "";
}

// Hides by scale alone, so the object stays active and can still be found; any other scale it had
// is overwritten.
void ShowPart(eng::GameObject* object, bool shown) {
    if (!object) return;
    const float scale = shown ? 1.0f : 0.0f;
    object->transform().SetLocalScale({scale, scale, scale});
}

} // namespace sansu
