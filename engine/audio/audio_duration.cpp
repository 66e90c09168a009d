// Durations of Ogg Vorbis and WAV files, read from their headers (no decoding).
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/audio/audio.h"

namespace eng {
namespace {

// Bytes are combined lowest first, so 44 AC 00 00 gives 44100. The top byte is made unsigned
// before its shift, because as an int it could run into the sign bit.
uint32_t ReadLE32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint64_t ReadLE64(const unsigned char* p) { return ReadLE32(p) | (uint64_t(ReadLE32(p + 4)) << 32); }

std::vector<unsigned char> ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

double OggDuration(const std::vector<unsigned char>& data) {
    // Sample rate from the Vorbis identification header in the first page.
    uint32_t rate = 0;
    for (size_t i = 0; i + 16 < data.size() && i < 4096; ++i) {
        if (data[i] == 0x01 && std::memcmp(&data[i + 1], "vorbis", 6) == 0) {
            // The rate lies 12 bytes past the start of the packet: one type byte, six of "vorbis",
            // four of version and one of channel count.
            rate = ReadLE32(&data[i + 12]);
            break;
        }
    }
    if (rate == 0) return 0;
    // Granule position of the last page = total samples.
    for (size_t i = data.size() >= 27 ? data.size() - 27 : 0;; --i) {
        // The scan runs backwards from the last place where a 27-byte page header fits, so the
        // first match is taken as the last page.
        if (std::memcmp(&data[i], "OggS", 4) == 0 && i + 14 <= data.size()) {
            const uint64_t granule = ReadLE64(&data[i + 6]);
            // A granule of all ones means that no packet ends on this page, so the search goes on
            // to an earlier one. With 441000 samples at 44100 Hz the result is 10 seconds.
            if (granule != UINT64_MAX) return static_cast<double>(granule) / rate;
        }
        if (i == 0) break;
    }
    return 0;
}

double WavDuration(const std::vector<unsigned char>& data) {
    uint32_t byteRate = 0;
    size_t pos = 12;
    while (pos + 8 <= data.size()) {
        const uint32_t size = ReadLE32(&data[pos + 4]);
        if (std::memcmp(&data[pos], "fmt ", 4) == 0 && pos + 20 <= data.size()) byteRate = ReadLE32(&data[pos + 16]);
        // The byte rate must have been read from an earlier "fmt " chunk, otherwise the result is
        // 0. At 88200 bytes per second, 176400 data bytes give 2 seconds.
        if (std::memcmp(&data[pos], "data", 4) == 0) return byteRate ? static_cast<double>(size) / byteRate : 0;
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        pos += 8 + size + (size & 1);
    }
    return 0;
}

} // namespace

double ReadAudioDurationSeconds(const std::string& file) {
    const auto data = ReadAll(file);
    if (data.size() >= 12 && std::memcmp(data.data(), "OggS", 4) == 0) return OggDuration(data);
    if (data.size() >= 12 && std::memcmp(data.data(), "RIFF", 4) == 0 && std::memcmp(&data[8], "WAVE", 4) == 0)
        return WavDuration(data);
    return 0;
}

} // namespace eng
