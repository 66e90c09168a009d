#pragma once
// Reads the PNG pictures the app ships (8 bits per channel, not interlaced: grey, grey
// with alpha, RGB or RGBA, without a transparency chunk) with libdeflate, which inflates
// them about ten times faster than zlib, so that a scene's large pictures decode in a
// few milliseconds. Any other PNG (palettes, 16 bits, interlacing), and any file that is
// damaged, is left to SDL_image, which reads every kind and says what is wrong.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/sdl/big_buffers.h"

namespace eng::sdl {

// Straight (not premultiplied) pixels, each the bytes R, G, B, A in memory order: on a
// little-endian machine 0xAABBGGRR. Rows without padding.
struct StraightPicture {
    int width = 0, height = 0;
    PixelBuffer pixels;
};

// The largest side read here; larger pictures are left to SDL_image.
inline constexpr int kMaxPngSide = 8192;

// Nothing when the file cannot be read here (see above).
std::optional<StraightPicture> ReadPng(const std::filesystem::path& file);
// The same from a file's bytes.
std::optional<StraightPicture> DecodePng(const std::vector<unsigned char>& bytes);

} // namespace eng::sdl
