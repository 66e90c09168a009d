// Cropping and scaling of rendered pictures.
#pragma once

#include "tools/assets/sprites/image.hpp"

#include <optional>

namespace sprites {

struct PixelBox {
    int left = 0, top = 0, width = 0, height = 0;
};

// The smallest box holding every visibly covered pixel; nothing when the image is empty.
std::optional<PixelBox> visible_bounds(const Image& image, float min_alpha = 1.0f / 255.0f);

Image crop(const Image& image, PixelBox box);

// The image mirrored left to right.
Image mirror(const Image& image);

// Resizes with a Catmull-Rom cubic (premultiplied, so edges do not darken).
Image resize(const Image& image, int width, int height);

// Scales `picture` to fit inside `size` x `size` less `margin` on each side,
// keeping its proportions, and centres it on a transparent square.
Image fit_centred(const Image& picture, int size, int margin);

} // namespace sprites
