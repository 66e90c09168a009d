#pragma once
// The inner loops of the software drawing paths: premultiplied pixels laid over a row of
// the target, copied from a row of a picture or sampled from it bilinearly. Eight pixels
// at a time where the processor has AVX2 (looked up once), one at a time elsewhere; both
// give the same pixels.
#include <cstddef>
#include <cstdint>

namespace eng::sdl::pixel {

// out[i] = src[i] over out[i], with src's opacity times alpha / 255 (255: as it is).
void OverRow(uint32_t* out, const uint32_t* src, int count, uint32_t alpha);

// out[i] = colour over out[i] for a premultiplied colour.
void FillRow(uint32_t* out, int count, uint32_t colour);

// Bilinear samples along a line through a picture, laid over the row. Tap positions are
// 16.16 fixed point with texel centres on whole numbers; every tap read (the texel at a
// position and its right, lower and lower right neighbours) must lie inside the picture.
struct BilinearRow {
    const uint32_t* pixels = nullptr;
    std::ptrdiff_t stride = 0; // pixels per picture row
    int32_t u = 0, v = 0;      // the first output pixel's position
    int32_t du = 0, dv = 0;    // the step from one output pixel to the next
    // Colour times opacity per channel, 0-256, as 16-bit pairs: red << 16 | blue and
    // alpha << 16 | green.
    uint32_t mulRB = 0x01000100u, mulAG = 0x01000100u;
};
void BilinearOverRow(uint32_t* out, int count, const BilinearRow& row);

} // namespace eng::sdl::pixel
