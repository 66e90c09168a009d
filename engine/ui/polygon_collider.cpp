/*
 * Hit test for polygon areas. The point is brought into local space once, instead of transforming
 * each vertex to the world.
 */
#include "engine/ui/polygon_collider.h"

#include "engine/core/game_object.h"

namespace eng {

bool PolygonCollider2D::OverlapPoint(Vec2 worldPoint) const {
    if (!gameObject().transform().VisibleByScale()) return false;
    const Affine2 toWorld = gameObject().transform().LocalToWorld();
    if (!toWorld.Invertible()) return false;
    const Vec2 p = toWorld.Inverse().Apply(worldPoint);
    bool inside = false;
    for (const auto& path : m_paths) {
        const size_t n = path.size();
        if (n < 3) continue;
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const Vec2 a = path[i], b = path[j];
            // The first test also rules out a.y == b.y, so the division is never by zero. The flag
            // is shared by all paths, so a path inside another cuts a hole.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
    }
    return inside;
}

} // namespace eng
