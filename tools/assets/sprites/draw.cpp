/*
 * Rasterises shapes by asking each for its distance at a pixel's centre, negative inside and
 * positive outside, and turning that into coverage. The paint's colour is weighted by the coverage
 * and blended onto the image. The hard and the soft fill differ only in their coverage function.
 */
#include "tools/assets/sprites/draw.hpp"

#include <algorithm>

namespace sprites {

namespace {

float smoothstep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

template <typename Coverage>
void paint_pixels(Image& image, const Shape& shape, const Paint& paint, Coverage coverage) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float c = coverage(shape(p));
            if (c <= 0.0f) continue;
            image.blend(x, y, paint(p).premultiplied(c));
        }
    }
}

} // namespace

Paint solid(Colour colour) {
    return [=](Vec2) { return colour; };
}

Paint vertical_gradient(float top, float bottom, Colour top_colour, Colour bottom_colour) {
    return [=](Vec2 p) { return top_colour.mixed(bottom_colour, std::clamp((p.y - top) / (bottom - top), 0.0f, 1.0f)); };
}

Paint radial_gradient(Vec2 centre, float radius, Colour inner, Colour outer) {
    return [=](Vec2 p) { return inner.mixed(outer, std::clamp(length(p - centre) / radius, 0.0f, 1.0f)); };
}

void fill(Image& image, const Shape& shape, const Paint& paint) {
    // Full at half a pixel inside, 0.5 on the outline, nothing at half a pixel outside.
    paint_pixels(image, shape, paint, [](float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); });
}

void fill(Image& image, const Shape& shape, Colour colour) { fill(image, shape, solid(colour)); }

void fill_soft(Image& image, const Shape& shape, Colour colour, float blur) {
    // blur must be above zero, or smoothstep divides by zero. Coverage falls from 1 at -blur to 0
    // at +blur.
    paint_pixels(image, shape, solid(colour), [blur](float d) { return 1.0f - smoothstep(-blur, blur, d); });
}

} // namespace sprites
