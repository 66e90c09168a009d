#pragma once
// Geometry of drawing, free of any renderer: canvas units to pixels, how a transformed
// rectangle maps onto the renderer's copy calls, sprite aspect fitting, nine-slice
// pieces and stroke triangles.
#include <vector>

#include "engine/core/math.h"

namespace eng::sdl {

// The map from an object's local units to pixels (origin top left, y down) for a layer
// drawn at `pixelsPerUnit` on a screen of `screenPixels`.
Affine2 LocalToPixel(const Affine2& localToWorld, float pixelsPerUnit, Vec2 screenPixels);

// A local rectangle placed in pixels the way SDL_RenderCopyEx takes it: a centre, an
// unrotated size, a clockwise angle and a vertical flip. `sheared` is set when the map
// skews the rectangle (a rotated child of a non-uniformly scaled parent): then only
// textured triangles draw it exactly.
struct RectPlacement {
    Vec2 centre;
    float width = 0, height = 0;
    float angleDegrees = 0;
    bool flipVertical = false;
    bool sheared = false;
    bool degenerate = true;   // zero area: nothing to draw
    bool Rotated() const { return angleDegrees > 1e-3f || angleDegrees < -1e-3f; }
};
RectPlacement PlaceRect(const Affine2& localToPixel, Vec2 localMin, Vec2 localMax);

// The four corners of a local rectangle in pixels: top left, top right, bottom right,
// bottom left of the picture (local max y is the picture's top).
struct PixelQuad { Vec2 corners[4]; };
PixelQuad QuadOf(const Affine2& localToPixel, Vec2 localMin, Vec2 localMax);

struct LocalRect {
    Vec2 min, max;
};

// The largest rectangle of the sprite's aspect inside `rect`, placed by the pivot along
// the axis that has room to spare.
LocalRect FitAspect(LocalRect rect, Vec2 pivot, int spriteWidth, int spriteHeight);

// A nine-slice piece: a source rectangle in sprite pixels (y down) and where it goes
// in local units. Borders are in sprite pixels, one local unit per pixel; a rectangle
// too small for its borders shrinks them evenly.
struct SlicePiece {
    int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
    LocalRect dst;
};
std::vector<SlicePiece> NineSlice(LocalRect rect, int spriteWidth, int spriteHeight, int border);

// Triangles of a polyline in pixels: a band per segment whose width goes from the first
// width to the last along the line, round corners (or bevelled ones without corner
// vertices) and round caps (or flat ones without cap vertices). The band's sides and the
// round parts fade out over `feather` pixels beyond the width, for smooth edges.
struct StrokeStyle {
    float startWidth = 1, endWidth = 1; // pixels
    bool roundCorners = true;
    bool roundCaps = true;
    float feather = 1;                  // pixels
};
struct StrokeVertex {
    Vec2 position;
    float alpha = 1; // 1 inside the stroke, 0 at the outer edge of the feather
};
// Three vertices per triangle.
std::vector<StrokeVertex> StrokeTriangles(const std::vector<Vec2>& points, const StrokeStyle& style);

// The number of triangles a disc of that pixel radius is drawn with.
int DiscSegments(float radius);

} // namespace eng::sdl
