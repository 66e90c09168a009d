/*
 * Computes pixel positions, rectangles and triangles from plain numbers, keeping no state between
 * calls. LocalToPixel builds the map that PlaceRect and QuadOf take; FitAspect and NineSlice work
 * a step earlier, in local units with y up, so their rectangles still need such a map to reach the
 * screen. StrokeTriangles starts from points already in pixels and assembles its bands, joins and
 * caps from the small mesh helpers, which carry the edge fade as an alpha per vertex.
 */
#include "engine/sdl/draw_geometry.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {
namespace {

constexpr float kPi = 3.14159265358979323846f;

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
Vec2 Perp(Vec2 v) { return {-v.y, v.x}; }

using Mesh = std::vector<StrokeVertex>;

void AddTriangle(Mesh& out, StrokeVertex a, StrokeVertex b, StrokeVertex c) {
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
}

// A quad strip from an inner edge (opaque) to an outer edge (transparent).
void AddFeather(Mesh& out, Vec2 innerA, Vec2 outerA, Vec2 innerB, Vec2 outerB) {
    AddTriangle(out, {innerA, 1}, {outerA, 0}, {innerB, 1});
    AddTriangle(out, {outerA, 0}, {outerB, 0}, {innerB, 1});
}

// A fan of wedges around the centre, plus a feather ring outside the radius. Neighbouring wedges
// compute their shared corner with the same formula, so no gap opens between them. At radius 0 the
// fan has no area and only the ring shows.
void AddDisc(Mesh& out, Vec2 centre, float radius, float feather) {
    const int segments = DiscSegments(radius);
    auto at = [&](int i, float r) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        return centre + Vec2{std::cos(angle) * r, std::sin(angle) * r};
    };
    for (int i = 0; i < segments; ++i) {
        AddTriangle(out, {centre, 1}, {at(i, radius), 1}, {at(i + 1, radius), 1});
        if (feather > 0) AddFeather(out, at(i, radius), at(i, radius + feather), at(i + 1, radius), at(i + 1, radius + feather));
    }
}

} // namespace

// The world origin lands in the middle of the screen, and the terms that feed y are negated
// because world y points up. At 100 pixels per unit on an 800 by 600 screen, world (1, 2) becomes
// pixel (500, 100).
Affine2 LocalToPixel(const Affine2& m, float s, Vec2 screen) {
    return {s * m.a, -s * m.b, s * m.c, -s * m.d, s * m.tx + screen.x * 0.5f, screen.y * 0.5f - s * m.ty};
}

// Takes the rotation from where the local x axis lands, then measures the local y axis against the
// up direction of that rotation. A picture mirrored left to right therefore comes out as a half
// turn plus a vertical flip, since the width is never negative.
RectPlacement PlaceRect(const Affine2& map, Vec2 lo, Vec2 hi) {
    RectPlacement p;
    const Vec2 u = map.ApplyVector({1, 0});
    const Vec2 v = map.ApplyVector({0, 1});
    const float sx = Length(u);
    // An axis squashed to nothing or an empty rectangle returns the default placement, whose
    // degenerate flag is still true.
    if (sx < 1e-9f || hi.x <= lo.x || hi.y <= lo.y) return p;
    const float angle = std::atan2(u.y, u.x);
    const Vec2 along{std::cos(angle), std::sin(angle)};
    const Vec2 up{along.y, -along.x}; // the picture's top on screen after the rotation
    const float sy = Dot(v, up);
    if (std::fabs(sy) < 1e-9f) return p;
    p.degenerate = false;
    // The tolerance is relative to the larger scale, so rounding in a strongly magnified map is
    // not taken for skew.
    p.sheared = std::fabs(Dot(v, along)) > 1e-3f * std::max(sx, std::fabs(sy));
    p.centre = map.Apply({(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f});
    p.width = (hi.x - lo.x) * sx;
    p.height = (hi.y - lo.y) * std::fabs(sy);
    p.angleDegrees = angle * 180.0f / kPi;
    p.flipVertical = sy < 0;
    return p;
}

// Maps each corner separately, so a skew survives here that PlaceRect can only flag.
PixelQuad QuadOf(const Affine2& map, Vec2 lo, Vec2 hi) {
    return {{map.Apply({lo.x, hi.y}), map.Apply({hi.x, hi.y}), map.Apply({hi.x, lo.y}), map.Apply({lo.x, lo.y})}};
}

LocalRect FitAspect(LocalRect rect, Vec2 pivot, int spriteWidth, int spriteHeight) {
    const float w = rect.max.x - rect.min.x, h = rect.max.y - rect.min.y;
    if (spriteWidth <= 0 || spriteHeight <= 0 || w <= 0 || h <= 0) return rect;
    const float spriteAspect = static_cast<float>(spriteWidth) / static_cast<float>(spriteHeight);
    // The rectangle is too wide for the sprite, so only its width shrinks. A square sprite in a
    // 200 by 100 rectangle gets width 100; pivot.x 0 keeps the left edge, 0.5 moves it by 50, and
    // 1 keeps the right edge.
    if (w / h > spriteAspect) {
        const float fitted = h * spriteAspect;
        rect.min.x += (w - fitted) * pivot.x;
        rect.max.x = rect.min.x + fitted;
    } else {
        const float fitted = w / spriteAspect;
        rect.min.y += (h - fitted) * pivot.y;
        rect.max.y = rect.min.y + fitted;
    }
    return rect;
}

std::vector<SlicePiece> NineSlice(LocalRect rect, int spriteWidth, int spriteHeight, int border) {
    std::vector<SlicePiece> pieces;
    const float w = rect.max.x - rect.min.x, h = rect.max.y - rect.min.y;
    if (spriteWidth <= 0 || spriteHeight <= 0 || w <= 0 || h <= 0) return pieces;
    // Capping at half the shorter side keeps the cut lines from crossing. A 10 by 6 sprite with
    // border 5 gets 3, which leaves a middle row of height 0 that is skipped below.
    const int b = std::clamp(border, 0, std::min(spriteWidth, spriteHeight) / 2);
    // Destination borders: one unit per sprite pixel, shrunk when the rectangle is small.
    const float bx = std::min(static_cast<float>(b), w * 0.5f);
    const float by = std::min(static_cast<float>(b), h * 0.5f);
    const int srcX[4] = {0, b, spriteWidth - b, spriteWidth};
    const int srcY[4] = {0, b, spriteHeight - b, spriteHeight};           // top to bottom
    const float dstX[4] = {rect.min.x, rect.min.x + bx, rect.max.x - bx, rect.max.x};
    const float dstY[4] = {rect.max.y, rect.max.y - by, rect.min.y + by, rect.min.y}; // top to bottom
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            SlicePiece piece;
            piece.srcX = srcX[col];
            piece.srcY = srcY[row];
            piece.srcW = srcX[col + 1] - srcX[col];
            piece.srcH = srcY[row + 1] - srcY[row];
            // dstY falls as the row number grows, so the lower edge is the next entry; taking it
            // as min keeps min below max.
            piece.dst = {{dstX[col], dstY[row + 1]}, {dstX[col + 1], dstY[row]}};
            if (piece.srcW <= 0 || piece.srcH <= 0) continue;
            if (piece.dst.max.x - piece.dst.min.x <= 0 || piece.dst.max.y - piece.dst.min.y <= 0) continue;
            pieces.push_back(piece);
        }
    return pieces;
}

// One and a half segments per pixel of radius, within limits: radius 4 gives 8, radius 20 gives
// 30, and from about 43 upwards it stays at 64.
int DiscSegments(float radius) { return std::clamp(static_cast<int>(std::ceil(radius * 1.5f)), 8, 64); }

std::vector<StrokeVertex> StrokeTriangles(const std::vector<Vec2>& input, const StrokeStyle& style) {
    Mesh out;
    // Repeated points add nothing but would give segments without a direction.
    std::vector<Vec2> points;
    std::vector<float> along; // distance from the start, for the width taper
    for (const Vec2& p : input) {
        // Measured from the last point kept, not the last one read, so a line that creeps in tiny
        // steps still advances.
        if (!points.empty() && Length(p - points.back()) < 1e-4f) continue;
        along.push_back(points.empty() ? 0.0f : along.back() + Length(p - points.back()));
        points.push_back(p);
    }
    if (points.size() < 2) return out;
    const float total = along.back();
    // Half the width at a point, by distance along the line rather than by point index. From width
    // 10 to 2, the midpoint has width 6 and so returns 3. Negative widths count as 0.
    auto halfWidth = [&](size_t i) {
        const float t = total > 0 ? along[i] / total : 0.0f;
        return std::max(0.0f, Lerp(style.startWidth, style.endWidth, t)) * 0.5f;
    };

    // Set at the end of each pass and read only from the second segment on.
    Vec2 previousNormal;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 a = points[i], b = points[i + 1];
        const Vec2 d = (b - a) * (1.0f / Length(b - a));
        const Vec2 n = Perp(d);
        const float ha = halfWidth(i), hb = halfWidth(i + 1);
        const float f = std::max(0.0f, style.feather);
        AddTriangle(out, {a + n * ha}, {a - n * ha}, {b + n * hb});
        AddTriangle(out, {a - n * ha}, {b - n * hb}, {b + n * hb});
        if (f > 0) {
            AddFeather(out, a + n * ha, a + n * (ha + f), b + n * hb, b + n * (hb + f));
            AddFeather(out, a - n * ha, a - n * (ha + f), b - n * hb, b - n * (hb + f));
        }
        if (i > 0) {
            // The join at `a` between the previous segment and this one.
            if (style.roundCorners) {
                AddDisc(out, a, ha, f);
            } else {
                // One triangle on each side of the line, so the gap outside the turn is filled
                // whichever way it bends.
                AddTriangle(out, {a}, {a + previousNormal * ha}, {a + n * ha});
                AddTriangle(out, {a}, {a - previousNormal * ha}, {a - n * ha});
            }
        }
        previousNormal = n;
    }
    if (style.roundCaps) {
        AddDisc(out, points.front(), halfWidth(0), std::max(0.0f, style.feather));
        AddDisc(out, points.back(), halfWidth(points.size() - 1), std::max(0.0f, style.feather));
    }
    return out;
}

} // namespace eng::sdl
