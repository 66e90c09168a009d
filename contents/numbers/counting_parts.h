#pragma once
// The parts the counting modes fill in: pictures that show a sprite, or nothing at all when
// the sprite could not be loaded (the resources log the missing file once), never the
// blank rectangle an image without a sprite would draw.
#include <memory>
#include <string>

namespace eng {
class GameObject;
class Image;
class Text;
struct Sprite;
} // namespace eng

namespace sansu {

// The sprite at a resource path ("Object/apple"); null when it is missing.
std::shared_ptr<eng::Sprite> LoadCountingSprite(const std::string& resourcePath);

// The image shows the sprite (opaque), or draws nothing when the sprite is null.
void ShowSpriteOrNothing(eng::Image& image, const std::shared_ptr<eng::Sprite>& sprite);

} // namespace sansu
