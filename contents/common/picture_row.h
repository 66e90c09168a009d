#pragma once
// Pictures of the thing a problem counts: a row of image objects showing the first n
// images with the thing's sprite, and a single picture. A sprite that cannot be loaded is
// logged once (by the resources) and its images are hidden, so nothing blank is drawn.
#include <memory>
#include <string>

namespace eng {
class GameObject;
struct Sprite;
} // namespace eng

namespace sansu {

// The sprite at a resource path ("Object/apple"); null when it is missing.
std::shared_ptr<eng::Sprite> LoadPicture(const std::string& resourcePath);

// Image i of the row (child i) gets the sprite and scale 1 if i < count, else scale 0;
// hidden images keep the sprite they had. At once, without tweens. A row with a
// CCounterGrid places the shown images in groups of five. A null row is skipped; a null
// sprite hides every image (and the row's tray).
void ShowPictureRow(eng::GameObject* row, int count, const std::shared_ptr<eng::Sprite>& sprite);

// The object's Image shows the sprite (scale 1), or the object is hidden (scale 0) when
// the sprite is null. A null object is skipped; an object without an Image logs one line.
void ShowPicture(eng::GameObject* picture, const std::shared_ptr<eng::Sprite>& sprite);

} // namespace sansu
