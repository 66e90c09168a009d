// The user-interface kit: buttons, boxes, panels, backgrounds and icons.
#include "tools/assets/sprites/pictures.hpp"
#include "tools/assets/sprites/style.hpp"

#include <cmath>
#include <cstdint>

namespace sprites::ui {

using namespace sprites::style;

Image button(Colour base) {
    Image image(320, 120);
    // The box runs from 1 to 319 and 1 to 119, which leaves one pixel free along each side of the
    // image.
    raised_box(image, 1, 1, 319, 119, 40, base, 9);
    return image;
}

Image round_button(Colour base) {
    Image image(160, 160);
    raised_circle(image, {80, 80}, 79, base, 9);
    return image;
}

Image key() {
    Image image(140, 140);
    fill(image, rounded_rect(1, 1, 139, 139, 32), Colour::hex(0xC3D0DE));
    // The face stops at 131 while the darker shape beneath runs to 139, so 8 pixels of it show as
    // a lip. The gradient covers the same 1 to 131 as the face; change them together.
    fill(image, rounded_rect(1, 1, 139, 131, 32), vertical_gradient(1, 131, white, Colour::hex(0xEEF3F8)));
    fill(image, outline(rounded_rect(2.5f, 2.5f, 137.5f, 129.5f, 31), 3), Colour::hex(0xD3DCE6));
    return image;
}

Image box(bool selected) {
    Image image(160, 160);
    const Shape body = rounded_rect(1, 1, 159, 159, 28);
    fill(image, body, white);
    if (selected) {
        // The outline's path lies 5 inside the body and its radius drops by the same 5, from 28 to
        // 23, so both corners share a centre. The unselected branch does the same with 3.
        fill(image, outline(rounded_rect(6, 6, 154, 154, 23), 10), Colour::hex(0xFF9F1C));
        fill(image, outline(rounded_rect(13, 13, 147, 147, 17), 4), Colour::hex(0xFFD9A0));
    } else {
        fill(image, outline(rounded_rect(4, 4, 156, 156, 25), 6), soft_grey);
    }
    return image;
}

Image box_fill() {
    Image image(160, 160);
    // Same rectangle and radius as the body in box(). The two images only line up when laid over
    // each other if these numbers stay equal.
    fill(image, rounded_rect(1, 1, 159, 159, 28), white);
    return image;
}

Image panel() {
    Image image(600, 400);
    fill(image, rounded_rect(1, 1, 599, 399, 40), Colour::hex(0xE3E9EF));
    fill(image, rounded_rect(1, 1, 599, 393, 40), white);
    fill(image, outline(rounded_rect(3, 3, 597, 391, 38), 3), Colour::hex(0xE3E9EF));
    return image;
}

Image dialog() {
    Image image(640, 520);
    // Four layers, back to front: a dark base whose last 8 pixels stay visible, the coloured
    // frame, a white area inset by 11 that leaves the frame as a border, and a thin line inside
    // it.
    fill(image, rounded_rect(1, 1, 639, 519, 48), Colour::hex(0xF2B45A));
    fill(image, rounded_rect(1, 1, 639, 511, 48), Colour::hex(0xFFC46B));
    fill(image, rounded_rect(12, 12, 628, 500, 38), white);
    fill(image, outline(rounded_rect(20, 20, 620, 492, 30), 3), Colour::hex(0xFFE7C2));
    return image;
}

Image white_pixel() {
    Image image(4, 4);
    // fill_all() is given a premultiplied colour, unlike the fill() calls, which take the plain
    // one.
    image.fill_all(style::white.premultiplied());
    return image;
}

namespace {

// Deterministic pseudo-random numbers for decoration placement.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed) {}
    float next() { // 0 to 1
        // Unsigned arithmetic wraps modulo 2^32, which is well defined, so a seed gives the same
        // sequence on every platform.
        state_ = state_ * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly. The largest result is
        // 16777215/16777216, so 1 is never returned; converting all 32 bits could round up to it.
        // The low bits of such a generator also repeat soonest.
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }

private:
    std::uint32_t state_;
};

// Each bubble takes four numbers in a fixed order: x, y, radius, opacity. Adding or reordering a
// draw changes the picture for every seed.
void soft_bubbles(Image& image, std::uint32_t seed, int count, float alpha) {
    Scatter scatter(seed);
    for (int i = 0; i < count; ++i) {
        // Braces guarantee that x is drawn before y; function-call parentheses would leave that
        // order to the compiler. Centres fall inside the image, but bubbles may overhang its
        // edges.
        const Vec2 centre{scatter.next() * static_cast<float>(image.width()),
                          scatter.next() * static_cast<float>(image.height())};
        // Radii run from 40 to just under 150.
        const float radius = 40.0f + scatter.next() * 110.0f;
        // Opacity varies from 60 to 100 percent of alpha: 0.28 gives 0.168 to 0.28. Overlapping
        // bubbles build up to more.
        fill(image, circle(centre, radius), style::white.with_alpha(alpha * (0.6f + 0.4f * scatter.next())));
    }
}

} // namespace

Image background() {
    Image image(750, 1334);
    // The rectangle overshoots the image by 10 on each side so that no edge pixel is only partly
    // covered. The gradient still spans the visible 0 to 1334.
    fill(image, rounded_rect(-10, -10, 760, 1344, 0),
         vertical_gradient(0, 1334, Colour::hex(0xBFE6FF), Colour::hex(0xFFF3D6)));
    soft_bubbles(image, 7, 14, 0.28f);
    return image;
}

Image background_exercise() {
    Image image(750, 1334);
    fill(image, rounded_rect(-10, -10, 760, 1344, 0),
         vertical_gradient(0, 1334, Colour::hex(0xDDF5E3), Colour::hex(0xFFFBEE)));
    soft_bubbles(image, 11, 10, 0.22f);
    return image;
}

namespace {

// A five-pointed star with softly rounded tips.
Shape rounded_star(Vec2 centre, float outer, float rounding) {
    // The star is built smaller and then grown, which rounds its points. With outer 60 and
    // rounding 6 the radii are 50.4 and 25.2 before growing by 6. Rounding must stay below outer /
    // 1.6, or the radii are no longer positive.
    return grow(star(centre, outer - rounding * 1.6f, (outer - rounding * 1.6f) * 0.5f, 5), rounding);
}

} // namespace

Image star_slot() {
    Image image(128, 128);
    const Shape shape = rounded_star({64, 68}, 60, 6);
    fill(image, shape, Colour::hex(0x8C99A6, 0.16f));
    // The shape is pulled in by 3.5, half of the stroke width 7; keep the two in step.
    fill(image, outline(grow(shape, -3.5f), 7), Colour::hex(0xAAB4BF));
    return image;
}

Image lock() {
    Image image(128, 128);
    const Colour metal = Colour::hex(0x9AA7B5);
    // Shackle: an upper half ring with two legs.
    fill(image, arc({64, 52}, 26, 13, 270, 90), metal.scaled(0.85f));
    // The legs stand at 64 minus and plus 26, the arc's radius, and 6.5 is half its thickness of
    // 13, so they continue the ring without a step. Their lower ends reach 72.5 and are hidden by
    // the body, which starts at 58 and is painted later.
    fill(image, capsule({38, 52}, {38, 66}, 6.5f), metal.scaled(0.85f));
    fill(image, capsule({90, 52}, {90, 66}, 6.5f), metal.scaled(0.85f));
    // Body.
    fill(image, rounded_rect(18, 58, 110, 122, 16), Colour::hex(0xE0A83A));
    fill(image, rounded_rect(18, 58, 110, 116, 16), vertical_gradient(58, 116, Colour::hex(0xFFD466), gold));
    // Keyhole.
    const Colour hole = Colour::hex(0x7A5514);
    fill(image, unite(circle({64, 80}, 9), polygon({{59, 82}, {69, 82}, {72, 104}, {56, 104}})), hole);
    return image;
}

Image cleared() {
    Image image(128, 128);
    // Ribbon tails behind the medal.
    fill(image, polygon({{38, 64}, {58, 70}, {46, 124}, {36, 112}, {24, 118}}), Colour::hex(0x4FA8F0));
    // The first tail mirrored about x = 64, so each x becomes 128 - x. Move a point in one and its
    // partner must follow.
    fill(image, polygon({{90, 64}, {70, 70}, {82, 124}, {92, 112}, {104, 118}}), Colour::hex(0xF25C54));
    const Vec2 centre{64, 56};
    fill(image, circle(centre, 50), Colour::hex(0xE0A020));
    fill(image, circle(centre, 44), radial_gradient({54, 42}, 60, Colour::hex(0xFFE68A), Colour::hex(0xFFB81C)));
    fill(image, outline(circle(centre, 37), 3), Colour::hex(0xFFF2C0, 0.8f));
    // Check mark.
    const Colour check = style::white;
    // Both strokes share the point (58, 71), so their round ends merge into a smooth corner.
    fill(image, capsule({44, 57}, {58, 71}, 7), check);
    fill(image, capsule({58, 71}, {85, 40}, 7), check);
    return image;
}

Image dot(bool on) {
    Image image(32, 32);
    fill(image, circle({16, 16}, 14), on ? Colour::hex(0xFF8C42) : pale_grey);
    if (on) fill(image, outline(circle({16, 16}, 12.5f), 2), style::white.with_alpha(0.5f));
    return image;
}

Image arrow(bool pointing_right) {
    Image image(120, 120);
    // A bold rounded triangle pointing left, mirrored for right.
    const float m = pointing_right ? -1.0f : 1.0f;
    // Mirrors about the middle: with m = -1, x(24) is 96 and x(88) is 32; with m = 1 values are
    // unchanged. Mirroring also reverses the order in which the corners run round the triangle.
    auto x = [m](float v) { return 60 + (v - 60) * m; };
    const Shape head = grow(polygon({{x(24), 58}, {x(88), 18}, {x(88), 98}}), 10);
    fill(image, translate(head, {0, 6}), lip_of(orange));
    // The corners span 18 to 98, and growing by 10 makes that 8 to 108, the gradient's range.
    fill(image, head, vertical_gradient(8, 108, orange.scaled(1.1f), orange));
    fill(image, outline(grow(head, -4), 3), style::white.with_alpha(0.35f));
    return image;
}

Image trace_arrow() {
    Image image(120, 120);
    // The guide marker of the digit tracing: an arrow with a shaft, pointing right, so its
    // direction reads at whatever angle the stroke turns it (a bare triangle looks much
    // the same turned by a third of a circle). A white rim keeps it clear on the pale guide.
    const Shape arrow = unite(capsule({16, 60}, {70, 60}, 11), grow(polygon({{104, 60}, {60, 26}, {60, 94}}), 4));
    // The rim is grown from the united shape, so it follows the whole silhouette with no line
    // between shaft and head. It must be painted before the arrow.
    fill(image, grow(arrow, 7), style::white);
    fill(image, arrow, vertical_gradient(20, 100, orange.scaled(1.1f), orange));
    return image;
}

Image back() {
    Image image(120, 120);
    raised_circle(image, {60, 60}, 58, blue, 8);
    // A white arrow pointing left: shaft and head.
    const Colour arrow_colour = style::white;
    fill(image, capsule({40, 56}, {82, 56}, 8), arrow_colour);
    fill(image, capsule({40, 56}, {58, 38}, 8), arrow_colour);
    fill(image, capsule({40, 56}, {58, 74}, 8), arrow_colour);
    return image;
}

Image rays() {
    Image image(1024, 1024);
    const Vec2 centre{512, 512};
    constexpr int ray_count = 16;
    const Paint fading = [centre](Vec2 p) {
        // The clamp matters because the image corners lie about 724 from the centre. Without it 1
        // - t would go negative there, and a negative base with the exponent 1.3 gives NaN.
        const float t = std::min(length(p - centre) / 512.0f, 1.0f);
        return Colour::hex(0xFFE45C, 0.6f * std::pow(1.0f - t, 1.3f));
    };
    for (int i = 0; i < ray_count; ++i) {
        const float a = radians(360.0f * static_cast<float>(i) / ray_count);
        // Rays are 22.5 degrees apart and each spreads 6.75 to either side, so 13.5 degrees of ray
        // alternate with 9 of gap.
        const float half = radians(360.0f / ray_count * 0.3f);
        // Angle 0 points up and angles grow clockwise, since y runs downwards.
        auto at = [&](float angle, float r) { return Vec2{centre.x + std::sin(angle) * r, centre.y - std::cos(angle) * r}; };
        // The far edge lies beyond the image corners, and the paint has already faded to zero at
        // 512, so the ray's straight end is never seen.
        fill(image, polygon({at(a, 30), at(a - half, 760), at(a + half, 760)}), fading);
    }
    fill_soft(image, circle(centre, 120), Colour::hex(0xFFF3B0, 0.55f), 110);
    return image;
}

Image sparkle() {
    Image image(64, 64);
    const Vec2 centre{32, 32};
    fill_soft(image, circle(centre, 10), Colour::hex(0xFFF1A8, 0.8f), 19);
    // A four-point star: thin concave rays.
    fill(image, star(centre, 30, 5, 4), Colour::hex(0xFFFBE6, 0.95f));
    // The shorter star is turned by 45 degrees, so its points fall between those of the first.
    fill(image, star(centre, 16, 3.5f, 4, 45), Colour::hex(0xFFFFFF, 0.8f));
    fill_soft(image, circle(centre, 4), style::white, 3);
    return image;
}

Image tile() {
    Image image(320, 360);
    fill(image, rounded_rect(1, 1, 319, 359, 40), Colour::hex(0xD8E1EA));
    fill(image, rounded_rect(1, 1, 319, 350, 40), white);
    fill(image, outline(rounded_rect(3, 3, 317, 348, 38), 3), Colour::hex(0xE1E7EE));
    return image;
}

Image ribbon() {
    Image image(600, 140);
    const Colour face = Colour::hex(0xCF3F66);
    const Colour tail = face.scaled(0.82f);
    const Colour fold = face.scaled(0.62f);
    // Tails with a notch, behind the band.
    fill(image, polygon({{2, 44}, {96, 44}, {96, 128}, {2, 128}, {30, 86}}), tail);
    fill(image, polygon({{598, 44}, {504, 44}, {504, 128}, {598, 128}, {570, 86}}), tail);
    // Folds where the band turns behind.
    fill(image, polygon({{70, 104}, {96, 128}, {96, 104}}), fold);
    fill(image, polygon({{530, 104}, {504, 128}, {504, 104}}), fold);
    // The band.
    fill(image, rounded_rect(70, 8, 530, 104, 14), vertical_gradient(8, 104, face.scaled(1.1f), face));
    fill(image, outline(rounded_rect(80, 17, 520, 95, 8), 3), style::white.with_alpha(0.45f));
    return image;
}

Image gear() {
    Image image(120, 120);
    const Vec2 centre{60, 60};
    // Each tooth reaches in to 20 from the centre, well inside this disc of radius 38, so the
    // union has no gaps. Teeth repeat every 45 degrees.
    Shape body = circle(centre, 38);
    constexpr int teeth = 8;
    for (int i = 0; i < teeth; ++i)
        body = unite(body, rotate(rounded_rect(49, 4, 71, 40, 5), centre, 360.0f * static_cast<float>(i) / teeth));
    const Colour metal = Colour::hex(0x7F93A8);
    // Cutting the hole from the finished union leaves it transparent, apart from the sliver at its
    // top where the lowered darker copy shows.
    const Shape gear_shape = subtract(body, circle(centre, 16));
    fill(image, translate(gear_shape, {0, 3}), metal.scaled(0.8f));
    fill(image, gear_shape, vertical_gradient(4, 116, metal.scaled(1.15f), metal));
    fill(image, outline(circle(centre, 25), 4), style::white.with_alpha(0.35f));
    return image;
}

Image reset() {
    Image image(100, 100);
    const Vec2 centre{50, 52};
    const float radius = 31;
    const Colour colour = Colour::hex(0xFF7043);
    const float end_degrees = 310;
    fill(image, arc(centre, radius, 12, 30, end_degrees), colour);
    // Arrow head at the arc's end, pointing along the clockwise direction.
    const float a = radians(end_degrees);
    // At 310 degrees this is about (0.64, -0.77), up and to the right, and outward is about
    // (-0.77, -0.64). The arc runs from 30 to 310 the long way round, leaving an 80 degree gap at
    // the top for the head.
    const Vec2 along{std::cos(a), std::sin(a)};    // clockwise tangent
    const Vec2 outward{std::sin(a), -std::cos(a)}; // from the centre
    const Vec2 base = centre + outward * radius;
    // The tip lies 16 ahead of the arc's end and the back corners 4 behind it, so head and arc
    // overlap without a seam.
    fill(image, grow(polygon({base + along * 16, base + outward * 15 - along * 4, base - outward * 15 - along * 4}), 2),
         colour);
    return image;
}

Image counter_dot() {
    Image image(64, 64);
    fill(image, circle({32, 32}, 30), Colour::hex(0xD5DCE4));
    // Raised by 1 and smaller by 3, the face leaves a rim of 2 at the top and 4 at the bottom,
    // which reads as thickness.
    fill(image, circle({32, 31}, 27), radial_gradient({26, 24}, 36, white, Colour::hex(0xF1F4F7)));
    return image;
}

Image ten_bar() {
    Image image(64, 320);
    fill(image, rounded_rect(2, 2, 62, 318, 26), Colour::hex(0xD5DCE4));
    // The rim is 3 wide at the top and sides and 5 at the bottom. The colours repeat those of
    // counter_dot(), so change both to keep them matched.
    fill(image, rounded_rect(5, 5, 59, 313, 23), vertical_gradient(5, 313, white, Colour::hex(0xF1F4F7)));
    return image;
}

} // namespace sprites::ui
