/*
 * Turns a 32-bit picture into a PNG in memory and, if asked, writes it to disk. EncodePng cuts the
 * rows into bands of 64; worker threads filter and compress each band into buffers of its own, so
 * they need no lock. The packed bands are then joined in order into one zlib stream, which works
 * because every band but the last ends on a byte boundary. The checksum at the end of that stream
 * is taken over the filtered rows, so these are kept until all bands are done.
 */
#include "engine/sdl/png_writer.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/sdl/parallel.h"

namespace eng::sdl {
namespace {

constexpr int kBytesPerPixel = 3;
constexpr int kRowsPerBand = 64;

// Deflate writes bits from the least significant end.
class BitWriter {
public:
    explicit BitWriter(std::vector<uint8_t>& out) : m_out(out) {}
    // At most 7 bits are left over from the call before, so the short codes used here fit the
    // 64-bit buffer easily. `bits` must have nothing set above `count`, or it would spoil the bits
    // that follow.
    void Put(uint32_t bits, int count) {
        m_buffer |= static_cast<uint64_t>(bits) << m_count;
        m_count += count;
        while (m_count >= 8) {
            m_out.push_back(static_cast<uint8_t>(m_buffer));
            m_buffer >>= 8;
            m_count -= 8;
        }
    }
    // Pads with zero bits: with 3 bits waiting, 5 more complete the byte. Does nothing when
    // already on a boundary.
    void AlignToByte() {
        if (m_count > 0) Put(0, 8 - m_count);
    }

private:
    std::vector<uint8_t>& m_out;
    uint64_t m_buffer = 0;
    int m_count = 0;
};

// Huffman codes are sent from their top bit, but BitWriter sends the lowest bit first, so the code
// is mirrored over its length. Byte 0 has the 8-bit code 0x30 (00110000) and is stored as 0x0C
// (00001100).
uint32_t Reverse(uint32_t code, int length) {
    uint32_t r = 0;
    for (int i = 0; i < length; ++i) r |= ((code >> i) & 1u) << (length - 1 - i);
    return r;
}

// The fixed literal/length code of deflate, bit-reversed for the writer.
struct FixedCodes {
    std::array<uint32_t, 288> code{};
    std::array<int, 288> length{};
    FixedCodes() {
        for (int v = 0; v < 288; ++v) {
            uint32_t c;
            int n;
            if (v < 144) { c = 0x30 + v; n = 8; }
            else if (v < 256) { c = 0x190 + (v - 144); n = 9; }
            else if (v < 280) { c = v - 256; n = 7; }
            else { c = 0xC0 + (v - 280); n = 8; }
            code[static_cast<size_t>(v)] = Reverse(c, n);
            length[static_cast<size_t>(v)] = n;
        }
    }
};

// Built on first use and then only read, so the band threads can share it; C++ makes the
// initialisation of a local static thread-safe.
const FixedCodes& Codes() {
    static const FixedCodes codes;
    return codes;
}

constexpr int kLengthBase[29] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31,
                                 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2,
                                  3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};

void PutSymbol(BitWriter& w, int symbol) {
    w.Put(Codes().code[static_cast<size_t>(symbol)], Codes().length[static_cast<size_t>(symbol)]);
}

// A match of `length` (3-258) bytes at distance 1: a run of the previous byte.
void PutRun(BitWriter& w, int length) {
    // Searches down for the largest base not above the length; below 3 the index would run off the
    // table. For length 20 it stops at i = 12 (base 19), giving symbol 269 and the remainder 1 in
    // 2 extra bits.
    int i = 28;
    while (kLengthBase[i] > length) --i;
    PutSymbol(w, 257 + i);
    if (kLengthExtra[i]) w.Put(static_cast<uint32_t>(length - kLengthBase[i]), kLengthExtra[i]);
    w.Put(0, 5); // distance code 0: distance 1
}

// Compresses filtered rows as one or more fixed-code blocks. Non-final bands end with an
// empty stored block so that the next band starts on a byte boundary.
void Deflate(const uint8_t* data, size_t size, bool final, std::vector<uint8_t>& out) {
    BitWriter w(out);
    // The block header is one bit telling whether this is the last block of the stream, then two
    // bits for its type.
    w.Put(final ? 1 : 0, 1);
    w.Put(1, 2); // fixed Huffman codes
    size_t i = 0;
    while (i < size) {
        // The first byte of a band has no predecessor within `data`, so it goes out as a literal.
        // No match reaches into another band, which lets the bands be compressed in any order.
        if (i > 0) {
            size_t run = 0;
            const uint8_t previous = data[i - 1];
            while (i + run < size && run < 258 && data[i + run] == previous) ++run;
            // Three bytes is the shortest match deflate can express. Five equal bytes after a
            // different one become one literal and a run of 4.
            if (run >= 3) {
                PutRun(w, static_cast<int>(run));
                i += run;
                continue;
            }
        }
        PutSymbol(w, data[i]);
        ++i;
    }
    PutSymbol(w, 256); // end of block
    if (!final) {
        w.Put(0, 1);
        w.Put(0, 2); // stored block
        w.AlignToByte();
        // The length 0 and its complement 0xFFFF: a stored block without content. Its header is
        // padded to a byte, so the next band can simply be appended.
        out.insert(out.end(), {0x00, 0x00, 0xFF, 0xFF});
    } else {
        w.AlignToByte();
    }
}

// Walks the bands as if they were one buffer, so they must be passed in picture order. The sums
// are reduced once per 5552 bytes instead of at each byte, which is much faster.
uint32_t Adler32(const std::vector<std::vector<uint8_t>>& parts) {
    uint32_t a = 1, b = 0;
    for (const auto& part : parts) {
        size_t i = 0;
        while (i < part.size()) {
            const size_t end = std::min(part.size(), i + 5552); // no overflow before the modulo
            for (; i < end; ++i) {
                a += part[i];
                b += a;
            }
            a %= 65521;
            b %= 65521;
        }
    }
    return (b << 16) | a;
}

// The inversion before and after the loop lets a previous result be passed as `crc` to continue
// over more data.
uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void PutBigEndian(std::vector<uint8_t>& out, uint32_t v) {
    out.insert(out.end(), {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                           static_cast<uint8_t>(v)});
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    PutBigEndian(out, static_cast<uint32_t>(data.size()));
    // The length field counts the data alone, while the checksum covers type and data, so `start`
    // is taken after the length has been written.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, Crc32(out.data() + start, out.size() - start));
}

// Filters rows [first, end) into `out`: a filter byte then the row, Sub or Up.
void FilterRows(const uint32_t* pixels, int width, int pitch, int first, int end, std::vector<uint8_t>& out) {
    const size_t rowBytes = static_cast<size_t>(width) * kBytesPerPixel;
    std::vector<uint8_t> raw(rowBytes), previous(rowBytes), sub(rowBytes), up(rowBytes);
    auto unpack = [&](int y, std::vector<uint8_t>& row) {
        const uint32_t* p = pixels + static_cast<size_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            row[static_cast<size_t>(x) * 3] = static_cast<uint8_t>(p[x] >> 16);
            row[static_cast<size_t>(x) * 3 + 1] = static_cast<uint8_t>(p[x] >> 8);
            row[static_cast<size_t>(x) * 3 + 2] = static_cast<uint8_t>(p[x]);
        }
    };
    // The row above the band is unpacked from the picture itself, not taken from the neighbouring
    // band, so the bands do not wait for each other.
    if (first > 0) unpack(first - 1, previous);
    for (int y = first; y < end; ++y) {
        unpack(y, raw);
        long subCost = 0, upCost = 0;
        for (size_t i = 0; i < rowBytes; ++i) {
            // Differences wrap modulo 256, and the decoder's additions wrap back. The first pixel
            // has no left neighbour and counts it as 0, as row 0 does for the row above.
            sub[i] = static_cast<uint8_t>(raw[i] - (i >= kBytesPerPixel ? raw[i - kBytesPerPixel] : 0));
            up[i] = static_cast<uint8_t>(raw[i] - (y > 0 ? previous[i] : 0));
            // Read as signed, so that a small step down is cheap: 255 stands for -1 and costs 1.
            // The smaller total is a guess at which row compresses better; a tie goes to Sub.
            subCost += std::abs(static_cast<int8_t>(sub[i]));
            upCost += std::abs(static_cast<int8_t>(up[i]));
        }
        const bool useUp = upCost < subCost;
        out.push_back(useUp ? 2 : 1);
        const std::vector<uint8_t>& chosen = useUp ? up : sub;
        out.insert(out.end(), chosen.begin(), chosen.end());
        // The unfiltered row is what the next one compares with. The swap avoids a copy, and the
        // old buffer is overwritten by the next unpack.
        std::swap(previous, raw);
    }
}

} // namespace

std::vector<uint8_t> EncodePng(const uint32_t* pixels, int width, int height, int pitchPixels) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // An empty result is the only sign of failure; WritePngFile tests for it.
    if (!pixels || width <= 0 || height <= 0) return {};
    std::vector<uint8_t> header;
    PutBigEndian(header, static_cast<uint32_t>(width));
    PutBigEndian(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits, RGB, deflate, standard filters, no interlace
    PutChunk(png, "IHDR", header);

    // Rounds up so that a partial band counts: 130 rows make 3 bands of 64, 64 and 2.
    const int bands = (height + kRowsPerBand - 1) / kRowsPerBand;
    std::vector<std::vector<uint8_t>> filtered(static_cast<size_t>(bands)), packed(static_cast<size_t>(bands));
    ParallelFor(bands, WorkerCount(), [&](int firstBand, int endBand) {
        for (int band = firstBand; band < endBand; ++band) {
            const int first = band * kRowsPerBand, end = std::min(height, first + kRowsPerBand);
            auto& rows = filtered[static_cast<size_t>(band)];
            FilterRows(pixels, width, pitchPixels, first, end, rows);
            // Only the last band carries the final-block mark; a decoder would stop at an earlier
            // one.
            Deflate(rows.data(), rows.size(), band == bands - 1, packed[static_cast<size_t>(band)]);
        }
    });
    std::vector<uint8_t> stream = {0x78, 0x01}; // zlib header: deflate, 32K window
    for (const auto& part : packed) stream.insert(stream.end(), part.begin(), part.end());
    PutBigEndian(stream, Adler32(filtered));
    PutChunk(png, "IDAT", stream);
    PutChunk(png, "IEND", {});
    return png;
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
