#pragma once
// Transforms part of a picture into a new picture with the final pixel size, rotation
// and tint, so that the software renderer only copies it one to one (its fast path).
// Sampling is bilinear on premultiplied colour (no dark fringes at transparent edges),
// averaged over several samples per pixel when shrinking; rotated edges are
// anti-aliased over one output pixel. Also the halving that makes a picture's smaller
// levels.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace eng::sdl {

// Premultiplied 0xAARRGGBB pixels, rows without padding: what the software renderer keeps
// of a picture and makes its copies as.
struct PremultipliedImage {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};
// From straight-alpha 0xAARRGGBB pixels (0xAABBGGRR when `redBlueSwapped`).
PremultipliedImage Premultiply(const uint32_t* pixels, int width, int height, int pitchPixels,
                               bool redBlueSwapped = false);

// Half the size (rounded up), each pixel the average of the two by two it covers.
PremultipliedImage Halve(const PremultipliedImage& image);

struct ResampleRequest {
    const PremultipliedImage* source = nullptr;
    int regionX = 0, regionY = 0, regionW = 0, regionH = 0; // the part to draw, in source pixels
    // From region pixels (origin at the region's top left, y down) to output pixels,
    // without translation: the picture is placed by the caller.
    float a = 1, b = 0, c = 0, d = 1;
    Color tint;          // red, green and blue multiply the picture; alpha is ignored
};

struct ResampledImage {
    PremultipliedImage image;
    int originX = 0, originY = 0; // where the image's top left lies relative to the map's origin
    bool tooLarge = false;        // more than kMaxResampledPixels: nothing was made
};

// Largest output the resampler makes (pixels); bigger requests give an empty image.
inline constexpr int64_t kMaxResampledPixels = 16 * 1024 * 1024;

ResampledImage Resample(const ResampleRequest& request);

} // namespace eng::sdl
