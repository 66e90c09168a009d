/*
 * Unpacks pixel colours, blends them and turns two colours into a contrast ratio by way of their
 * linear-light luminances.
 */
#include "sdl/layout_check/contrast.h"

#include <algorithm>
#include <cmath>

namespace layoutcheck {
namespace {

float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

} // namespace

Rgb FromArgb(uint32_t argb) {
    return {static_cast<float>((argb >> 16) & 0xFF) / 255.0f, static_cast<float>((argb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(argb & 0xFF) / 255.0f};
}

float RelativeLuminance(Rgb c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

// The order of the arguments does not matter: equal colours give 1, black and white 1.05 / 0.05 =
// 21.
float ContrastRatio(Rgb a, Rgb b) {
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Mixes the sRGB values as they are, without making them linear first.
Rgb Over(Rgb top, float alpha, Rgb bottom) {
    const float a = std::clamp(alpha, 0.0f, 1.0f);
    return {top.r * a + bottom.r * (1 - a), top.g * a + bottom.g * (1 - a), top.b * a + bottom.b * (1 - a)};
}

} // namespace layoutcheck
