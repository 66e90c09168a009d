/*
 * Cuts a premultiplied picture into runs once, at construction, so that each later draw decides
 * per run instead of per pixel. The constructor fills two tables, the packed runs and the index of
 * each row's first run, and derives the summary flags in the same pass. Blit walks the runs of the
 * rows inside the clip and skips, copies or blends each piece. The tables describe the pixels as
 * they were at construction, so the pixels must not change afterwards.
 */
#include "engine/sdl/span_image.h"

#include <algorithm>
#include <cstring>

#include "engine/sdl/pixel_rows.h"

namespace eng::sdl {
namespace {

uint32_t KindOf(uint32_t pixel) {
    const uint32_t a = pixel >> 24;
    return a == 0 ? 0u : a == 255 ? 1u : 2u;
}

// Where the run of pixels of `kind` that starts at x ends: four pixels at a time while all
// four are of that kind (their alphas all 0, all 255, or all in between).
int RunEnd(const uint32_t* row, int x, int width, uint32_t kind) {
    // With width 10 and pixels 0 to 6 opaque, a run from 0 starts with end = 1, takes the block 1
    // to 4, fails on 5 to 8, and the single steps then stop at 7.
    int end = x + 1;
    for (; end + 4 <= width; end += 4) {
        const uint32_t a0 = row[end] >> 24, a1 = row[end + 1] >> 24, a2 = row[end + 2] >> 24, a3 = row[end + 3] >> 24;
        // In the last case the subtraction is unsigned: alpha 0 wraps to a huge number and 255
        // gives 254, so one comparison accepts exactly 1 to 254.
        const bool same = kind == 0   ? (a0 | a1 | a2 | a3) == 0
                          : kind == 1 ? (a0 & a1 & a2 & a3) == 255
                                      : (a0 - 1 < 254) & (a1 - 1 < 254) & (a2 - 1 < 254) & (a3 - 1 < 254);
        if (!same) break;
    }
    while (end < width && KindOf(row[end]) == kind) ++end;
    return end;
}

// How far inside the picture's nearest edge the pixel of [x0, x1) on row y lies that is
// farthest from every edge.
int DeepestDepth(int x0, int x1, int y, int w, int h) {
    // Depth across a row peaks at the centre, so the run's pixel nearest to it is enough. With w =
    // h = 10 and y = 5, the run [6, 9) picks x = 6 and gives min(6, 3, 5, 4) = 3.
    const int centre = (w - 1) / 2;
    const int x = x1 - 1 < centre ? x1 - 1 : (x0 > centre ? x0 : centre);
    return std::min({x, w - 1 - x, y, h - 1 - y});
}

} // namespace

SpanImage::SpanImage(PremultipliedImage image) : m_image(std::move(image)) {
    const int w = m_image.width, h = m_image.height;
    // A picture without area keeps empty tables and false flags; Blit then returns before it reads
    // m_rowStarts.
    if (w <= 0 || h <= 0) return;
    m_rowStarts.reserve(static_cast<size_t>(h) + 1);
    m_opaque = true;
    for (int y = 0; y < h; ++y) {
        m_rowStarts.push_back(static_cast<uint32_t>(m_runs.size()));
        const uint32_t* row = m_image.pixels.data() + static_cast<size_t>(y) * w;
        for (int x = 0; x < w;) {
            const uint32_t kind = KindOf(row[x]);
            const int end = RunEnd(row, x, w, kind);
            // Alphas 0, 0, 255, 255, 128 become three runs: clear 2, opaque 2, partly clear 1.
            m_runs.push_back(kind << kKindShift | static_cast<uint32_t>(end - x));
            m_opaque = m_opaque && kind == kOpaque;
            m_visible = m_visible || kind != kClear;
            // The 1 is added because a pixel at depth 3 that is not opaque is left out only by a
            // margin of 4.
            if (kind != kOpaque) m_opaqueInset = std::max(m_opaqueInset, DeepestDepth(x, end, y, w, h) + 1);
            x = end;
        }
    }
    // The closing entry lets the last row find its end at index y + 1 like the others.
    m_rowStarts.push_back(static_cast<uint32_t>(m_runs.size()));
    const uint32_t first = m_image.pixels.front();
    m_uniform = std::all_of(m_image.pixels.begin(), m_image.pixels.end(), [first](uint32_t p) { return p == first; });
}

void FillPixels(const SurfaceView& target, const PixelRect& rect, uint32_t premultiplied) {
    // A premultiplied 0 is fully clear and adds no colour, so the target would stay as it is.
    if (rect.Empty() || premultiplied == 0) return;
    for (int y = rect.y0; y < rect.y1; ++y) pixel::FillRow(target.Row(y) + rect.x0, rect.x1 - rect.x0, premultiplied);
}

size_t SpanImage::bytes() const {
    return m_image.pixels.size() * sizeof(uint32_t) + (m_runs.size() + m_rowStarts.size()) * sizeof(uint32_t);
}

void SpanImage::Blit(const SurfaceView& target, int x, int y, uint32_t alpha, const PixelRect& clip) const {
    if (alpha == 0 || !m_visible) return;
    const PixelRect area = clip.Intersect({x, y, x + width(), y + height()});
    if (area.Empty()) return;
    for (int ty = area.y0; ty < area.y1; ++ty) {
        const int sy = ty - y;
        const uint32_t* src = m_image.pixels.data() + static_cast<size_t>(sy) * width();
        uint32_t* dst = target.Row(ty);
        int runStart = x;
        for (uint32_t r = m_rowStarts[static_cast<size_t>(sy)]; r < m_rowStarts[static_cast<size_t>(sy) + 1]; ++r) {
            const uint32_t kind = m_runs[r] >> kKindShift;
            const int runEnd = runStart + static_cast<int>(m_runs[r] & kLengthMask);
            // For a picture at x = 10, a run covering 10 to 15 and a clip from 12, `from` is 12
            // and reading starts at source column 2.
            const int from = std::max(runStart, area.x0), to = std::min(runEnd, area.x1);
            // Advanced before the skip below, since clear and clipped runs still take up columns.
            runStart = runEnd;
            if (from >= to || kind == kClear) continue;
            const uint32_t* in = src + (from - x);
            uint32_t* out = dst + from;
            const int n = to - from;
            // Copying equals blending only when both the pixels and the overall opacity are full.
            if (kind == kOpaque && alpha == 255) std::memcpy(out, in, static_cast<size_t>(n) * sizeof(uint32_t));
            else pixel::OverRow(out, in, n, alpha);
            if (runStart >= area.x1) break;
        }
    }
}

} // namespace eng::sdl
