// Shapes as signed distance functions: negative inside, positive outside,
// in pixels. Distances give exact anti-aliased edges at any size.
#pragma once

#include <functional>
#include <vector>

namespace sprites {

struct Vec2 {
    float x = 0, y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
float dot(Vec2 a, Vec2 b);
float length(Vec2 a);

using Shape = std::function<float(Vec2)>;

constexpr float pi = 3.14159265358979f;
float radians(float degrees);

Shape circle(Vec2 centre, float radius);
Shape rounded_rect(float left, float top, float right, float bottom, float radius);
// A thick line with round ends.
Shape capsule(Vec2 from, Vec2 to, float radius);
// A closed polygon (any winding, may be concave).
Shape polygon(std::vector<Vec2> points);
// A star with `points` tips; angle of the first tip in degrees (0 = up).
Shape star(Vec2 centre, float outer, float inner, int points, float first_tip_degrees = 0);
// A thick circular arc from angle `from` to `to` (degrees, 0 = up, clockwise), round ends.
Shape arc(Vec2 centre, float radius, float thickness, float from_degrees, float to_degrees);

Shape unite(Shape a, Shape b);
Shape subtract(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
// Grows a shape by `amount` pixels (negative shrinks); rounds its corners.
Shape grow(Shape a, float amount);
// The band of width `thickness` centred on a shape's edge.
Shape outline(Shape a, float thickness);
Shape translate(Shape a, Vec2 offset);
// Turns a shape clockwise by `degrees` about `pivot`.
Shape rotate(Shape a, Vec2 pivot, float degrees);

} // namespace sprites
