/*
 * Measures, cuts out, flips and rescales finished pictures. Each function leaves its source
 * untouched and returns a new image or box. Trimming text takes two steps, finding the visible box
 * and then cropping to it, and the result can go on to be resized. Resizing runs the same one-axis
 * routine twice, and centred fitting builds on that.
 */
#include "tools/assets/sprites/resample.hpp"

#include <algorithm>
#include <cmath>

namespace sprites {

std::optional<PixelBox> visible_bounds(const Image& image, float min_alpha) {
    // The limits start inside out, so the first pixel that counts replaces them all. If right is
    // still -1 at the end, no pixel counted.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.at(x, y).a >= min_alpha) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return std::nullopt;
    // Both ends are included, hence the + 1: columns 3 to 7 give a width of 5.
    return PixelBox{left, top, right - left + 1, bottom - top + 1};
}

Image mirror(const Image& image) {
    Image out(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) out.at(image.width() - 1 - x, y) = image.at(x, y);
    return out;
}

// The box is not clipped, so it must lie within the image.
Image crop(const Image& image, PixelBox box) {
    Image out(box.width, box.height);
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x) out.at(x, y) = image.at(box.left + x, box.top + y);
    return out;
}

namespace {

float cubic_weight(float t) {
    t = std::abs(t);
    // The weight is 1 at distance 0 and 0 at distances 1 and 2. In between it is 0.5625 at 0.5 and
    // -0.0625 at 1.5; the negative part keeps edges crisp.
    if (t < 1) return 1.5f * t * t * t - 2.5f * t * t + 1;
    if (t < 2) return -0.5f * t * t * t + 2.5f * t * t - 4 * t + 2;
    return 0;
}

// One pass along x or y; `scale` = output size / input size. When shrinking,
// the kernel widens so that every source pixel contributes.
Image resize_axis(const Image& source, int new_size, bool horizontal) {
    const int old_size = horizontal ? source.width() : source.height();
    const float scale = static_cast<float>(new_size) / static_cast<float>(old_size);
    // Halving gives a support of 2, so the kernel reaches 4 source pixels to each side instead of
    // 2.
    const float support = scale < 1 ? 1 / scale : 1.0f;
    Image out(horizontal ? new_size : source.width(), horizontal ? source.height() : new_size);
    const int lines = horizontal ? source.height() : source.width();
    for (int i = 0; i < new_size; ++i) {
        // Maps pixel centres, not corners: when halving, output pixel 0 falls at 0.5, midway
        // between source pixels 0 and 1.
        const float centre = (static_cast<float>(i) + 0.5f) / scale - 0.5f;
        const int first = static_cast<int>(std::floor(centre - 2 * support));
        const int last = static_cast<int>(std::ceil(centre + 2 * support));
        for (int line = 0; line < lines; ++line) {
            Rgba sum;
            float total = 0;
            for (int k = first; k <= last; ++k) {
                const float w = cubic_weight((static_cast<float>(k) - centre) / support);
                if (w == 0) continue;
                // Positions beyond the border reuse the edge pixel, so borders do not fade out.
                const int s = std::clamp(k, 0, old_size - 1);
                const Rgba& px = horizontal ? source.at(s, line) : source.at(line, s);
                sum.r += px.r * w;
                sum.g += px.g * w;
                sum.b += px.b * w;
                sum.a += px.a * w;
                total += w;
            }
            // The sampled weights need not add up to 1, above all with a widened kernel, so the
            // sum is divided by their total.
            Rgba value{sum.r / total, sum.g / total, sum.b / total, sum.a / total};
            // Negative weights can overshoot. Alpha is clamped first because it is the upper limit
            // for the premultiplied colours.
            value.a = std::clamp(value.a, 0.0f, 1.0f);
            value.r = std::clamp(value.r, 0.0f, value.a);
            value.g = std::clamp(value.g, 0.0f, value.a);
            value.b = std::clamp(value.b, 0.0f, value.a);
            (horizontal ? out.at(i, line) : out.at(line, i)) = value;
        }
    }
    return out;
}

} // namespace

Image resize(const Image& image, int width, int height) {
    return resize_axis(resize_axis(image, width, true), height, false);
}

Image fit_centred(const Image& picture, int size, int margin) {
    const int room = std::max(size - 2 * margin, 1);
    const float scale = std::min(static_cast<float>(room) / static_cast<float>(picture.width()),
                                 static_cast<float>(room) / static_cast<float>(picture.height()));
    // At least 1 px is kept: a 1000 x 2 picture fitted into 64 px would otherwise round to a
    // height of 0.
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(picture.width()) * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(picture.height()) * scale)));
    Image out(size, size);
    composite(out, resize(picture, width, height), (size - width) / 2, (size - height) / 2);
    return out;
}

} // namespace sprites
