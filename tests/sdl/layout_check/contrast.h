#pragma once
// Contrast of text against what lies behind it, as the relative-luminance ratio of the
// web content accessibility guidelines: (lighter + 0.05) / (darker + 0.05), 1 to 21.
#include <cstdint>

namespace layoutcheck {

struct Rgb {
    float r = 0, g = 0, b = 0; // sRGB, 0 to 1
};

Rgb FromArgb(uint32_t argb);
float RelativeLuminance(Rgb c);
float ContrastRatio(Rgb a, Rgb b);
// `top` drawn with `alpha` over `bottom`.
Rgb Over(Rgb top, float alpha, Rgb bottom);

// The least ratio text must have: small text (under 40 px at the reference size) needs more.
inline constexpr int kLargeTextPixels = 40;
inline constexpr float kLargeTextRatio = 3.0f;
inline constexpr float kSmallTextRatio = 4.5f;
inline float RequiredRatio(int pixelSize) { return pixelSize < kLargeTextPixels ? kSmallTextRatio : kLargeTextRatio; }

} // namespace layoutcheck
