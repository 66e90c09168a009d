#pragma once
// Draws part of a premultiplied picture under an affine map straight onto a target: one
// bilinear sample per pixel, tinted and faded, with anti-aliased edges when the picture is
// turned. For pictures whose transform changes from frame to frame (turning rays, growing
// stars), where making a copy first would cost more than drawing; the source should be a
// picture level within a factor of about 1.4 of the drawn size, so that one sample per
// pixel stays smooth.
#include "engine/core/math.h"
#include "engine/sdl/resample.h"
#include "engine/sdl/surface_view.h"

namespace eng::sdl {

struct TransformedDraw {
    const PremultipliedImage* source = nullptr;
    // The part drawn, in source pixels (fractions allowed, for picture levels).
    float regionX = 0, regionY = 0, regionW = 0, regionH = 0;
    // From region positions (origin at the region's top left, y down) to target pixels.
    Affine2 map;
    Color tint;            // red, green and blue multiply the picture; alpha is its opacity
    bool softEdges = true; // anti-alias the region's edges over one pixel (turned pictures)
    // When not negative: every pixel of the region that is not clear lies within this
    // distance (source pixels) of the region's centre, so what lies beyond is skipped
    // (round pictures turned inside a square: rays, discs, clock faces).
    float contentRadius = -1;
};

// Draws inside `clip`, which must lie inside the target. Singular maps, empty regions and
// regions outside the source draw nothing.
void DrawTransformed(const TransformedDraw& draw, const SurfaceView& target, const PixelRect& clip);

// Rows of the target the draw touches (for splitting it over threads); empty when none.
PixelRect TransformedBounds(const TransformedDraw& draw, const PixelRect& clip);

} // namespace eng::sdl
