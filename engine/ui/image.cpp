/*
 * Resolves a resource path to a sprite, replacing whatever the image held before.
 */
#include "engine/ui/image.h"

#include "engine/core/runtime.h"
#include "engine/resources/resources.h"

namespace eng {

void Image::SetSpritePath(const std::string& resourcePath) {
    m_sprite = runtime().resources().LoadSprite(resourcePath);
}

} // namespace eng
