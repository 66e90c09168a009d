/*
 * Loads sprites and hides a picture through its alpha, leaving the object's scale alone.
 */
#include "contents/numbers/counting_parts.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace sansu {

std::shared_ptr<eng::Sprite> LoadCountingSprite(const std::string& resourcePath) {
    return eng::Current().resources().LoadSprite(resourcePath);
}

void ShowSpriteOrNothing(eng::Image& image, const std::shared_ptr<eng::Sprite>& sprite) {
    // A null sprite is assigned too, so the previous picture does not remain behind the alpha of
    // 0.
    image.SetSprite(sprite);
    image.SetAlpha(sprite ? 1.0f : 0.0f);
}

} // namespace sansu
