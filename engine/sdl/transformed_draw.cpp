#include "engine/sdl/transformed_draw.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/sdl/pixel_blend.h"
#include "engine/sdl/pixel_rows.h"

namespace eng::sdl {
namespace {

constexpr float kFixedOne = 65536.0f;

// Everything a row needs, worked out once per draw.
struct Plan {
    const uint32_t* pixels = nullptr;
    int stride = 0;
    // Target pixel (x, y) -> source position: (ia x + ic y + itx, ib x + id y + ity).
    float ia = 0, ib = 0, ic = 0, id = 0, itx = 0, ity = 0;
    float rx0 = 0, ry0 = 0, rx1 = 0, ry1 = 0; // the region in source pixels
    int tx0 = 0, ty0 = 0, tx1 = 0, ty1 = 0;   // texels the taps may read (inclusive)
    bool soft = false;
    float bandU = 0, bandV = 0;   // half-width of a soft edge in source pixels along each axis
    float slopeU = 0, slopeV = 0; // coverage per source pixel across it
    // Tint times opacity per channel, 0-256.
    uint32_t mr = 256, mg = 256, mb = 256, ma = 256;
    PixelRect bounds; // target pixels that may be touched
    // The circle holding the region's visible pixels (source pixels); radius < 0: none.
    float cx = 0, cy = 0, radius = -1;
};

uint32_t Factor(float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 256.0f)); }

bool MakePlan(const TransformedDraw& draw, const PixelRect& clip, Plan& plan) {
    const PremultipliedImage* src = draw.source;
    if (!src || src->width <= 0 || src->height <= 0 || clip.Empty()) return false;
    if (!(draw.regionW > 0) || !(draw.regionH > 0) || !(draw.regionX >= 0) || !(draw.regionY >= 0) ||
        draw.regionX + draw.regionW > static_cast<float>(src->width) + 1e-3f ||
        draw.regionY + draw.regionH > static_cast<float>(src->height) + 1e-3f)
        return false;
    const Affine2& m = draw.map;
    if (!std::isfinite(m.a) || !std::isfinite(m.b) || !std::isfinite(m.c) || !std::isfinite(m.d) ||
        !std::isfinite(m.tx) || !std::isfinite(m.ty) || !(std::fabs(m.Determinant()) > 1e-9f))
        return false;
    const float alpha = std::clamp(draw.tint.a, 0.0f, 1.0f);
    plan.ma = Factor(alpha);
    if (plan.ma == 0) return false;
    plan.mr = Factor(draw.tint.r * alpha);
    plan.mg = Factor(draw.tint.g * alpha);
    plan.mb = Factor(draw.tint.b * alpha);

    plan.pixels = src->pixels.data();
    plan.stride = src->width;
    plan.rx0 = draw.regionX;
    plan.ry0 = draw.regionY;
    plan.rx1 = draw.regionX + draw.regionW;
    plan.ry1 = draw.regionY + draw.regionH;
    plan.tx0 = static_cast<int>(std::floor(plan.rx0));
    plan.ty0 = static_cast<int>(std::floor(plan.ry0));
    plan.tx1 = std::clamp(static_cast<int>(std::ceil(plan.rx1)) - 1, plan.tx0, src->width - 1);
    plan.ty1 = std::clamp(static_cast<int>(std::ceil(plan.ry1)) - 1, plan.ty0, src->height - 1);

    // Region -> target, then target pixel centre -> absolute source position.
    const Affine2 inv = m.Inverse();
    plan.ia = inv.a;
    plan.ib = inv.b;
    plan.ic = inv.c;
    plan.id = inv.d;
    plan.itx = inv.a * 0.5f + inv.c * 0.5f + inv.tx + plan.rx0;
    plan.ity = inv.b * 0.5f + inv.d * 0.5f + inv.ty + plan.ry0;

    if (draw.contentRadius >= 0 && std::isfinite(draw.contentRadius)) {
        plan.cx = draw.regionX + draw.regionW * 0.5f;
        plan.cy = draw.regionY + draw.regionH * 0.5f;
        plan.radius = draw.contentRadius + 1.5f; // the taps of a sample reach a texel further
    }
    plan.soft = draw.softEdges;
    if (plan.soft) {
        // Source pixels one target pixel spans along each source axis.
        const float uPerPixel = std::sqrt(inv.a * inv.a + inv.c * inv.c);
        const float vPerPixel = std::sqrt(inv.b * inv.b + inv.d * inv.d);
        plan.bandU = 0.5f * uPerPixel;
        plan.bandV = 0.5f * vPerPixel;
        plan.slopeU = uPerPixel > 0 ? 1.0f / uPerPixel : 0;
        plan.slopeV = vPerPixel > 0 ? 1.0f / vPerPixel : 0;
    }

    // The region's corners (widened by the soft edge) in the target.
    const float w = draw.regionW, h = draw.regionH;
    const float xs[4] = {m.tx, m.tx + m.a * w, m.tx + m.a * w + m.c * h, m.tx + m.c * h};
    const float ys[4] = {m.ty, m.ty + m.b * w, m.ty + m.b * w + m.d * h, m.ty + m.d * h};
    const float margin = plan.soft ? 1.0f : 0.0f;
    const float minX = *std::min_element(xs, xs + 4) - margin, maxX = *std::max_element(xs, xs + 4) + margin;
    const float minY = *std::min_element(ys, ys + 4) - margin, maxY = *std::max_element(ys, ys + 4) + margin;
    const PixelRect box{static_cast<int>(std::floor(std::max(minX, -1e6f))), static_cast<int>(std::floor(std::max(minY, -1e6f))),
                        static_cast<int>(std::ceil(std::min(maxX, 1e6f))), static_cast<int>(std::ceil(std::min(maxY, 1e6f)))};
    plan.bounds = box.Intersect(clip);
    return !plan.bounds.Empty();
}

// The pixels x of a row with lo < start + step * x < hi, as [first, end) inside [x0, x1).
// `inward` rounds towards fewer pixels, otherwise towards more.
void Solve(float start, float step, float lo, float hi, bool inward, int& first, int& end) {
    if (std::fabs(step) < 1e-12f) {
        if (!(start > lo && start < hi)) end = first;
        return;
    }
    float a = (lo - start) / step, b = (hi - start) / step;
    if (a > b) std::swap(a, b);
    constexpr float kBound = 1e7f;
    a = std::clamp(a, -kBound, kBound);
    b = std::clamp(b, -kBound, kBound);
    const int from = inward ? static_cast<int>(std::floor(a)) + 1 : static_cast<int>(std::floor(a));
    const int to = inward ? static_cast<int>(std::ceil(b)) : static_cast<int>(std::ceil(b)) + 1;
    first = std::max(first, from);
    end = std::min(end, to);
}

inline uint32_t Modulate(uint32_t p, const Plan& plan) {
    const uint32_t a = (p >> 24) * plan.ma >> 8, r = ((p >> 16) & 0xFF) * plan.mr >> 8;
    const uint32_t g = ((p >> 8) & 0xFF) * plan.mg >> 8, b = (p & 0xFF) * plan.mb >> 8;
    return a << 24 | r << 16 | g << 8 | b;
}

// One pixel near an edge: clamped taps and partial coverage.
uint32_t EdgeSample(const Plan& plan, float sx, float sy) {
    float coverage = 1.0f;
    if (plan.soft) {
        coverage = std::clamp((sx - plan.rx0) * plan.slopeU + 0.5f, 0.0f, 1.0f) *
                   std::clamp((plan.rx1 - sx) * plan.slopeU + 0.5f, 0.0f, 1.0f) *
                   std::clamp((sy - plan.ry0) * plan.slopeV + 0.5f, 0.0f, 1.0f) *
                   std::clamp((plan.ry1 - sy) * plan.slopeV + 0.5f, 0.0f, 1.0f);
    } else if (!(sx >= plan.rx0 && sx < plan.rx1 && sy >= plan.ry0 && sy < plan.ry1)) {
        coverage = 0.0f;
    }
    if (!(coverage > 0.0f)) return 0;
    const float fx = sx - 0.5f, fy = sy - 0.5f;
    const float flx = std::floor(fx), fly = std::floor(fy);
    const int ix = static_cast<int>(flx), iy = static_cast<int>(fly);
    const auto wx = static_cast<uint32_t>((fx - flx) * 256.0f), wy = static_cast<uint32_t>((fy - fly) * 256.0f);
    const int xa = std::clamp(ix, plan.tx0, plan.tx1), xb = std::clamp(ix + 1, plan.tx0, plan.tx1);
    const int ya = std::clamp(iy, plan.ty0, plan.ty1), yb = std::clamp(iy + 1, plan.ty0, plan.ty1);
    const uint32_t* rowA = plan.pixels + static_cast<std::ptrdiff_t>(ya) * plan.stride;
    const uint32_t* rowB = plan.pixels + static_cast<std::ptrdiff_t>(yb) * plan.stride;
    uint32_t p = pixel::Mix(pixel::Mix(rowA[xa], rowB[xa], wy), pixel::Mix(rowA[xb], rowB[xb], wy), wx);
    if (coverage < 1.0f) p = pixel::Scale256(p, static_cast<uint32_t>(coverage * 256.0f + 0.5f));
    return p;
}

// Pixels [x0, x1) of one row.
void DrawRow(const Plan& plan, const SurfaceView& target, int y, int x0, int x1) {
    const float rowY = static_cast<float>(y);
    // Source position of the row's pixel x: (su + ia x, sv + ib x).
    const float su = plan.ic * rowY + plan.itx, sv = plan.id * rowY + plan.ity;
    int first = x0, end = x1;
    // Pixels with any coverage.
    Solve(su, plan.ia, plan.rx0 - plan.bandU - 0.5f, plan.rx1 + plan.bandU + 0.5f, false, first, end);
    Solve(sv, plan.ib, plan.ry0 - plan.bandV - 0.5f, plan.ry1 + plan.bandV + 0.5f, false, first, end);
    if (plan.radius >= 0) {
        // And inside the circle of visible pixels: (su + ia x - cx)^2 + (sv + ib x - cy)^2 <= r^2.
        const float du = su - plan.cx, dv = sv - plan.cy;
        const float a = plan.ia * plan.ia + plan.ib * plan.ib, b = 2 * (plan.ia * du + plan.ib * dv);
        const float c = du * du + dv * dv - plan.radius * plan.radius;
        const float discriminant = b * b - 4 * a * c;
        if (!(a > 0) || !(discriminant >= 0)) return;
        const float root = std::sqrt(discriminant);
        const float from = (-b - root) / (2 * a), to = (-b + root) / (2 * a);
        first = std::max(first, static_cast<int>(std::floor(std::max(from, -1e7f))));
        end = std::min(end, static_cast<int>(std::ceil(std::min(to, 1e7f))) + 1);
    }
    first = std::max(first, x0);
    end = std::min(end, x1);
    if (first >= end) return;
    // Of those, the ones drawn by the fast loop.
    int inFirst = first, inEnd = end;
    constexpr float kSafety = 0.01f;
    Solve(su, plan.ia, std::max(static_cast<float>(plan.tx0) + 0.5f, plan.rx0 + plan.bandU) + kSafety,
          std::min(static_cast<float>(plan.tx1) + 0.5f, plan.rx1 - plan.bandU) - kSafety, true, inFirst, inEnd);
    Solve(sv, plan.ib, std::max(static_cast<float>(plan.ty0) + 0.5f, plan.ry0 + plan.bandV) + kSafety,
          std::min(static_cast<float>(plan.ty1) + 0.5f, plan.ry1 - plan.bandV) - kSafety, true, inFirst, inEnd);
    if (inFirst >= inEnd) inFirst = inEnd = end;

    uint32_t* row = target.Row(y);
    const bool modulate = !(plan.mr == 256 && plan.mg == 256 && plan.mb == 256 && plan.ma == 256);
    auto edge = [&](int from, int to) {
        for (int x = from; x < to; ++x) {
            const float fx = static_cast<float>(x);
            uint32_t p = EdgeSample(plan, su + plan.ia * fx, sv + plan.ib * fx);
            if (p == 0) continue;
            if (modulate) p = Modulate(p, plan);
            row[x] = pixel::Over(p, row[x]);
        }
    };
    if (inFirst < inEnd) {
        // Fixed point 16.16 tap positions (texel centres at whole numbers).
        const float x0 = static_cast<float>(inFirst);
        const auto fixed = [](float value) { return static_cast<int32_t>(std::floor(value * kFixedOne + 0.5f)); };
        const int32_t u = fixed(su + plan.ia * x0 - 0.5f), v = fixed(sv + plan.ib * x0 - 0.5f);
        const int32_t du = fixed(plan.ia), dv = fixed(plan.ib);
        // Rounding must not carry the last taps past the texels: check both ends.
        auto inside = [&](int index) {
            const int64_t uu = int64_t{u} + int64_t{du} * index, vv = int64_t{v} + int64_t{dv} * index;
            return uu >= 0 && vv >= 0 && (uu >> 16) >= plan.tx0 && (uu >> 16) + 1 <= plan.tx1 &&
                   (vv >> 16) >= plan.ty0 && (vv >> 16) + 1 <= plan.ty1;
        };
        int count = inEnd - inFirst;
        if (count > 0 && inside(0) && inside(count - 1)) {
            edge(first, inFirst);
            pixel::BilinearRow taps;
            taps.pixels = plan.pixels;
            taps.stride = plan.stride;
            taps.u = u;
            taps.v = v;
            taps.du = du;
            taps.dv = dv;
            taps.mulRB = plan.mr << 16 | plan.mb;
            taps.mulAG = plan.ma << 16 | plan.mg;
            pixel::BilinearOverRow(row + inFirst, count, taps);
            edge(inEnd, end);
            return;
        }
    }
    edge(first, end);
}

} // namespace

PixelRect TransformedBounds(const TransformedDraw& draw, const PixelRect& clip) {
    Plan plan;
    return MakePlan(draw, clip, plan) ? plan.bounds : PixelRect{};
}

void DrawTransformed(const TransformedDraw& draw, const SurfaceView& target, const PixelRect& clip) {
    Plan plan;
    if (!target || !MakePlan(draw, clip.Intersect(target.Bounds()), plan)) return;
    for (int y = plan.bounds.y0; y < plan.bounds.y1; ++y) DrawRow(plan, target, y, plan.bounds.x0, plan.bounds.x1);
}

} // namespace eng::sdl
