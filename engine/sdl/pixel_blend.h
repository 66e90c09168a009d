#pragma once
// Arithmetic on premultiplied 0xAARRGGBB pixels, two channels at a time (red and blue in
// one word, alpha and green in another), for the software drawing paths.
#include <cstdint>

namespace eng::sdl::pixel {

// x * f / 255 for each byte pair of `pairs` (0x00XX00YY), rounded.
inline uint32_t ScalePairs255(uint32_t pairs, uint32_t f) {
    uint32_t t = pairs * f + 0x00800080u;
    return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// Every channel times f / 255 (f 0-255).
inline uint32_t Scale255(uint32_t p, uint32_t f) {
    return ScalePairs255(p & 0x00FF00FFu, f) | (ScalePairs255((p >> 8) & 0x00FF00FFu, f) << 8);
}

// Every channel times f / 256 (f 0-256).
inline uint32_t Scale256(uint32_t p, uint32_t f) {
    return (((p & 0x00FF00FFu) * f >> 8) & 0x00FF00FFu) | ((((p >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u);
}

// Linear blend from a to b, weight w (0-256) for b.
inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t iw = 256 - w;
    const uint32_t rb = (((a & 0x00FF00FFu) * iw + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    const uint32_t ag = (((a >> 8) & 0x00FF00FFu) * iw + ((b >> 8) & 0x00FF00FFu) * w) & 0xFF00FF00u;
    return rb | ag;
}

// A premultiplied pixel over the destination.
inline uint32_t Over(uint32_t src, uint32_t dst) {
    const uint32_t sa = src >> 24;
    if (sa == 255) return src;
    if (sa == 0) return dst;
    return src + Scale255(dst, 255 - sa);
}

} // namespace eng::sdl::pixel
