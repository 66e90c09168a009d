/*
 * Turns filtered PNG rows back into pixel bytes by adding to each byte a prediction made from its
 * left, upper and upper-left neighbours. Unfilter picks the loop by filter type and pixel size,
 * with byte loops for the cases the SSE2 ones do not cover. Sub, Average and Paeth read bytes they
 * have just restored, so they must run from left to right. Sums wrap at 256, as the format
 * requires.
 */
#include "engine/sdl/png_filters.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace eng::sdl {
namespace {

// Takes the neighbour nearest to a + b - c, with ties going to a, then b. For a = 10, b = 20, c =
// 12 the estimate is 18, the distances are 8, 2 and 6, and b is chosen.
unsigned char PaethPredictor(int a, int b, int c) {
    const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    return static_cast<unsigned char>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

void SubRow(unsigned char* row, size_t n, size_t bpp) {
    // Starts at the second pixel, since the first has no left neighbour and is already right.
    for (size_t i = bpp; i < n; ++i) row[i] = static_cast<unsigned char>(row[i] + row[i - bpp]);
}

void UpRow(unsigned char* row, const unsigned char* prior, size_t n) {
    for (size_t i = 0; i < n; ++i) row[i] = static_cast<unsigned char>(row[i] + prior[i]);
}

void AverageRow(unsigned char* row, const unsigned char* prior, size_t n, size_t bpp) {
    for (size_t i = 0; i < n; ++i) {
        const unsigned left = i >= bpp ? row[i - bpp] : 0;
        // Added as unsigned so the ninth bit survives: 250 and 255 average to 252.
        row[i] = static_cast<unsigned char>(row[i] + ((left + prior[i]) >> 1));
    }
}

void PaethRow(unsigned char* row, const unsigned char* prior, size_t n, size_t bpp) {
    for (size_t i = 0; i < n; ++i) {
        const int a = i >= bpp ? row[i - bpp] : 0, c = i >= bpp ? prior[i - bpp] : 0;
        row[i] = static_cast<unsigned char>(row[i] + PaethPredictor(a, prior[i], c));
    }
}

#ifdef __SSE2__
// Four-byte pixels, one at a time (each depends on the one before), the four bytes together.

__m128i Load4(const unsigned char* p) {
    // Copied through memcpy because the address need not be aligned for an int32_t.
    int32_t v;
    std::memcpy(&v, p, 4);
    return _mm_cvtsi32_si128(v);
}

void Store4(unsigned char* p, __m128i v) {
    const int32_t word = _mm_cvtsi128_si32(v);
    std::memcpy(p, &word, 4);
}

void SubRow4(unsigned char* row, size_t n) {
    // Zero stands in for the neighbour left of the first pixel.
    __m128i left = _mm_setzero_si128();
    for (size_t i = 0; i + 4 <= n; i += 4) {
        left = _mm_add_epi8(Load4(row + i), left);
        Store4(row + i, left);
    }
}

void AverageRow4(unsigned char* row, const unsigned char* prior, size_t n) {
    // Selects the lowest bit, which differs just when the sum is odd: for 5 and 8 the instruction
    // gives 7, and taking off 1 gives 6.
    const __m128i one = _mm_set1_epi8(1);
    __m128i left = _mm_setzero_si128();
    for (size_t i = 0; i + 4 <= n; i += 4) {
        const __m128i up = Load4(prior + i);
        // (a + b) >> 1: the rounded-up average less the lost half.
        const __m128i average = _mm_sub_epi8(_mm_avg_epu8(left, up), _mm_and_si128(_mm_xor_si128(left, up), one));
        left = _mm_add_epi8(Load4(row + i), average);
        Store4(row + i, left);
    }
}

__m128i Abs16(__m128i x) { return _mm_max_epi16(x, _mm_sub_epi16(_mm_setzero_si128(), x)); }

void PaethRow4(unsigned char* row, const unsigned char* prior, size_t n) {
    // Bytes are widened to 16 bits because the differences run from -510 to 510.
    const __m128i zero = _mm_setzero_si128();
    __m128i a = zero, c = zero; // left and upper left, as 16-bit lanes
    for (size_t i = 0; i + 4 <= n; i += 4) {
        const __m128i b = _mm_unpacklo_epi8(Load4(prior + i), zero);
        const __m128i pa = Abs16(_mm_sub_epi16(b, c));
        const __m128i pb = Abs16(_mm_sub_epi16(a, c));
        const __m128i pc = Abs16(_mm_sub_epi16(_mm_add_epi16(a, b), _mm_add_epi16(c, c)));
        // pb <= pc ? b : c, then pa <= both ? a : that.
        const __m128i useC = _mm_cmpgt_epi16(pb, pc);
        // The strict comparisons keep b on a tie with c, and a on a tie with either, matching
        // PaethPredictor.
        const __m128i bc = _mm_or_si128(_mm_and_si128(useC, c), _mm_andnot_si128(useC, b));
        const __m128i notA = _mm_cmpgt_epi16(pa, _mm_min_epi16(pb, pc));
        const __m128i predicted = _mm_or_si128(_mm_and_si128(notA, bc), _mm_andnot_si128(notA, a));
        // The prediction is one of three byte values, so the saturating pack does not alter it.
        const __m128i out = _mm_add_epi8(Load4(row + i), _mm_packus_epi16(predicted, zero));
        Store4(row + i, out);
        // The restored pixel becomes the next one's left neighbour, and the pixel above becomes
        // its upper left.
        a = _mm_unpacklo_epi8(out, zero);
        c = b;
    }
}
#endif

} // namespace

bool Unfilter(int type, unsigned char* row, const unsigned char* prior, size_t rowBytes, int pixelBytes) {
    const auto bpp = static_cast<size_t>(pixelBytes);
#ifdef __SSE2__
    // Up does not depend on other bytes of the same row, so sixteen go at once whatever the pixel
    // size.
    if (type == 2) {
        size_t i = 0;
        for (; i + 16 <= rowBytes; i += 16) {
            __m128i* at = reinterpret_cast<__m128i*>(row + i);
            _mm_storeu_si128(at, _mm_add_epi8(_mm_loadu_si128(at), _mm_loadu_si128(reinterpret_cast<const __m128i*>(prior + i))));
        }
        UpRow(row + i, prior + i, rowBytes - i);
        return true;
    }
    // The four-byte loops stop at the last whole pixel, so a row with bytes left over must take
    // the general ones.
    if (bpp == 4 && rowBytes % 4 == 0) {
        switch (type) {
        case 1: SubRow4(row, rowBytes); return true;
        case 3: AverageRow4(row, prior, rowBytes); return true;
        case 4: PaethRow4(row, prior, rowBytes); return true;
        default: break;
        }
    }
#endif
    switch (type) {
    case 0: return true;
    case 1: SubRow(row, rowBytes, bpp); return true;
    case 2: UpRow(row, prior, rowBytes); return true;
    case 3: AverageRow(row, prior, rowBytes, bpp); return true;
    case 4: PaethRow(row, prior, rowBytes, bpp); return true;
    // The row is left untouched here.
    default: return false;
    }
}

} // namespace eng::sdl
