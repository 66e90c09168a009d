/*
 * Draws textures, rectangles and triangles on an SDL renderer, choosing the simplest SDL call that
 * can show the transformed shape. PlaceRect reduces a transform to a centre, size, angle and
 * flags, and these pick the path: upright shapes are rounded to whole pixels, turned textures go
 * through SDL's rotating copy, and skewed shapes become triangles. Upright textures are also cut
 * to the output first. Fully transparent tints and degenerate shapes return early, before any SDL
 * state is changed.
 */
#include "engine/sdl/render_primitives.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/sdl/draw_geometry.h"

namespace eng::sdl {

// Out-of-range values are clamped first, then rounded to the nearest byte: 0.5 gives 127.5 and so
// 128.
unsigned char ToByte(float channel) {
    return static_cast<unsigned char>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

namespace {

SDL_Rect FullSource(SDL_Texture* texture, const SourceRect& source) {
    // Both sides must be positive for the part to be used; otherwise the whole texture is taken.
    // If the query fails the size stays 0, and DrawTexture stops there.
    if (source.w > 0 && source.h > 0) return {source.x, source.y, source.w, source.h};
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return {0, 0, w, h};
}

void DrawSkewed(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, const Affine2& map, Vec2 lo,
                Vec2 hi, SDL_Color color) {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    if (tw <= 0 || th <= 0) return;
    const PixelQuad quad = QuadOf(map, lo, hi);
    // SDL_RenderGeometry wants texture coordinates as fractions of the whole texture: texel 32 of
    // 128 becomes 0.25.
    const float u0 = static_cast<float>(src.x) / static_cast<float>(tw);
    const float u1 = static_cast<float>(src.x + src.w) / static_cast<float>(tw);
    const float v0 = static_cast<float>(src.y) / static_cast<float>(th);
    const float v1 = static_cast<float>(src.y + src.h) / static_cast<float>(th);
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    SDL_Vertex vertices[4];
    // Corner i of the quad gets corner i of `uv`, so both must run in the same order round the
    // shape. The tint travels in the vertices because SDL_RenderGeometry ignores the colour and
    // alpha set on the texture.
    for (int i = 0; i < 4; ++i) vertices[i] = {{quad.corners[i].x, quad.corners[i].y}, color, uv[i]};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, vertices, 4, kIndices, 6);
}

// Largest rotated picture drawn (pixels on a side); SDL rotates through a temporary
// surface of that size.
constexpr float kMaxRotatedSide = 8192;

// Cuts an axis-aligned copy down to the part inside the output, so that the renderer
// never scales a picture far larger than the screen. False when nothing is visible (or
// the picture is magnified beyond reason).
bool ClipToOutput(SDL_Renderer* renderer, SDL_Rect& src, SDL_FRect& dst) {
    int outW = 0, outH = 0;
    // When the output size is unknown the copy goes ahead uncut.
    if (SDL_GetRendererOutputSize(renderer, &outW, &outH) != 0) return true;
    const float x0 = std::max(dst.x, 0.0f), y0 = std::max(dst.y, 0.0f);
    const float x1 = std::min(dst.x + dst.w, static_cast<float>(outW)), y1 = std::min(dst.y + dst.h, static_cast<float>(outH));
    if (x1 <= x0 || y1 <= y0) return false;
    // A picture wholly inside the output keeps its exact rectangles, free of any rounding from the
    // steps below.
    if (x0 == dst.x && y0 == dst.y && x1 == dst.x + dst.w && y1 == dst.y + dst.h) return true;
    // Source texels per output pixel. The visibility test above has already ruled out a zero width
    // or height, so the division is sound.
    const float sx = static_cast<float>(src.w) / dst.w, sy = static_cast<float>(src.h) / dst.h;
    const float srcX0 = static_cast<float>(src.x) + (x0 - dst.x) * sx, srcX1 = static_cast<float>(src.x) + (x1 - dst.x) * sx;
    const float srcY0 = static_cast<float>(src.y) + (y0 - dst.y) * sy, srcY1 = static_cast<float>(src.y) + (y1 - dst.y) * sy;
    // Rounds outwards to whole texels. With 20 texels drawn 200 wide from x = -55 on a 100 wide
    // output, 5.5 to 15.5 is visible; the cut takes texels 5 to 16 and the target becomes x = -5,
    // width 110, so the scale is unchanged.
    SDL_Rect cut{static_cast<int>(std::floor(srcX0)), static_cast<int>(std::floor(srcY0)), 0, 0};
    cut.w = std::max(1, static_cast<int>(std::ceil(srcX1)) - cut.x);
    cut.h = std::max(1, static_cast<int>(std::ceil(srcY1)) - cut.y);
    // The whole source texels cover a little more than the visible part: widen to match.
    dst = {dst.x + (static_cast<float>(cut.x - src.x)) / sx, dst.y + (static_cast<float>(cut.y - src.y)) / sy,
           static_cast<float>(cut.w) / sx, static_cast<float>(cut.h) / sy};
    src = cut;
    // A single texel far larger than the screen: a scale no picture is meant to have.
    return dst.w <= 4.0f * static_cast<float>(outW) && dst.h <= 4.0f * static_cast<float>(outH);
}

} // namespace

void DrawTexture(SDL_Renderer* renderer, const TextureDraw& draw, const Affine2& map, Vec2 lo, Vec2 hi) {
    if (!draw.texture) return;
    const SDL_Color color{ToByte(draw.tint.r), ToByte(draw.tint.g), ToByte(draw.tint.b), ToByte(draw.tint.a)};
    if (color.a == 0) return;
    const RectPlacement place = PlaceRect(map, lo, hi);
    if (place.degenerate) return;
    const SDL_Rect src = FullSource(draw.texture, draw.source);
    if (src.w <= 0 || src.h <= 0) return;

    // Must come first: a centre, size and one angle cannot describe a skewed shape, so neither
    // copy call below could draw it.
    if (place.sheared) {
        if (std::max(place.width, place.height) > kMaxRotatedSide) return;
        DrawSkewed(renderer, draw.texture, src, map, lo, hi, color);
        return;
    }
    // Upright copies pass this limit, as they are cut to the output further down.
    if (place.Rotated() && std::max(place.width, place.height) > kMaxRotatedSide) return;
    // These settings stay on the texture after the call, so they are set for each copy, even for a
    // white tint.
    SDL_SetTextureColorMod(draw.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(draw.texture, color.a);
    SDL_FRect dst{place.centre.x - place.width * 0.5f, place.centre.y - place.height * 0.5f, place.width,
                  place.height};
    if (!place.Rotated() && !place.flipVertical) {
        // Whole-pixel edges keep neighbouring pictures from overlapping or gapping; text
        // within a pixel of its natural size is copied one to one.
        const bool natural = draw.pixelSnap && std::fabs(dst.w - static_cast<float>(src.w)) < 0.75f &&
                             std::fabs(dst.h - static_cast<float>(src.h)) < 0.75f;
        // Both edges are rounded, not the width: from 10.4 to 30.7 covers 10 to 31, and a
        // neighbour starting at 30.7 also begins at 31. At natural size the source width is used
        // instead, so no texel is doubled or dropped.
        const float left = std::round(dst.x), top = std::round(dst.y);
        dst.w = natural ? static_cast<float>(src.w) : std::round(dst.x + dst.w) - left;
        dst.h = natural ? static_cast<float>(src.h) : std::round(dst.y + dst.h) - top;
        dst.x = left;
        dst.y = top;
        if (dst.w <= 0 || dst.h <= 0) return;
        // ClipToOutput narrows both rectangles in place, so it works on a copy of the source part.
        SDL_Rect visible = src;
        if (!ClipToOutput(renderer, visible, dst)) return;
        SDL_RenderCopyF(renderer, draw.texture, &visible, &dst);
        return;
    }
    // The null centre makes SDL turn the picture about the middle of `dst`, which is why `dst` was
    // built around the centre of the placement. This path keeps fractional positions.
    SDL_RenderCopyExF(renderer, draw.texture, &src, &dst, place.angleDegrees, nullptr,
                      place.flipVertical ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void FillRect(SDL_Renderer* renderer, const Affine2& map, Vec2 lo, Vec2 hi, Color tint) {
    const SDL_Color color{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
    if (color.a == 0) return;
    const RectPlacement place = PlaceRect(map, lo, hi);
    if (place.degenerate) return;
    // Quarter turns keep the rectangle axis-aligned.
    const float turns = place.angleDegrees / 90.0f;
    // The tolerance is in quarter turns, so about 0.009 degrees still counts as upright.
    if (place.sheared || std::fabs(turns - std::round(turns)) > 1e-4f) {
        const PixelQuad q = QuadOf(map, lo, hi);
        // Two triangles that share the diagonal from corner 0 to corner 2.
        FillTriangles(renderer, {q.corners[0], q.corners[1], q.corners[2], q.corners[0], q.corners[2], q.corners[3]},
                      tint);
        return;
    }
    // After an odd number of quarter turns width and height change places: 270 degrees gives 3
    // turns, so a 40 x 10 shape covers 10 x 40 pixels. A negative odd turn leaves remainder -1,
    // which also passes the test.
    const bool sideways = static_cast<long>(std::lround(turns)) % 2 != 0;
    const float w = sideways ? place.height : place.width, h = sideways ? place.width : place.height;
    const float left = std::round(place.centre.x - w * 0.5f), top = std::round(place.centre.y - h * 0.5f);
    const SDL_FRect rect{left, top, std::round(place.centre.x + w * 0.5f) - left,
                         std::round(place.centre.y + h * 0.5f) - top};
    // A strip whose two edges round to the same pixel, such as 10.1 to 10.4, is not drawn.
    if (rect.w <= 0 || rect.h <= 0) return;
    // An opaque colour simply replaces what is there, so blending is left out.
    SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer, &rect);
}

void FillTriangles(SDL_Renderer* renderer, const std::vector<StrokeVertex>& triangles, Color tint) {
    if (triangles.size() < 3) return;
    const SDL_Color color{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
    if (color.a == 0) return;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(triangles.size());
    for (const StrokeVertex& v : triangles) {
        SDL_Color c = color;
        // The factor is applied before rounding to a byte, and ToByte clamps the product. SDL
        // blends the alpha between the corners, which makes the soft edge.
        c.a = ToByte(tint.a * v.alpha);
        vertices.push_back({{v.position.x, v.position.y}, c, {0, 0}});
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Without an index list the vertices are taken three at a time, in order.
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void FillTriangles(SDL_Renderer* renderer, const std::vector<Vec2>& triangles, Color tint) {
    if (triangles.size() < 3) return;
    const SDL_Color color{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
    if (color.a == 0) return;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(triangles.size());
    for (const Vec2& p : triangles) vertices.push_back({{p.x, p.y}, color, {0, 0}});
    // Without a texture SDL_RenderGeometry uses the renderer's draw blend mode, which an opaque
    // FillRect may have left switched off.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

} // namespace eng::sdl
