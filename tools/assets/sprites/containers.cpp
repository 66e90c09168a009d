// Drawn containers of the volume comparison: a glass of water (the unit cup), a plastic
// drink bottle and a kettle. The water stays inside each glass's outline.
#include "tools/assets/sprites/pictures.hpp"
#include "tools/assets/sprites/style.hpp"

namespace sprites::objects {

using namespace sprites::style;

namespace {

const Colour water = Colour::hex(0x6CC3F2);
const Colour water_surface = Colour::hex(0xA9DDF7);
const Colour glass_rim = Colour::hex(0xA7B8C8);
const Colour glass_face = Colour::hex(0xF4FAFF);

// Everything of `shape` below the line y = `level`.
Shape below(const Shape& shape, float level) { return intersect(shape, rounded_rect(-1000, level, 1000, 1000, 0)); }

} // namespace

// Paints from back to front, each fill covering the one before: rim, face, water, surface band,
// highlight. Growing the outline by 8 takes it from y = 4 to y = 152, which still fits the height
// of 156.
Image cup() {
    Image image(128, 156);
    const Shape glass = grow(polygon({{20, 12}, {108, 12}, {98, 144}, {30, 144}}), 8);
    const Shape inside = grow(glass, -6);
    fill(image, glass, glass_rim);
    fill(image, inside, glass_face);
    fill(image, below(inside, 52), water);
    // Cutting the water at 62 leaves a lighter band from 52 to 62 that follows the slanted sides.
    fill(image, intersect(below(inside, 52), rounded_rect(0, 0, 128, 62, 0)), water_surface);
    fill(image, capsule({34, 26}, {40, 124}, 4), white.with_alpha(0.75f));
    return image;
}

Image bottle() {
    Image image(128, 256);
    const Colour label = Colour::hex(0xE03131);
    // Neck, shoulders and barrel overlap and are united before the shrink below, so the rim
    // follows the joint outline and no seams show between the parts.
    const Shape body = unite(unite(rounded_rect(47, 36, 81, 72, 4), grow(polygon({{50, 64}, {78, 64}, {102, 104}, {26, 104}}), 6)),
                             rounded_rect(20, 98, 108, 250, 20));
    const Shape inside = grow(body, -5);
    fill(image, body, Colour::hex(0x8EC3E6));
    fill(image, inside, Colour::hex(0xEAF6FE));
    fill(image, below(inside, 118), water);
    fill(image, intersect(below(inside, 118), rounded_rect(0, 0, 128, 126, 0)), water_surface);
    // Cut to the body and not to the inside, so the label also covers the rim at both sides.
    fill(image, intersect(body, rounded_rect(0, 150, 128, 196, 0)), label);
    fill(image, intersect(body, rounded_rect(0, 168, 128, 176, 0)), white.with_alpha(0.85f));
    fill(image, rounded_rect(44, 8, 84, 38, 7), label);                       // cap
    fill(image, rounded_rect(44, 8, 84, 16, 4), label.scaled(1.3f));
    // Painted after the cap and overlapping its last two rows (36 to 38), which hides the joint.
    fill(image, rounded_rect(42, 36, 86, 44, 3), Colour::hex(0xD9E6F0));       // neck ring
    fill(image, capsule({36, 112}, {36, 232}, 5), white.with_alpha(0.7f));
    return image;
}

Image kettle() {
    Image image(256, 220);
    const Colour steel = Colour::hex(0x7E98B3);
    const Colour dark = Colour::hex(0x3F4A5A);
    fill(image, arc({128, 104}, 72, 12, -62, 62), dark);                           // handle
    // The spout's lower end lies within the body, which is painted later and covers it.
    const Shape spout = polygon({{176, 150}, {196, 120}, {238, 82}, {250, 94}, {214, 142}, {200, 184}});
    fill(image, grow(spout, 3), steel.scaled(0.8f));
    const Shape body = grow(polygon({{78, 92}, {178, 92}, {206, 184}, {50, 184}}), 22);
    fill(image, body, steel.scaled(0.8f));
    // The shrink by 5 leaves a darker rim. The gradient runs from 70 to 206 because the body's
    // corners at 92 and 184 were grown by 22; change these numbers together.
    fill(image, grow(body, -5), vertical_gradient(70, 206, steel.scaled(1.35f), steel));
    fill(image, rounded_rect(30, 196, 226, 212, 8), dark);                          // base
    fill(image, rounded_rect(92, 60, 164, 80, 9), steel.scaled(0.8f));             // lid
    fill(image, circle({128, 52}, 11), dark);                                       // knob
    fill(image, capsule({76, 112}, {62, 170}, 7), white.with_alpha(0.55f));
    return image;
}

} // namespace sprites::objects
