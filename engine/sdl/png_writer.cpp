#include "engine/sdl/png_writer.h"

#include <png.h>

#include <bit>
#include <fstream>
#include <new>

namespace eng::sdl {
namespace {

// zlib's fastest level. Screenshots of flat, anti-aliased pictures come out smallest
// unfiltered at that level, and the filters' cost is saved as well.
constexpr int kCompressionLevel = 1;

void AppendToBuffer(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    bool full = false;
    try {
        out->insert(out->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        full = true;
    }
    if (full) png_error(png, "out of memory"); // does not return
}

void NoFlush(png_structp) {}

// libpng reports errors by jumping back to the setjmp below, so nothing in this frame
// may need destroying: the output buffer lives in the caller.
bool EncodeRows(png_structp png, png_infop info, const uint32_t* pixels, int width, int height, int pitchPixels,
                std::vector<uint8_t>& out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &out, AppendToBuffer, NoFlush);
    png_set_compression_level(png, kCompressionLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // 0x??RRGGBB in memory is B, G, R, ? on little-endian machines and ?, R, G, B on
    // big-endian ones: libpng drops the fourth byte and reorders.
    if constexpr (std::endian::native == std::endian::little) {
        png_set_bgr(png);
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    } else {
        png_set_filler(png, 0, PNG_FILLER_BEFORE);
    }
    for (int y = 0; y < height; ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(pixels + static_cast<size_t>(y) * pitchPixels));
    png_write_end(png, nullptr);
    return true;
}

} // namespace

std::vector<uint8_t> EncodePng(const uint32_t* pixels, int width, int height, int pitchPixels) {
    if (!pixels || width <= 0 || height <= 0 || pitchPixels < width) return {};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<uint8_t> out;
    const bool ok = info && EncodeRows(png, info, pixels, width, height, pitchPixels, out);
    png_destroy_write_struct(&png, info ? &info : nullptr);
    if (!ok) out.clear();
    return out;
}

bool WritePngFile(const std::filesystem::path& file, const uint32_t* pixels, int width, int height, int pitchPixels,
                  std::string* error) {
    const std::vector<uint8_t> png = EncodePng(pixels, width, height, pitchPixels);
    if (png.empty()) {
        if (error) *error = "nothing to write";
        return false;
    }
    // Opened only after encoding succeeded, so an empty picture leaves an existing file alone.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the buffered bytes, so a write that fails late, as on a full disk, still
    // shows in the test below.
    out.close();
    if (!out) {
        if (error) *error = "cannot write " + file.string();
        return false;
    }
    return true;
}

} // namespace eng::sdl
