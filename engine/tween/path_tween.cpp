// A local-position tween along a Catmull-Rom curve through waypoints.
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/catmull_rom.h"
#include "engine/tween/tween_factory.h"

namespace eng::tween {
namespace {

class LocalPathTween final : public tween_detail::TargetTween {
public:
    LocalPathTween(GameObject& object, std::vector<Vec3> waypoints)
        : TargetTween(object), m_object(&object), m_waypoints(std::move(waypoints)) {}

    void Begin() override {
        // The curve starts where the object stands when the delay ends.
        const Vec3 start = m_object->transform().localPosition();
        m_points.clear();
        m_points.reserve(m_waypoints.size() + 1);
        m_points.push_back(start);
        for (const Vec3& w : m_waypoints) m_points.push_back(relative ? start + w : w);
    }
    void Apply(float progress) override {
        m_object->transform().SetLocalPosition(tween_detail::CatmullRomPoint(m_points, progress));
    }

private:
    GameObject* m_object; // valid while TargetAlive()
    std::vector<Vec3> m_waypoints;
    std::vector<Vec3> m_points; // start position, then the waypoints
};

} // namespace

TweenHandle LocalPath(GameObject& object, std::vector<Vec3> waypoints, float duration) {
    return tween_detail::Make<LocalPathTween>(duration, "LocalPath", object, std::move(waypoints));
}

} // namespace eng::tween
