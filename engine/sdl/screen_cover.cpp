#include "engine/sdl/screen_cover.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {
namespace {

long long AreaOf(const PixelRect& r) { return r.Empty() ? 0 : static_cast<long long>(r.x1 - r.x0) * (r.y1 - r.y0); }

bool Inside(const PixelRect& inner, const PixelRect& outer) {
    return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

} // namespace

PixelRect UnturnedPixelRect(const Affine2& m, Vec2 lo, Vec2 hi) {
    if (std::fabs(m.b) > 1e-6f || std::fabs(m.c) > 1e-6f || !(hi.x > lo.x) || !(hi.y > lo.y)) return {};
    const Vec2 a = m.Apply(lo), b = m.Apply(hi);
    auto whole = [](float v) { return static_cast<int>(std::clamp(std::round(v), -1e7f, 1e7f)); };
    return {whole(std::min(a.x, b.x)), whole(std::min(a.y, b.y)), whole(std::max(a.x, b.x)), whole(std::max(a.y, b.y))};
}

void Occluders::Add(const PixelRect& rect) {
    const PixelRect visible = rect.Intersect(m_screen);
    if (visible.Empty()) return;
    m_rects.push_back(visible);
    if (m_rects.size() > kMaxRects) {
        std::sort(m_rects.begin(), m_rects.end(), [](const PixelRect& a, const PixelRect& b) { return AreaOf(a) > AreaOf(b); });
        m_rects.resize(kMaxRects);
    }
}

bool Occluders::Hides(const PixelRect& rect) const {
    const PixelRect visible = rect.Intersect(m_screen);
    if (visible.Empty()) return !m_rects.empty() || rect.Empty();
    return std::any_of(m_rects.begin(), m_rects.end(), [&](const PixelRect& r) { return Inside(visible, r); });
}

} // namespace eng::sdl
