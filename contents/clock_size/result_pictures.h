#pragma once
// The result pictures of the size comparisons: "Object/circle" for a right answer and
// "Object/cross" for a wrong one, shown in the mode's result image.
#include <memory>
#include <string_view>

namespace eng {
class GameObject;
struct Sprite;
} // namespace eng

namespace sansu {

inline constexpr const char* kCirclePicture = "Object/circle";
inline constexpr const char* kCrossPicture = "Object/cross";

// The sprite at `resourcePath`; null when it is missing (the resources log that once).
std::shared_ptr<eng::Sprite> LoadPicture(const char* resourcePath);

// Puts `picture` into the Image of `target`. A missing picture draws nothing (the image
// turns transparent) rather than a blank rectangle; a target without an Image logs one
// line naming `who`.
void ShowPicture(eng::GameObject* target, const std::shared_ptr<eng::Sprite>& picture, std::string_view who);

} // namespace sansu
