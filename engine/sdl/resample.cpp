/*
 * Draws a region of a premultiplied picture through a 2x2 map into a newly sized image, and
 * prepares its sources by premultiplying or halving pixels. Resample bounds the mapped region,
 * inverts the map and chooses a sample count, then takes one of two paths: precomputed texel
 * tables for axis-aligned maps, or a Sampler call per sample for the rest. Both paths blend with
 * Mix, sum the channels and let PixelFinisher scale the sums into a pixel. Row bands share the
 * source and tables read-only and write separate rows of the result.
 */
#include "engine/sdl/resample.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/sdl/parallel.h"

namespace eng::sdl {
namespace {

// Channels are scaled by alpha with truncating division: 0x80FF0000 has alpha 128, so red becomes
// 255 * 128 / 255 = 128 and the result is 0x80800000. Colour hidden under zero alpha is dropped,
// so a transparent pixel is plain 0.
inline uint32_t PremultiplyPixel(uint32_t p) {
    const uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    const uint32_t r = ((p >> 16) & 0xFF) * a / 255, g = ((p >> 8) & 0xFF) * a / 255, b = (p & 0xFF) * a / 255;
    return (a << 24) | (r << 16) | (g << 8) | b;
}

constexpr int64_t kParallelWork = 256 * 1024; // samples

// Linear blend of two premultiplied pixels, weight 0-256 for `b`.
inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t iw = 256 - w;
    // Two channels are blended per multiplication, each in its own 16-bit lane. The weights add up
    // to 256, so a lane reaches at most 255 * 256 = 65280 and cannot carry into its neighbour.
    const uint32_t rb = (((a & 0xFF00FF) * iw + (b & 0xFF00FF) * w) >> 8) & 0xFF00FF;
    // No shift down here: the blended byte already sits in the upper half of its lane, which is
    // where alpha and green belong.
    const uint32_t ag = (((a >> 8) & 0xFF00FF) * iw + ((b >> 8) & 0xFF00FF) * w) & 0xFF00FF00;
    return rb | ag;
}

struct Sampler {
    const uint32_t* pixels;
    int stride;
    int x0, y0, w, h; // region

    // Bilinear sample at a region position (texel centres at +0.5), edges clamped.
    uint32_t At(float u, float v) const {
        const float tx = u - 0.5f, ty = v - 0.5f;
        // Floor, not a cast, because positions left of the first texel centre are negative. With u
        // = 0.25, tx is -0.25, the index is -1 and the weight 192; both texels then clamp to
        // column 0.
        const float fx = std::floor(tx), fy = std::floor(ty);
        const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
        const auto wx = static_cast<uint32_t>((tx - fx) * 256.0f), wy = static_cast<uint32_t>((ty - fy) * 256.0f);
        // Clamping is to the region, not the whole picture, so pixels beside the region never
        // blend into its edges.
        const int xa = std::clamp(ix, 0, w - 1) + x0, xb = std::clamp(ix + 1, 0, w - 1) + x0;
        const int ya = std::clamp(iy, 0, h - 1) + y0, yb = std::clamp(iy + 1, 0, h - 1) + y0;
        const uint32_t* rowA = pixels + static_cast<std::ptrdiff_t>(ya) * stride;
        const uint32_t* rowB = pixels + static_cast<std::ptrdiff_t>(yb) * stride;
        return Mix(Mix(rowA[xa], rowA[xb], wx), Mix(rowB[xa], rowB[xb], wx), wy);
    }
};

// Turns premultiplied sums of `count` samples, times a coverage (0-256) and a tint
// (0-256 a channel), into one premultiplied pixel.
struct PixelFinisher {
    uint32_t tr, tg, tb;
    bool plainTint;
    uint32_t perSample; // 2^16 / samples per pixel

    uint32_t operator()(uint32_t sa, uint32_t sr, uint32_t sg, uint32_t sb, uint32_t cover) const {
        // Coverage and averaging become one factor with 16 fractional bits. Four samples at full
        // coverage give 256 * 16384 >> 8 = 16384, and an alpha sum of 1020 comes back as 255. The
        // products fit 32 bits because a sum is at most 255 times the sample count and perSample
        // shrinks by that count.
        const uint32_t scale = (cover * perSample) >> 8; // 8.8 fixed point
        const uint32_t alpha = std::min((sa * scale) >> 16, 255u);
        if (alpha == 0) return 0;
        uint32_t r = (sr * scale) >> 16, g = (sg * scale) >> 16, b = (sb * scale) >> 16;
        if (!plainTint) {
            r = r * tr >> 8;
            g = g * tg >> 8;
            b = b * tb >> 8;
        }
        // Capping each colour at alpha keeps the premultiplied rule that no channel exceeds its
        // alpha.
        return alpha << 24 | std::min(r, alpha) << 16 | std::min(g, alpha) << 8 | std::min(b, alpha);
    }
};

// Where each output column (or row) samples along one axis: the two texels and the
// weight of the second, for each of the `samples` sub-positions.
struct AxisTaps {
    // Texel indices have the region's start already added. The entry for output i and sub-position
    // k is at i * samples + k.
    std::vector<int> first, second;
    std::vector<uint32_t> weight;
};

// When shrinking to half, inversePerPixel is 2 and samples is 2: output 0 samples at 0.25 and
// 0.75, which map to t = 0 and t = 1, so it averages texels 0 and 1 with no blending between them.
AxisTaps MakeTaps(int outCount, int outStart, float inversePerPixel, int samples, int regionStart, int regionSize) {
    AxisTaps taps;
    const size_t n = static_cast<size_t>(outCount) * static_cast<size_t>(samples);
    taps.first.resize(n);
    taps.second.resize(n);
    taps.weight.resize(n);
    const float step = 1.0f / static_cast<float>(samples);
    for (int i = 0; i < outCount; ++i)
        for (int k = 0; k < samples; ++k) {
            const float outPos = static_cast<float>(outStart + i) + (static_cast<float>(k) + 0.5f) * step;
            const float t = outPos * inversePerPixel - 0.5f;
            const float f = std::floor(t);
            const int index = static_cast<int>(f);
            const size_t at = static_cast<size_t>(i) * samples + k;
            taps.first[at] = std::clamp(index, 0, regionSize - 1) + regionStart;
            taps.second[at] = std::clamp(index + 1, 0, regionSize - 1) + regionStart;
            taps.weight[at] = static_cast<uint32_t>((t - f) * 256.0f);
        }
    return taps;
}

} // namespace

PremultipliedImage Premultiply(const uint32_t* pixels, int width, int height, int pitchPixels, bool redBlueSwapped) {
    PremultipliedImage out;
    if (width <= 0 || height <= 0 || !pixels) return out;
    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t p = pixels[static_cast<std::ptrdiff_t>(y) * pitchPixels + x];
            // Alpha and green stay while the outer colour bytes trade places: 0xFF0000FF becomes
            // 0xFFFF0000.
            if (redBlueSwapped) p = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
            out.pixels[static_cast<size_t>(y) * width + x] = PremultiplyPixel(p);
        }
    return out;
}

// An odd last column or row is paired with itself: width 5 gives 3, and the last output column
// reads column 4 twice. A 1x1 picture stays 1x1, so repeated halving needs its own stopping
// condition.
PremultipliedImage Halve(const PremultipliedImage& in) {
    PremultipliedImage out;
    if (in.width <= 0 || in.height <= 0) return out;
    out.width = (in.width + 1) / 2;
    out.height = (in.height + 1) / 2;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        const uint32_t* rowA = in.pixels.data() + static_cast<size_t>(2 * y) * in.width;
        const uint32_t* rowB = in.pixels.data() + static_cast<size_t>(std::min(2 * y + 1, in.height - 1)) * in.width;
        uint32_t* dst = out.pixels.data() + static_cast<size_t>(y) * out.width;
        for (int x = 0; x < out.width; ++x) {
            const int xa = 2 * x, xb = std::min(2 * x + 1, in.width - 1);
            const uint32_t p[4] = {rowA[xa], rowA[xb], rowB[xa], rowB[xb]};
            uint32_t rb = 0, ag = 0;
            for (uint32_t q : p) {
                rb += q & 0x00FF00FFu;
                ag += (q >> 8) & 0x00FF00FFu;
            }
            // Rounded average of four: add two and divide by four in each 16-bit lane.
            dst[x] = (((rb + 0x00020002u) >> 2) & 0x00FF00FFu) | ((((ag + 0x00020002u) >> 2) & 0x00FF00FFu) << 8);
        }
    }
    return out;
}

ResampledImage Resample(const ResampleRequest& r) {
    ResampledImage result;
    if (!r.source || r.regionW <= 0 || r.regionH <= 0 || r.regionX < 0 || r.regionY < 0 ||
        r.regionX + r.regionW > r.source->width || r.regionY + r.regionH > r.source->height)
        return result;
    const float det = r.a * r.d - r.b * r.c;
    // A determinant near zero means the region collapses to a line and has no inverse. The negated
    // comparison also rejects NaN.
    if (!(std::fabs(det) > 1e-9f)) return result;

    // The region's corners in output pixels give the image's extent.
    const float w = static_cast<float>(r.regionW), h = static_cast<float>(r.regionH);
    const float xs[4] = {0, r.a * w, r.a * w + r.c * h, r.c * h};
    const float ys[4] = {0, r.b * w, r.b * w + r.d * h, r.d * h};
    const float minX = *std::min_element(xs, xs + 4), maxX = *std::max_element(xs, xs + 4);
    const float minY = *std::min_element(ys, ys + 4), maxY = *std::max_element(ys, ys + 4);
    // The small tolerance stops rounding noise from adding an empty column: a right edge at
    // 10.0005 still ends at 10, not 11.
    const int x0 = static_cast<int>(std::floor(minX + 1e-3f)), x1 = static_cast<int>(std::ceil(maxX - 1e-3f));
    const int y0 = static_cast<int>(std::floor(minY + 1e-3f)), y1 = static_cast<int>(std::ceil(maxY - 1e-3f));
    const int outW = x1 - x0, outH = y1 - y0;
    if (outW <= 0 || outH <= 0) return result;
    // Multiplied in 64 bits so the product cannot overflow, and checked before any pixels are
    // allocated.
    if (static_cast<int64_t>(outW) * outH > kMaxResampledPixels) {
        result.tooLarge = true;
        return result;
    }

    // Output pixel -> region position.
    const float ia = r.d / det, ib = -r.b / det, ic = -r.c / det, id = r.a / det;
    // Region units per output pixel along each region axis: how much one output pixel
    // covers, which sets the number of samples when shrinking and the edge softness.
    const float uPerPixel = std::sqrt(ia * ia + ic * ic), vPerPixel = std::sqrt(ib * ib + id * id);
    // Samples per axis follow the stronger shrink: at half size one output pixel spans two region
    // units and takes 2x2 samples, while enlarging takes one. Shrinks beyond four to one still
    // take 4x4.
    const int samples = std::clamp(static_cast<int>(std::ceil(std::max(uPerPixel, vPerPixel) - 1e-3f)), 1, 4);
    // Scales and flips qualify; a quarter turn does not, since its b and c are nonzero.
    const bool axisAligned = std::fabs(r.b) < 1e-6f && std::fabs(r.c) < 1e-6f;
    const float edgeU = uPerPixel > 0 ? 1.0f / uPerPixel : 0, edgeV = vPerPixel > 0 ? 1.0f / vPerPixel : 0;

    const Sampler sampler{r.source->pixels.data(), r.source->width, r.regionX, r.regionY, r.regionW, r.regionH};
    // Full tint is 256, not 255, so that multiplying and shifting right by eight leaves the
    // channel unchanged.
    auto tintByte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 256)); };
    PixelFinisher finish{tintByte(r.tint.r), tintByte(r.tint.g), tintByte(r.tint.b), false, 0};
    finish.plainTint = finish.tr == 256 && finish.tg == 256 && finish.tb == 256;
    finish.perSample = (1u << 16) / static_cast<uint32_t>(samples * samples);

    PremultipliedImage& image = result.image;
    image.width = outW;
    image.height = outH;
    // The zero fill matters for rotated maps, where pixels outside the region are skipped and must
    // stay transparent.
    image.pixels.assign(static_cast<size_t>(outW) * outH, 0);
    const uint32_t count = static_cast<uint32_t>(samples * samples);
    // Big pictures are made in bands on several threads; each band writes its own rows.
    const int64_t work = static_cast<int64_t>(outW) * outH * count;
    const int parts = work >= kParallelWork ? WorkerCount() : 1;

    if (axisAligned) {
        // Columns and rows sample independently: look their texels up once.
        const AxisTaps columns = MakeTaps(outW, x0, ia, samples, r.regionX, r.regionW);
        // Flips need no special case: with d = -1 and a height of 4, y0 is -4, so output row 0
        // samples at -3.5, which maps to region row 3.
        const AxisTaps rows = MakeTaps(outH, y0, id, samples, r.regionY, r.regionH);
        const uint32_t* pixels = r.source->pixels.data();
        const size_t stride = static_cast<size_t>(r.source->width);
        ParallelFor(outH, parts, [&](int firstRow, int endRow) {
        for (int y = firstRow; y < endRow; ++y) {
            uint32_t* out = image.pixels.data() + static_cast<size_t>(y) * outW;
            for (int x = 0; x < outW; ++x) {
                uint32_t sa = 0, sr = 0, sg = 0, sb = 0;
                for (int j = 0; j < samples; ++j) {
                    const size_t row = static_cast<size_t>(y) * samples + j;
                    const uint32_t* rowA = pixels + static_cast<size_t>(rows.first[row]) * stride;
                    const uint32_t* rowB = pixels + static_cast<size_t>(rows.second[row]) * stride;
                    const uint32_t wy = rows.weight[row];
                    for (int i = 0; i < samples; ++i) {
                        const size_t col = static_cast<size_t>(x) * samples + i;
                        const int xa = columns.first[col], xb = columns.second[col];
                        const uint32_t wx = columns.weight[col];
                        const uint32_t p = Mix(Mix(rowA[xa], rowA[xb], wx), Mix(rowB[xa], rowB[xb], wx), wy);
                        sa += p >> 24;
                        sr += (p >> 16) & 0xFF;
                        sg += (p >> 8) & 0xFF;
                        sb += p & 0xFF;
                    }
                }
                // Full coverage throughout: edge pixels on this path are not softened.
                out[x] = finish(sa, sr, sg, sb, 256);
            }
        }
        });
    } else {
        const float step = 1.0f / static_cast<float>(samples);
        ParallelFor(outH, parts, [&](int firstRow, int endRow) {
        for (int y = firstRow; y < endRow; ++y) {
            for (int x = 0; x < outW; ++x) {
                const float px = static_cast<float>(x0 + x) + 0.5f, py = static_cast<float>(y0 + y) + 0.5f;
                const float u = ia * px + ic * py, v = ib * px + id * py;
                // Coverage of the pixel by the region, for soft rotated edges.
                const float coverage =
                    std::clamp(u * edgeU + 0.5f, 0.0f, 1.0f) * std::clamp((w - u) * edgeU + 0.5f, 0.0f, 1.0f) *
                    std::clamp(v * edgeV + 0.5f, 0.0f, 1.0f) * std::clamp((h - v) * edgeV + 0.5f, 0.0f, 1.0f);
                // Coverage ramps over one output pixel: 0.5 with the centre on an edge, 1 half a
                // pixel inside, 0 half a pixel outside.
                if (coverage <= 0.0f) continue;
                uint32_t sa = 0, sr = 0, sg = 0, sb = 0;
                for (int j = 0; j < samples; ++j)
                    for (int i = 0; i < samples; ++i) {
                        // Offsets are measured from the pixel's centre: one sample gives 0, two
                        // give -0.25 and 0.25.
                        const float ox = (static_cast<float>(i) + 0.5f) * step - 0.5f;
                        const float oy = (static_cast<float>(j) + 0.5f) * step - 0.5f;
                        const uint32_t p = sampler.At(u + ia * ox + ic * oy, v + ib * ox + id * oy);
                        sa += p >> 24;
                        sr += (p >> 16) & 0xFF;
                        sg += (p >> 8) & 0xFF;
                        sb += p & 0xFF;
                    }
                image.pixels[static_cast<size_t>(y) * outW + x] =
                    finish(sa, sr, sg, sb, static_cast<uint32_t>(coverage * 256.0f + 0.5f));
            }
        }
        });
    }
    // The origin can be negative, as when a flip maps the region to the left of or above the map's
    // origin.
    result.originX = x0;
    result.originY = y0;
    return result;
}

} // namespace eng::sdl
