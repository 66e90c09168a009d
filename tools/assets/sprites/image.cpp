/*
 * Converts straight colours to premultiplied ones and blends those into a float raster. Colours
 * are mixed in straight form and become premultiplied just before they reach an image.
 */
#include "tools/assets/sprites/image.hpp"

#include <algorithm>

namespace sprites {

Colour Colour::hex(unsigned rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

Colour Colour::scaled(float factor) const {
    // Above 1 the colour moves towards white: 1.5 goes halfway, 2 or more all the way. Alpha stays
    // the same.
    if (factor <= 1.0f) return {r * factor, g * factor, b * factor, a};
    const float t = std::min(factor - 1.0f, 1.0f);
    return mixed({1, 1, 1, a}, t);
}

Colour Colour::mixed(Colour other, float t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
}

Rgba Colour::premultiplied(float coverage) const {
    const float alpha = std::clamp(a * coverage, 0.0f, 1.0f);
    return {r * alpha, g * alpha, b * alpha, alpha};
}

// Sizes below 1 become 1, so the raster is never empty.
Image::Image(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

void Image::blend(int x, int y, Rgba source) {
    // Clipping here lets composite place a picture partly outside the target.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || source.a <= 0.0f) return;
    Rgba& target = at(x, y);
    // Source alpha 0.5 over an opaque pixel keeps half of it, and alpha stays 0.5 + 0.5 = 1.
    const float keep = 1.0f - source.a;
    target = {source.r + target.r * keep, source.g + target.g * keep, source.b + target.b * keep,
              source.a + target.a * keep};
}

void Image::fill_all(Rgba colour) { std::fill(pixels_.begin(), pixels_.end(), colour); }

void composite(Image& target, const Image& source, int left, int top) {
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) target.blend(left + x, top + y, source.at(x, y));
}

} // namespace sprites
