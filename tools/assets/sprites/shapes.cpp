/*
 * Builds shapes as functions that return a signed distance for a point. Basic shapes compute it
 * from geometry, and the combining functions wrap other shapes and adjust either the distance or
 * the sample point. Shapes are captured by value, so a result does not depend on the lifetime of
 * its inputs. Evaluating a nested shape calls down through its parts for each sampled point.
 */
#include "tools/assets/sprites/shapes.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sprites {

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float length(Vec2 a) { return std::sqrt(dot(a, a)); }
float radians(float degrees) { return degrees * pi / 180.0f; }

namespace {

// Screen direction of an angle measured clockwise from "up" (y grows downwards).
Vec2 direction(float degrees) {
    // With y growing downwards, 0 degrees gives (0, -1) and 90 gives (1, 0).
    const float a = radians(degrees);
    return {std::sin(a), -std::cos(a)};
}

float segment_distance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = dot(ab, ab);
    // Clamping t makes points past an end measure to that end point. A segment of zero length uses
    // `a`, which avoids dividing by 0.
    const float t = len2 > 0 ? std::clamp(dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return length(p - (a + ab * t));
}

} // namespace

Shape circle(Vec2 centre, float radius) {
    return [=](Vec2 p) { return length(p - centre) - radius; };
}

Shape rounded_rect(float left, float top, float right, float bottom, float radius) {
    const Vec2 centre{(left + right) / 2, (top + bottom) / 2};
    const Vec2 half{(right - left) / 2, (bottom - top) / 2};
    // The radius is capped at half the shorter side: a 100 x 40 box asked for 30 gets 20.
    const float r = std::min({radius, half.x, half.y});
    return [=](Vec2 p) {
        const Vec2 q{std::abs(p.x - centre.x) - half.x + r, std::abs(p.y - centre.y) - half.y + r};
        const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        // The first term measures outside the inner corner box, the second inside it. At the
        // centre of a 100 x 40 box with r = 10, q is (-40, -10), so the result is 0 - 10 - 10 =
        // -20.
        return length(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
    };
}

Shape capsule(Vec2 from, Vec2 to, float radius) {
    return [=](Vec2 p) { return segment_distance(p, from, to) - radius; };
}

Shape polygon(std::vector<Vec2> points) {
    return [points = std::move(points)](Vec2 p) {
        float nearest = 1e30f;
        bool inside = false;
        const std::size_t n = points.size();
        // `j` trails `i` and starts at the last point, which closes the outline.
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Vec2 a = points[i];
            const Vec2 b = points[j];
            nearest = std::min(nearest, segment_distance(p, a, b));
            // Each crossing to the right of p flips `inside`, so an odd count means inside. The
            // unequal > tests count a shared corner once and skip horizontal edges, which would
            // divide by 0.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside ? -nearest : nearest;
    };
}

Shape star(Vec2 centre, float outer, float inner, int points, float first_tip_degrees) {
    std::vector<Vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between outer and inner radius: five points give ten corners, 36
        // degrees apart.
        const float angle = first_tip_degrees + 180.0f * static_cast<float>(i) / static_cast<float>(points);
        corners.push_back(centre + direction(angle) * (i % 2 == 0 ? outer : inner));
    }
    return polygon(std::move(corners));
}

Shape arc(Vec2 centre, float radius, float thickness, float from_degrees, float to_degrees) {
    const Vec2 start = centre + direction(from_degrees) * radius;
    const Vec2 end = centre + direction(to_degrees) * radius;
    // Adding 720 before the modulo handles arcs that pass "up": from 300 to 60 gives a span of
    // 120.
    const float span = std::fmod(to_degrees - from_degrees + 720.0f, 360.0f);
    return [=](Vec2 p) {
        const Vec2 d = p - centre;
        float angle = std::atan2(d.x, -d.y) * 180.0f / pi; // clockwise from up
        const float along = std::fmod(angle - from_degrees + 720.0f, 360.0f);
        float distance;
        if (along <= span)
            distance = std::abs(length(d) - radius);
        else
            distance = std::min(length(p - start), length(p - end));
        return distance - thickness / 2;
    };
}

Shape unite(Shape a, Shape b) {
    return [=](Vec2 p) { return std::min(a(p), b(p)); };
}
Shape subtract(Shape a, Shape b) {
    return [=](Vec2 p) { return std::max(a(p), -b(p)); };
}
// The larger distance wins. Growing an intersection therefore grows both parts and keeps its
// corners sharp, unlike growing a polygon.
Shape intersect(Shape a, Shape b) {
    return [=](Vec2 p) { return std::max(a(p), b(p)); };
}
Shape grow(Shape a, float amount) {
    return [=](Vec2 p) { return a(p) - amount; };
}
Shape outline(Shape a, float thickness) {
    return [=](Vec2 p) { return std::abs(a(p)) - thickness / 2; };
}
Shape translate(Shape a, Vec2 offset) {
    return [=](Vec2 p) { return a(p - offset); };
}
Shape rotate(Shape a, Vec2 pivot, float degrees) {
    const float c = std::cos(radians(degrees));
    const float s = std::sin(radians(degrees));
    return [=](Vec2 p) {
        // Turning the shape clockwise on screen = turning the sample point the other way.
        const Vec2 d = p - pivot;
        // For 90 degrees, the sample offset (10, 0) reads the original at (0, -10), so what was on
        // top appears on the right.
        return a(pivot + Vec2{c * d.x + s * d.y, -s * d.x + c * d.y});
    };
}

} // namespace sprites
