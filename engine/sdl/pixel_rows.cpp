/*
 * Blends rows of premultiplied pixels onto a target, choosing between a plain loop and an AVX2
 * loop at each public call. The AVX2 loops handle whole blocks of eight and pass the remaining
 * pixels to the plain versions. The bilinear path turns fixed-point positions into texel addresses
 * and weights, blends four texels, applies the colour multipliers and lays the result over the
 * target. Both paths must round alike at each step, or a seam would show where the blocks end, so
 * a change to one needs the same change in the other.
 */
#include "engine/sdl/pixel_rows.h"

#include "engine/sdl/pixel_blend.h"
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define SANSU_HAVE_AVX2_PATH 1
#endif

namespace eng::sdl::pixel {
namespace {

// Multipliers run to 256, not 255, so that 0x0100 leaves a channel exactly as it was: 200 * 256 >>
// 8 is 200. Fractions are dropped, not rounded.
inline uint32_t Modulate(uint32_t p, uint32_t mulRB, uint32_t mulAG) {
    const uint32_t a = (p >> 24) * (mulAG >> 16) >> 8, g = ((p >> 8) & 0xFF) * (mulAG & 0xFFFF) >> 8;
    const uint32_t r = ((p >> 16) & 0xFF) * (mulRB >> 16) >> 8, b = (p & 0xFF) * (mulRB & 0xFFFF) >> 8;
    return a << 24 | r << 16 | g << 8 | b;
}

void OverRowPlain(uint32_t* out, const uint32_t* src, int count, uint32_t alpha) {
    if (alpha == 255)
        for (int i = 0; i < count; ++i) out[i] = Over(src[i], out[i]);
    else
        for (int i = 0; i < count; ++i) out[i] = Over(Scale255(src[i], alpha), out[i]);
}

void FillRowPlain(uint32_t* out, int count, uint32_t colour) {
    // An opaque colour hides what is below, so the target need not be read.
    if (colour >> 24 == 255) {
        for (int i = 0; i < count; ++i) out[i] = colour;
        return;
    }
    for (int i = 0; i < count; ++i) out[i] = Over(colour, out[i]);
}

void BilinearOverRowPlain(uint32_t* out, int count, const BilinearRow& row) {
    const bool modulate = row.mulRB != 0x01000100u || row.mulAG != 0x01000100u;
    int32_t u = row.u, v = row.v;
    for (int i = 0; i < count; ++i, u += row.du, v += row.dv) {
        // The upper 16 bits of a position pick the texel and the next 8 are the blend weight: u =
        // 0x00018000 is texel 1 with weight 128, halfway to texel 2.
        const uint32_t* p = row.pixels + static_cast<std::ptrdiff_t>(v >> 16) * row.stride + (u >> 16);
        const uint32_t p00 = p[0], p01 = p[1], p10 = p[row.stride], p11 = p[row.stride + 1];
        if ((p00 | p01 | p10 | p11) == 0) continue; // clear: nothing to add
        const uint32_t wx = static_cast<uint32_t>(u >> 8) & 0xFF, wy = static_cast<uint32_t>(v >> 8) & 0xFF;
        // Down each texel column first, then across, as the eight-pixel loop does.
        uint32_t s = Mix(Mix(p00, p10, wy), Mix(p01, p11, wy), wx);
        if (modulate) s = Modulate(s, row.mulRB, row.mulAG);
        out[i] = Over(s, out[i]);
    }
}

#ifdef SANSU_HAVE_AVX2_PATH

bool HasAvx2() {
    // The static keeps the answer, so the processor is asked just once.
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// Eight pixels in 16-bit lane pairs: red and blue in one register, alpha and green in
// another, exactly as the one-pixel code splits them.
__attribute__((target("avx2"))) inline __m256i Mix8(__m256i a, __m256i b, __m256i w, __m256i iw) {
    // w and iw must add up to 256 in each 16-bit lane. The weighted sum is then at most 255 * 256
    // = 65280, which fits the lane without a carry.
    const __m256i mask = _mm256_set1_epi32(0x00FF00FF);
    const __m256i rb = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(a, mask), iw), _mm256_mullo_epi16(_mm256_and_si256(b, mask), w)), 8);
    // Alpha and green are not shifted back down: their results already sit in the upper byte of
    // each lane, and the andnot clears the fractions below.
    const __m256i ag = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_srli_epi16(a, 8), iw),
                                        _mm256_mullo_epi16(_mm256_srli_epi16(b, 8), w));
    return _mm256_or_si256(rb, _mm256_andnot_si256(mask, ag));
}

// Each 16-bit lane x times f / 255, rounded (f in every lane pair).
__attribute__((target("avx2"))) inline __m256i Scale255x16(__m256i x, __m256i f) {
    // The largest sum is 255 * 255 + 128 + 254 = 65407, still within 16 bits. For x = 200 and f =
    // 128, t is 25728, and (25728 + 100) >> 8 gives 100.
    const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(x, f), _mm256_set1_epi16(0x80));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

__attribute__((target("avx2"))) inline __m256i Scale255x8(__m256i p, __m256i f) {
    const __m256i mask = _mm256_set1_epi32(0x00FF00FF);
    return _mm256_or_si256(Scale255x16(_mm256_and_si256(p, mask), f),
                           _mm256_slli_epi16(Scale255x16(_mm256_srli_epi16(p, 8), f), 8));
}

__attribute__((target("avx2"))) inline __m256i Over8(__m256i s, __m256i d) {
    // Needs no branches for clear or opaque pixels: a source of all zeros scales the target by 255
    // / 255, which is exact, and alpha 255 scales it by 0.
    __m256i ia = _mm256_sub_epi32(_mm256_set1_epi32(255), _mm256_srli_epi32(s, 24));
    ia = _mm256_or_si256(ia, _mm256_slli_epi32(ia, 16));
    // The bytes cannot carry into each other as long as the source is premultiplied: a channel is
    // at most a, and the scaled target at most 255 - a.
    return _mm256_add_epi32(s, Scale255x8(d, ia));
}

__attribute__((target("avx2"))) void OverRowAvx2(uint32_t* out, const uint32_t* src, int count, uint32_t alpha) {
    // The opacity is copied into both 16-bit halves because Scale255x16 multiplies lane by lane.
    const __m256i f = _mm256_set1_epi32(static_cast<int>(alpha | alpha << 16));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        // Unaligned loads and stores, since a row may start at any pixel.
        __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        if (alpha != 255) s = Scale255x8(s, f);
        __m256i* o = reinterpret_cast<__m256i*>(out + i);
        _mm256_storeu_si256(o, Over8(s, _mm256_loadu_si256(o)));
    }
    OverRowPlain(out + i, src + i, count - i, alpha);
}

__attribute__((target("avx2"))) void FillRowAvx2(uint32_t* out, int count, uint32_t colour) {
    const __m256i s = _mm256_set1_epi32(static_cast<int>(colour));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        __m256i* o = reinterpret_cast<__m256i*>(out + i);
        _mm256_storeu_si256(o, Over8(s, _mm256_loadu_si256(o)));
    }
    FillRowPlain(out + i, count - i, colour);
}

// Weights of eight pixels (fractions of their tap positions) as 16-bit lane pairs.
__attribute__((target("avx2"))) inline __m256i Weights(__m256i position) {
    const __m256i w = _mm256_and_si256(_mm256_srli_epi32(position, 8), _mm256_set1_epi32(0xFF));
    // Both halves need the weight, one for each channel of a pair.
    return _mm256_or_si256(w, _mm256_slli_epi32(w, 16));
}

// Four pixels from their texel pairs (each pixel's two upper texels in one 64-bit lane of
// `top`, its two lower ones in `low`) and weights (each twice): the vertical blend of both
// texel columns, then the horizontal blend of the two. The pixels come out in the even
// 32-bit lanes.
__attribute__((target("avx2"))) inline __m256i FourFromPairs(__m256i top, __m256i low, __m256i wx, __m256i wy) {
    const __m256i k256 = _mm256_set1_epi16(256);
    // Each 64-bit lane now holds the left column's blend in its lower half and the right one's in
    // its upper half. Going down before across matters, because each Mix8 drops fractions and the
    // other order could give different pixels.
    const __m256i columns = Mix8(top, low, wy, _mm256_sub_epi16(k256, wy));
    // The shift brings the right column over the left. What lands in the odd lanes is meaningless,
    // and the caller discards it.
    return Mix8(columns, _mm256_srli_epi64(columns, 32), wx, _mm256_sub_epi16(k256, wx));
}

__attribute__((target("avx2"))) void BilinearOverRowAvx2(uint32_t* out, int count, const BilinearRow& row) {
    const bool modulate = row.mulRB != 0x01000100u || row.mulAG != 0x01000100u;
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    // Offsets of the eight pixels from the block's first: 0, du, 2 * du up to 7 * du.
    const __m256i laneU = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(row.du));
    const __m256i laneV = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(row.dv));
    const __m256i stride = _mm256_set1_epi32(static_cast<int>(row.stride));
    // Pixels 0-3 and 4-7, each lane twice (once per texel of its pairs).
    const __m256i first = _mm256_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3), second = _mm256_setr_epi32(4, 4, 5, 5, 6, 6, 7, 7);
    int32_t u = row.u, v = row.v;
    int i = 0;
    for (; i + 8 <= count; i += 8, u += 8 * row.du, v += 8 * row.dv) {
        const __m256i pu = _mm256_add_epi32(_mm256_set1_epi32(u), laneU);
        const __m256i pv = _mm256_add_epi32(_mm256_set1_epi32(v), laneV);
        // The arithmetic shift rounds towards minus infinity, as the plain loop's >> does on these
        // positions.
        const __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(pv, 16), stride), _mm256_srai_epi32(pu, 16));
        alignas(32) int32_t at[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(at), index);
        // Reads a texel and its right neighbour in one go; memcpy because the pair need not be
        // aligned to eight bytes.
        const auto pair = [](const uint32_t* p) {
            long long v;
            std::memcpy(&v, p, sizeof v);
            return v;
        };
        const uint32_t* t = row.pixels;
        const uint32_t* l = row.pixels + row.stride;
        const __m256i topA = _mm256_setr_epi64x(pair(t + at[0]), pair(t + at[1]), pair(t + at[2]), pair(t + at[3]));
        const __m256i topB = _mm256_setr_epi64x(pair(t + at[4]), pair(t + at[5]), pair(t + at[6]), pair(t + at[7]));
        const __m256i lowA = _mm256_setr_epi64x(pair(l + at[0]), pair(l + at[1]), pair(l + at[2]), pair(l + at[3]));
        const __m256i lowB = _mm256_setr_epi64x(pair(l + at[4]), pair(l + at[5]), pair(l + at[6]), pair(l + at[7]));
        const __m256i any = _mm256_or_si256(_mm256_or_si256(topA, topB), _mm256_or_si256(lowA, lowB));
        // Saves the arithmetic in empty parts of a picture. In a block that is only partly clear,
        // the clear pixels go through Over8 and leave the target unchanged.
        if (_mm256_testz_si256(any, any)) continue; // all clear
        const __m256i wx = Weights(pu), wy = Weights(pv);
        const __m256i a = FourFromPairs(topA, lowA, _mm256_permutevar8x32_epi32(wx, first), _mm256_permutevar8x32_epi32(wy, first));
        const __m256i b = FourFromPairs(topB, lowB, _mm256_permutevar8x32_epi32(wx, second), _mm256_permutevar8x32_epi32(wy, second));
        // Even lanes of both, in pixel order.
        __m256i s = _mm256_castps_si256(
            _mm256_shuffle_ps(_mm256_castsi256_ps(a), _mm256_castsi256_ps(b), _MM_SHUFFLE(2, 0, 2, 0)));
        // The shuffle works within 128-bit halves and leaves the pixels as 0 1 4 5 2 3 6 7;
        // swapping the middle two 64-bit lanes puts them in order.
        s = _mm256_permute4x64_epi64(s, _MM_SHUFFLE(3, 1, 2, 0));
        if (modulate) {
            const __m256i mask = _mm256_set1_epi32(0x00FF00FF);
            // Modulate for eight pixels: red and blue are shifted down, while alpha and green stay
            // in the upper bytes of their lanes. Products reach at most 255 * 256, so they fit.
            const __m256i rb = _mm256_srli_epi16(
                _mm256_mullo_epi16(_mm256_and_si256(s, mask), _mm256_set1_epi32(static_cast<int>(row.mulRB))), 8);
            const __m256i ag = _mm256_mullo_epi16(_mm256_srli_epi16(s, 8), _mm256_set1_epi32(static_cast<int>(row.mulAG)));
            s = _mm256_or_si256(rb, _mm256_andnot_si256(mask, ag));
        }
        __m256i* o = reinterpret_cast<__m256i*>(out + i);
        _mm256_storeu_si256(o, Over8(s, _mm256_loadu_si256(o)));
    }
    if (i < count) {
        // u and v have moved on by whole blocks, so a count of 19 leaves three pixels starting at
        // 16 steps from the row's origin.
        BilinearRow rest = row;
        rest.u = u;
        rest.v = v;
        BilinearOverRowPlain(out + i, count - i, rest);
    }
}

#endif

} // namespace

void OverRow(uint32_t* out, const uint32_t* src, int count, uint32_t alpha) {
#ifdef SANSU_HAVE_AVX2_PATH
    if (HasAvx2()) return OverRowAvx2(out, src, count, alpha);
#endif
    OverRowPlain(out, src, count, alpha);
}

void FillRow(uint32_t* out, int count, uint32_t colour) {
#ifdef SANSU_HAVE_AVX2_PATH
    // Opaque colours go to the plain version, which just stores them instead of blending.
    if (colour >> 24 != 255 && HasAvx2()) return FillRowAvx2(out, count, colour);
#endif
    FillRowPlain(out, count, colour);
}

void BilinearOverRow(uint32_t* out, int count, const BilinearRow& row) {
#ifdef SANSU_HAVE_AVX2_PATH
    if (HasAvx2()) return BilinearOverRowAvx2(out, count, row);
#endif
    BilinearOverRowPlain(out, count, row);
}

} // namespace eng::sdl::pixel
