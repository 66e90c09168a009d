/*
 * Converts between pixels and canvas units through a single scale, which ScaleFactor derives from
 * the screen size and a match value.
 */
#include "engine/core/screen.h"

#include <algorithm>
#include <cmath>

namespace eng {

// A screen of 1500 x 1334 has log ratios 1 and 0, so match 0.5 gives 2^0.5, about 1.41. Without a
// size the scale is 1, so callers can divide by it.
float Screen::ScaleFactor(float match) const {
    if (m_size.x <= 0 || m_size.y <= 0) return 1.0f;
    const float m = std::clamp(match, 0.0f, 1.0f);
    const float logWidth = std::log2(m_size.x / kReferenceResolution.x);
    const float logHeight = std::log2(m_size.y / kReferenceResolution.y);
    return std::exp2(Lerp(logWidth, logHeight, m));
}

Vec2 Screen::CanvasSize(float match) const {
    const float s = ScaleFactor(match);
    return {m_size.x / s, m_size.y / s};
}

// On 1500 x 1334 at match 0 the scale is 2, but an area of 750 x 1334 fits only at 1; solving (0 -
// 1) / (0 - 1) gives match 1.
float Screen::MatchKeepingVisible(Vec2 area, float match) const {
    if (m_size.x <= 0 || m_size.y <= 0) return match;
    const float scale = ScaleFactor(match);
    float fitting = scale;
    if (area.x > 0) fitting = std::min(fitting, m_size.x / area.x);
    if (area.y > 0) fitting = std::min(fitting, m_size.y / area.y);
    if (fitting >= scale) return match;
    // The scale blends log2 of the width and height ratios by the match; solve for the
    // blend that gives the fitting scale.
    const float logWidth = std::log2(m_size.x / kReferenceResolution.x);
    const float logHeight = std::log2(m_size.y / kReferenceResolution.y);
    if (std::abs(logHeight - logWidth) < 1e-6f) return match; // every match scales alike
    return std::clamp((std::log2(fitting) - logWidth) / (logHeight - logWidth), 0.0f, 1.0f);
}

// Flips y as well: on a 750 x 1334 screen, pixel (0, 0) becomes (-375, 667).
Vec2 Screen::PixelToCanvas(Vec2 pixel, float match) const {
    const float s = ScaleFactor(match);
    return {(pixel.x - m_size.x * 0.5f) / s, (m_size.y * 0.5f - pixel.y) / s};
}

Vec2 Screen::CanvasToPixel(Vec2 point, float match) const {
    const float s = ScaleFactor(match);
    return {point.x * s + m_size.x * 0.5f, m_size.y * 0.5f - point.y * s};
}

Vec3 Screen::ScreenToWorld(Vec2 pixel, float depth) const {
    const Vec2 p = PixelToCanvas(pixel, m_cameraMatch);
    return {p.x, p.y, depth};
}

} // namespace eng
