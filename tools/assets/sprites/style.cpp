/*
 * Paints the raised look shared by boxes and circles in three layers: a darker body, a lighter
 * face that leaves the lip showing below, and a faint white highlight. The order matters, since
 * each layer covers part of the one before.
 */
#include "tools/assets/sprites/style.hpp"

namespace sprites::style {

Colour lip_of(Colour base) { return base.scaled(0.78f); }

void raised_box(Image& image, float left, float top, float right, float bottom, float radius, Colour base,
                float lip) {
    fill(image, rounded_rect(left, top, right, bottom, radius), lip_of(base));
    const float face_bottom = bottom - lip;
    fill(image, rounded_rect(left, top, right, face_bottom, radius),
         vertical_gradient(top, face_bottom, base.scaled(1.08f), base));
    // The highlight's inset grows with the corner radius to keep it clear of the rounded corners:
    // a radius of 104 gives 40.4 px.
    const float inset = radius * 0.35f + 4.0f;
    const float band = (face_bottom - top) * 0.38f;
    fill(image, rounded_rect(left + inset, top + 5.0f, right - inset, top + 5.0f + band, band / 2),
         white.with_alpha(0.12f));
}

void raised_circle(Image& image, Vec2 centre, float radius, Colour base, float lip) {
    // Both discs lose half the lip in radius and move half a lip apart from the centre, so
    // together they still span the full diameter in height.
    fill(image, circle({centre.x, centre.y + lip / 2}, radius - lip / 2), lip_of(base));
    const Vec2 face{centre.x, centre.y - lip / 2};
    const float face_radius = radius - lip / 2;
    fill(image, circle(face, face_radius),
         vertical_gradient(face.y - face_radius, face.y + face_radius, base.scaled(1.08f), base));
    // A soft crescent of light along the top.
    fill(image, intersect(circle(face, face_radius * 0.84f), circle({face.x, face.y - face_radius * 0.5f}, face_radius * 0.62f)),
         white.with_alpha(0.12f));
}

} // namespace sprites::style
