// Screenshots written as PNG read back exactly, whatever the row pitch.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/sdl/png_writer.h"
#include "support/fixture_assets.h"

namespace {

// Paints pictures, writes them as PNG, loads them back with SDL_image as ARGB and compares them
// pixel by pixel. ReadBack leaves w and h untouched when loading fails, so callers set them to 0
// first and then fail on the size check before indexing the empty result. The other tests encode
// in memory to check the compressed size and the refusal of bad input.
std::vector<uint32_t> ReadBack(const std::filesystem::path& file, int& w, int& h) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    EXPECT_NE(loaded, nullptr) << IMG_GetError();
    if (!loaded) return {};
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    w = argb->w;
    h = argb->h;
    std::vector<uint32_t> out(static_cast<size_t>(w) * h);
    // Copies w * 4 bytes a row and steps by the surface's pitch, so padding at the row ends never
    // gets into the result.
    for (int y = 0; y < h; ++y)
        std::memcpy(&out[static_cast<size_t>(y) * w], static_cast<uint8_t*>(argb->pixels) + y * argb->pitch,
                    static_cast<size_t>(w) * 4);
    SDL_FreeSurface(argb);
    return out;
}

struct Picture {
    const char* label;
    int width, height;
    // A plain function pointer, so only lambdas without captures fit.
    uint32_t (*paint)(int, int);
};

TEST(PngWriterTest, PicturesReadBackExactly) {
    testsupport::TempDir dir;
    const Picture pictures[] = {
        {"one pixel", 1, 1, [](int, int) { return 0xFF123456u; }},
        {"flat", 300, 200, [](int, int) { return 0xFFFAF6E8u; }},
        {"gradient", 257, 131, [](int x, int y) { return 0xFF000000u | static_cast<uint32_t>(x << 16 | y << 8 | (x ^ y)); }},
        {"noise", 97, 190,
         [](int x, int y) {
             uint32_t v = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
             v ^= v >> 13;
             v *= 0x5bd1e995;
             return 0xFF000000u | (v & 0xFFFFFF);
         }},
        {"long runs and stripes", 750, 300, [](int x, int y) { return (x / 37 + y / 5) % 2 ? 0xFF0000FFu : 0xFFFFFFFFu; }},
    };
    for (const Picture& p : pictures) {
        // The pitch passed to the writer counts pixels, not bytes: the one-pixel picture has rows
        // of 4. The 3 spare pixels stay 0, so any that slipped into the file would fail the
        // comparison.
        std::vector<uint32_t> pixels(static_cast<size_t>(p.width + 3) * p.height); // a wider pitch than the row
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) pixels[static_cast<size_t>(y) * (p.width + 3) + x] = p.paint(x, y);
        const auto file = dir.Path() / "p.png";
        std::string error;
        ASSERT_TRUE(eng::sdl::WritePngFile(file, pixels.data(), p.width, p.height, p.width + 3, &error)) << error;
        int w = 0, h = 0;
        const auto back = ReadBack(file, w, h);
        ASSERT_EQ(w, p.width) << p.label;
        ASSERT_EQ(h, p.height) << p.label;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(back[static_cast<size_t>(y) * w + x], p.paint(x, y) | 0xFF000000u)
                    << p.label << " at " << x << ", " << y;
    }
}

TEST(PngWriterTest, FlatPicturesCompressWell) {
    std::vector<uint32_t> pixels(750 * 1334, 0xFFFAF6E8u);
    // The raw pixels take 750 * 1334 * 4 = 4,002,000 bytes, so the limit asks for a ratio of about
    // 39 to 1.
    EXPECT_LT(eng::sdl::EncodePng(pixels.data(), 750, 1334, 750).size(), 100u * 1024);
}

TEST(PngWriterTest, UnwritablePlacesAndEmptyPicturesFail) {
    const uint32_t pixel = 0xFFFFFFFFu;
    std::string error;
    EXPECT_FALSE(eng::sdl::WritePngFile("/nonexistent/dir/x.png", &pixel, 1, 1, 1, &error));
    EXPECT_FALSE(error.empty());
    // EncodePng reports failure as an empty result: here for zero width, then for null pixels and
    // for a pitch smaller than the width.
    EXPECT_TRUE(eng::sdl::EncodePng(&pixel, 0, 1, 1).empty());
    EXPECT_TRUE(eng::sdl::EncodePng(nullptr, 1, 1, 1).empty());
    EXPECT_TRUE(eng::sdl::EncodePng(&pixel, 2, 1, 1).empty()); // rows would overlap
}

} // namespace
