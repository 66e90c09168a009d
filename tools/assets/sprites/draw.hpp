// Filling shapes with paints on an image.
#pragma once

#include "tools/assets/sprites/image.hpp"
#include "tools/assets/sprites/shapes.hpp"

#include <functional>

namespace sprites {

// A paint gives the straight colour at a point.
using Paint = std::function<Colour(Vec2)>;

Paint solid(Colour colour);
// Blends from `top_colour` at y = top to `bottom_colour` at y = bottom.
Paint vertical_gradient(float top, float bottom, Colour top_colour, Colour bottom_colour);
// Blends from `inner` at the centre to `outer` at `radius`.
Paint radial_gradient(Vec2 centre, float radius, Colour inner, Colour outer);

// Paints `shape` with a one-pixel anti-aliased edge.
void fill(Image& image, const Shape& shape, const Paint& paint);
void fill(Image& image, const Shape& shape, Colour colour);
// Paints `shape` with an edge softened over `blur` pixels (shadows and glows).
void fill_soft(Image& image, const Shape& shape, Colour colour, float blur);

} // namespace sprites
