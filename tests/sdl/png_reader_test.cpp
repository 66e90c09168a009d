// The fast PNG reader gives exactly what SDL_image gives for every kind of file it takes
// (each colour type with each row filter, and every picture the app ships), and leaves
// every other or damaged file to SDL_image.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/resources/resources.h"
#include "engine/sdl/png_reader.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/sdl_session.h"
#include "engine/sdl/sprite_textures.h"
#include "support/fixture_assets.h"

namespace {

using eng::sdl::ReadPng;

// Writes small PNG files with libpng, reads each with the fast reader and with SDL_image, and
// compares the two results as R, G, B, A pixels. A recipe left at its defaults is a plain 8-bit
// RGBA picture that the reader must take; the tests change single fields to get the other kinds.
// Kinds the reader refuses must still load through SDL_image, and damaged copies of a good file
// are made in memory and given to DecodePng directly. The last test follows a refused file through
// SpriteTextures, where the fallback has to happen by itself.
struct PngRecipe {
    int colourType = PNG_COLOR_TYPE_RGBA;
    int filter = PNG_FILTER_NONE;
    int depth = 8;
    bool interlaced = false;
    bool transparentColour = false;
    int width = 37, height = 23;
};

// Pixels that exercise every filter: gradients, noise and runs.
unsigned char Sample(int x, int y, int channel) {
    // Unsigned products wrap around by definition, so large coordinates give repeatable noise
    // rather than signed overflow.
    const unsigned noise = (static_cast<unsigned>(x) * 73856093u) ^ (static_cast<unsigned>(y) * 19349663u) ^
                           (static_cast<unsigned>(channel) * 83492791u);
    // Wherever x + y is a multiple of 7 all channels are 255. Elsewhere the sum is cut to a byte:
    // Sample(1, 0, 0) is 5 + 9015 = 9020, and 9020 & 0xFF is 60.
    return static_cast<unsigned char>(((x + y) % 7 == 0) ? 255 : (x * 5 + y * 3 + channel * 40 + (noise >> 13)) & 0xFF);
}

// Writes a PNG with libpng exactly as `recipe` says.
void WritePng(const std::filesystem::path& file, const PngRecipe& recipe) {
    // Closes the file on every return, and so flushes it before the caller hands the path to a
    // reader.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file.c_str(), "wb"), std::fclose);
    ASSERT_TRUE(out);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    ASSERT_EQ(setjmp(png_jmpbuf(png)), 0);
    png_init_io(png, out.get());
    png_set_IHDR(png, info, recipe.width, recipe.height, recipe.depth, recipe.colourType,
                 recipe.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // PNG_ALL_FILTERS leaves the choice to libpng row by row, so one file can mix filters.
    png_set_filter(png, 0, recipe.filter);
    int channels = 0;
    if (recipe.colourType == PNG_COLOR_TYPE_PALETTE) {
        // With 256 entries every byte value is a valid index, so the sample bytes can serve as
        // palette pixels unchanged.
        std::vector<png_color> palette(256);
        for (int i = 0; i < 256; ++i) palette[i] = {Sample(i, 0, 0), Sample(i, 0, 1), Sample(i, 0, 2)};
        png_set_PLTE(png, info, palette.data(), 256);
        channels = 1;
    } else {
        channels = png_get_channels(png, info);
    }
    if (recipe.transparentColour) {
        // The zeroed colour makes pure black the transparent one; tRNS then holds one colour and
        // no alpha table.
        png_color_16 colour{};
        png_set_tRNS(png, info, nullptr, 0, &colour);
    }
    png_write_info(png, info);
    if (recipe.interlaced) png_set_interlace_handling(png);
    const int bytes = recipe.depth / 8;
    // A default row takes 37 * 4 * 1 = 148 bytes and a 16-bit one 296. Byte 6 of a default row is
    // pixel 6 / 4 = 1, channel 6 % 4 = 2; at 16 bits the two bytes of a channel get different
    // samples.
    std::vector<std::vector<png_byte>> rows(recipe.height, std::vector<png_byte>(recipe.width * channels * bytes));
    for (int y = 0; y < recipe.height; ++y)
        for (int x = 0; x < recipe.width * channels * bytes; ++x) rows[y][x] = Sample(x / (channels * bytes), y, x % (channels * bytes));
    std::vector<png_bytep> pointers;
    for (auto& row : rows) pointers.push_back(row.data());
    png_write_image(png, pointers.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
}

// What SDL_image reads, as R, G, B, A bytes.
eng::sdl::PixelBuffer ReadWithSdlImage(const std::filesystem::path& file) {
    eng::sdl::SurfacePtr loaded(IMG_Load(file.c_str()));
    if (!loaded) return {};
    // ABGR8888 names a packed 32-bit value, which on a little-endian machine lies in memory as R,
    // G, B, A.
    eng::sdl::SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    eng::sdl::PixelBuffer pixels;
    for (int y = 0; y < rgba->h; ++y) {
        // The pitch is in bytes and may exceed the row's width, so the address is worked out in
        // bytes before the cast.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
        pixels.insert(pixels.end(), row, row + rgba->w);
    }
    return pixels;
}

class PngReaderTest : public ::testing::Test {
protected:
    void SetUp() override { session = eng::sdl::SdlSession::Start(eng::sdl::SdlSession::kNone); }
    std::filesystem::path Write(const PngRecipe& recipe) {
        // The counter keeps the files of one test apart, so a later recipe never overwrites an
        // earlier one.
        const auto file = dir.Path() / ("p" + std::to_string(count++) + ".png");
        WritePng(file, recipe);
        return file;
    }
    std::unique_ptr<eng::sdl::SdlSession> session;
    testsupport::TempDir dir;
    int count = 0;
};

TEST_F(PngReaderTest, EveryColourTypeAndFilterReadsAsSdlImageReadsIt) {
    for (const int colourType : {PNG_COLOR_TYPE_RGBA, PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_GRAY, PNG_COLOR_TYPE_GRAY_ALPHA})
        for (const int filter : {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH,
                                 PNG_ALL_FILTERS}) {
            PngRecipe recipe;
            recipe.colourType = colourType;
            recipe.filter = filter;
            const auto file = Write(recipe);
            const auto read = ReadPng(file);
            ASSERT_TRUE(read) << "colour type " << colourType << ", filter " << filter;
            EXPECT_EQ(read->width, recipe.width);
            EXPECT_EQ(read->height, recipe.height);
            EXPECT_EQ(read->pixels, ReadWithSdlImage(file)) << "colour type " << colourType << ", filter " << filter;
        }
}

TEST_F(PngReaderTest, EveryShippedPictureReadsAsSdlImageReadsIt) {
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(SANSU_ASSETS_DIR) / "sprites")) {
        if (entry.path().extension() != ".png") continue;
        const auto read = ReadPng(entry.path());
        ASSERT_TRUE(read) << entry.path();
        // Compared inside EXPECT_TRUE, so a mismatch prints the path and not two whole pixel
        // buffers.
        EXPECT_TRUE(read->pixels == ReadWithSdlImage(entry.path())) << entry.path();
        ++pictures;
    }
    // Without this an empty folder would pass with nothing compared.
    EXPECT_GT(pictures, 0);
}

TEST_F(PngReaderTest, OtherKindsAndDamagedFilesAreLeftToSdlImage) {
    PngRecipe palette, deep, interlaced, keyed;
    palette.colourType = PNG_COLOR_TYPE_PALETTE;
    deep.depth = 16;
    interlaced.interlaced = true;
    // A transparent colour is only allowed in PNG types without an alpha channel, hence RGB here.
    keyed.colourType = PNG_COLOR_TYPE_RGB;
    keyed.transparentColour = true;
    for (const PngRecipe& recipe : {palette, deep, interlaced, keyed}) {
        const auto file = Write(recipe);
        EXPECT_FALSE(ReadPng(file)) << file;
        EXPECT_FALSE(ReadWithSdlImage(file).empty()) << file; // SDL_image reads them
    }

    std::ifstream in(Write(PngRecipe{}), std::ios::binary);
    const std::vector<unsigned char> good((std::istreambuf_iterator<char>(in)), {});
    // Shows that the undamaged bytes decode, so the failures below come from the damage alone.
    ASSERT_TRUE(eng::sdl::DecodePng(good));
    struct Damage {
        const char* what;
        std::function<void(std::vector<unsigned char>&)> apply;
    };
    // The offsets follow the PNG layout: an 8-byte signature, then IHDR with 4 bytes of length, 4
    // of type, 13 of data and 4 of CRC. Index 28 is the last data byte, so its stored CRC no
    // longer fits; index 8 turns the length 13 into 0x7F00000D. IEND takes the last 12 bytes and
    // the CRC of the pixel data the 4 before, so size - 20 falls in the checksum that ends the
    // zlib stream.
    const Damage damages[] = {
        {"empty", [](auto& b) { b.clear(); }},
        {"not a PNG", [](auto& b) { b[1] = 'X'; }},
        {"cut short", [](auto& b) { b.resize(b.size() / 2); }},
        {"no end chunk", [](auto& b) { b.resize(b.size() - 12); }},
        {"header CRC wrong", [](auto& b) { b[8 + 8 + 12] ^= 1; }},
        {"a byte of the pixels changed", [](auto& b) { b[b.size() - 20] ^= 0x55; }},
        {"a huge chunk length", [](auto& b) { b[8] = 0x7F; }},
    };
    for (const Damage& damage : damages) {
        std::vector<unsigned char> bytes = good;
        damage.apply(bytes);
        EXPECT_FALSE(eng::sdl::DecodePng(bytes)) << damage.what;
    }
    EXPECT_FALSE(ReadPng(dir.Path() / "missing.png"));
    EXPECT_FALSE(ReadPng(dir.Path())); // a folder
}

TEST_F(PngReaderTest, PicturesTheReaderLeavesStillDrawThroughSdlImage) {
    PngRecipe palette;
    palette.colourType = PNG_COLOR_TYPE_PALETTE;
    auto sprite = std::make_shared<eng::Sprite>();
    sprite->file = Write(palette);
    // The sprite is built by hand and not by the resource cache, so its size has to be filled in
    // here.
    sprite->width = palette.width;
    sprite->height = palette.height;
    eng::sdl::SpriteTextures pictures(nullptr, eng::sdl::SpriteTextures::Keep::Pixels);
    EXPECT_TRUE(pictures.Get(*sprite));
}

} // namespace
