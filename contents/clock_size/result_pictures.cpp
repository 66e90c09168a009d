/*
 * Fetches a result picture from the running app's resources and puts it into an object's image,
 * with a missing target, image or picture handled here rather than by the caller.
 */
#include "contents/clock_size/result_pictures.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"

namespace sansu {

std::shared_ptr<eng::Sprite> LoadPicture(const char* resourcePath) {
    return eng::Current().resources().LoadSprite(resourcePath);
}

void ShowPicture(eng::GameObject* target, const std::shared_ptr<eng::Sprite>& picture, std::string_view who) {
    if (!target) return;
    auto* image = target->GetComponent<eng::Image>();
    if (!image) {
        eng::LogError(std::string(who) + ": '" + target->name() + "' has no image for its picture");
        return;
    }
    image->SetSprite(picture);
    // Alpha is written both ways, so an image turned transparent by a missing picture comes back
    // with the next one that loads.
    image->SetAlpha(picture ? 1.0f : 0.0f);
}

} // namespace sansu
