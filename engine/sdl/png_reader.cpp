#include "engine/sdl/png_reader.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/sdl/png_filters.h"

namespace eng::sdl {
namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t Be32(const unsigned char* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

struct DecompressorCloser {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

// Channels per pixel of the colour types read here; 0 for the others.
int ChannelsOf(int colourType) {
    switch (colourType) {
    case 0: return 1; // grey
    case 2: return 3; // RGB
    case 4: return 2; // grey, alpha
    case 6: return 4; // RGBA
    default: return 0;
    }
}

// One unfiltered row of `channels` bytes per pixel as R, G, B, A bytes.
void Expand(const unsigned char* row, int width, int channels, uint32_t* out) {
    switch (channels) {
    case 4: std::memcpy(out, row, static_cast<size_t>(width) * 4); break;
    case 3:
        for (int x = 0; x < width; ++x, row += 3)
            out[x] = 0xFF000000u | uint32_t{row[2]} << 16 | uint32_t{row[1]} << 8 | row[0];
        break;
    case 2:
        for (int x = 0; x < width; ++x, row += 2) out[x] = uint32_t{row[1]} << 24 | row[0] * 0x010101u;
        break;
    default:
        for (int x = 0; x < width; ++x) out[x] = 0xFF000000u | row[x] * 0x010101u;
        break;
    }
}

} // namespace

std::optional<StraightPicture> DecodePng(const std::vector<unsigned char>& bytes) {
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "pixels are R, G, B, A bytes read as one word");
    const size_t size = bytes.size();
    if (size < 8 + 25 || std::memcmp(bytes.data(), kSignature, 8) != 0) return std::nullopt;
    int width = 0, height = 0, channels = 0;
    std::vector<unsigned char> compressed;
    bool header = false, end = false;
    for (size_t pos = 8; pos + 12 <= size && !end;) {
        const uint32_t length = Be32(&bytes[pos]);
        if (length > size - pos - 12) return std::nullopt;
        const unsigned char* type = &bytes[pos + 4];
        const unsigned char* data = type + 4;
        const uint32_t crc = Be32(data + length);
        const bool critical = (type[0] & 0x20) == 0;
        // Damaged critical chunks are left to SDL_image to report.
        if (critical && libdeflate_crc32(0, type, length + 4) != crc) return std::nullopt;
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (header || length != 13) return std::nullopt;
            const uint32_t w = Be32(data), h = Be32(data + 4);
            const int depth = data[8], colourType = data[9];
            if (w == 0 || h == 0 || w > kMaxPngSide || h > kMaxPngSide || depth != 8 || data[10] != 0 || data[11] != 0 ||
                data[12] != 0)
                return std::nullopt;
            channels = ChannelsOf(colourType);
            if (channels == 0) return std::nullopt;
            width = static_cast<int>(w);
            height = static_cast<int>(h);
            header = true;
        } else if (!header) {
            return std::nullopt; // IHDR comes first
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            compressed.insert(compressed.end(), data, data + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            end = true;
        } else if (std::memcmp(type, "tRNS", 4) == 0 || critical) {
            return std::nullopt; // transparency chunks and palettes: SDL_image's
        }
        pos += 12 + length;
    }
    if (!header || !end || compressed.empty()) return std::nullopt;

    // Inflated into the buffer the pixels end in: each row is unfiltered where it lies, then
    // moved down over the filter bytes before it (RGBA rows) or widened to four bytes a
    // pixel (the others) into space the rows above have left. One big buffer, not two.
    const size_t rowBytes = static_cast<size_t>(width) * static_cast<size_t>(channels);
    const size_t rawBytes = static_cast<size_t>(height) * (rowBytes + 1);
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    const size_t pixelBytes = pixels * 4;
    // The raw rows sit at the end, so that widening never overtakes a row not yet read.
    const size_t rawStart = pixelBytes > rawBytes ? pixelBytes - rawBytes : 0;
    PixelBuffer buffer((std::max(pixelBytes, rawBytes) + 3) / 4);
    auto* bytesOut = reinterpret_cast<unsigned char*>(buffer.data());
    unsigned char* raw = bytesOut + rawStart;
    const std::unique_ptr<libdeflate_decompressor, DecompressorCloser> inflater(libdeflate_alloc_decompressor());
    if (!inflater) return std::nullopt;
    size_t inflated = 0;
    if (libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(), raw, rawBytes, &inflated) !=
            LIBDEFLATE_SUCCESS ||
        inflated != rawBytes)
        return std::nullopt;

    // The row above, unfiltered: kept aside, since moving a row may overwrite the one before.
    std::vector<unsigned char> prior(rowBytes, 0), current(rowBytes);
    for (int y = 0; y < height; ++y) {
        unsigned char* row = raw + static_cast<size_t>(y) * (rowBytes + 1);
        std::memcpy(current.data(), row + 1, rowBytes);
        if (!Unfilter(row[0], current.data(), prior.data(), rowBytes, channels)) return std::nullopt;
        Expand(current.data(), width, channels, buffer.data() + static_cast<size_t>(y) * width);
        std::swap(prior, current);
    }
    buffer.resize(pixels);

    StraightPicture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels = std::move(buffer);
    return picture;
}

std::optional<StraightPicture> ReadPng(const std::filesystem::path& file) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!in || std::fseek(in.get(), 0, SEEK_END) != 0) return std::nullopt;
    const long length = std::ftell(in.get());
    constexpr long kLargestFile = 64L << 20;
    if (length <= 0 || length > kLargestFile || std::fseek(in.get(), 0, SEEK_SET) != 0) return std::nullopt;
    std::vector<unsigned char> bytes(static_cast<size_t>(length));
    if (std::fread(bytes.data(), 1, bytes.size(), in.get()) != bytes.size()) return std::nullopt;
    return DecodePng(bytes);
}

} // namespace eng::sdl
