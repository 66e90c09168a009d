/*
 * Rectangle arithmetic for finding what opaque pictures hide. UnturnedPixelRect gives the pixels
 * of an upright image, and Occluders keeps a few such rectangles, cut to the screen, to test lower
 * ones against. Right and bottom edges are exclusive, so neighbouring rectangles share an edge
 * without overlapping.
 */
#include "engine/sdl/screen_cover.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {
namespace {

// Widened before multiplying: sides of up to 20 million pixels would overflow int.
long long AreaOf(const PixelRect& r) { return r.Empty() ? 0 : static_cast<long long>(r.x1 - r.x0) * (r.y1 - r.y0); }

bool Inside(const PixelRect& inner, const PixelRect& outer) {
    return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

} // namespace

PixelRect UnturnedPixelRect(const Affine2& m, Vec2 lo, Vec2 hi) {
    // Quarter turns are refused too, although their outline would be upright.
    if (std::fabs(m.b) > 1e-6f || std::fabs(m.c) > 1e-6f || !(hi.x > lo.x) || !(hi.y > lo.y)) return {};
    const Vec2 a = m.Apply(lo), b = m.Apply(hi);
    auto whole = [](float v) { return static_cast<int>(std::clamp(std::round(v), -1e7f, 1e7f)); };
    return {whole(std::min(a.x, b.x)), whole(std::min(a.y, b.y)), whole(std::max(a.x, b.x)), whole(std::max(a.y, b.y))};
}

// The strips above and below take the full width and the sides just the cut's height, so no pixel
// is listed twice.
std::vector<PixelRect> Subtract(const PixelRect& area, const PixelRect& hole) {
    if (area.Empty()) return {};
    const PixelRect cut = hole.Intersect(area);
    if (cut.Empty()) return {area};
    std::vector<PixelRect> parts;
    const auto keep = [&](const PixelRect& r) {
        if (!r.Empty()) parts.push_back(r);
    };
    keep({area.x0, area.y0, area.x1, cut.y0}); // above
    keep({area.x0, cut.y0, cut.x0, cut.y1});   // left
    keep({cut.x1, cut.y0, area.x1, cut.y1});   // right
    keep({area.x0, cut.y1, area.x1, area.y1}); // below
    return parts;
}

void Occluders::Add(const PixelRect& rect) {
    const PixelRect visible = rect.Intersect(m_screen);
    if (visible.Empty()) return;
    m_rects.push_back(visible);
    if (m_rects.size() > kMaxRects) {
        // Forgetting the smallest rectangle can only cause extra drawing; it never hides something
        // visible.
        std::sort(m_rects.begin(), m_rects.end(), [](const PixelRect& a, const PixelRect& b) { return AreaOf(a) > AreaOf(b); });
        m_rects.resize(kMaxRects);
    }
}

bool Occluders::Hides(const PixelRect& rect) const {
    const PixelRect visible = rect.Intersect(m_screen);
    if (visible.Empty()) return !m_rects.empty() || rect.Empty();
    return std::any_of(m_rects.begin(), m_rects.end(), [&](const PixelRect& r) { return Inside(visible, r); });
}

PixelRect Occluders::LargestCover(const PixelRect& rect) const {
    PixelRect best;
    for (const PixelRect& r : m_rects)
        if (const PixelRect cut = r.Intersect(rect); AreaOf(cut) > AreaOf(best)) best = cut;
    return best;
}

} // namespace eng::sdl
