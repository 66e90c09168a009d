#pragma once
// Writes RGB pictures as PNG files through libpng, quickly: zlib's fastest level and
// unfiltered rows, which for the app's flat pictures is also the smallest choice there.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace eng::sdl {

// The PNG bytes of a width x height picture whose pixel (x, y) is
// pixels[y * pitchPixels + x] as 0x??RRGGBB (the top byte is ignored).
std::vector<uint8_t> EncodePng(const uint32_t* pixels, int width, int height, int pitchPixels);

// Writes the file; false with the reason in `error`.
bool WritePngFile(const std::filesystem::path& file, const uint32_t* pixels, int width, int height, int pitchPixels,
                  std::string* error = nullptr);

} // namespace eng::sdl
