#pragma once
// The parts of a digit template of the digit tracing ("Prefabs/0" ... "Prefabs/9", written
// by tools/digit_templates.py), reached by child index:
//
//   template child s     stroke s, in writing order; its PolygonCollider2D covers the path
//   stroke child c       checkpoint c along the stroke (0 the start point, the last the end);
//                        its PolygonCollider2D is its hit area, its Image (with the Images of
//                        its children named "Ink") the ink of its part of the stroke
//   checkpoint child 0   the guide marker, shown until the checkpoint is reached
//
// Every lookup tolerates a broken template: a missing part gives null or nothing.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {
class GameObject;
class Image;
} // namespace eng

namespace sansu::digit_template {

// The resource path of a digit's template: "Prefabs/0" ... "Prefabs/9".
std::string TemplatePath(int digit);

int StrokeCount(const eng::GameObject& digit);
eng::GameObject* Stroke(const eng::GameObject& digit, int stroke);
int CheckpointCount(const eng::GameObject& stroke);
eng::GameObject* Checkpoint(const eng::GameObject& stroke, int checkpoint);
// Child 0 of the checkpoint; null when it has none.
eng::GameObject* Marker(const eng::GameObject& checkpoint);
// The checkpoint's own image and those of its children named "Ink".
std::vector<eng::Image*> Inks(const eng::GameObject& checkpoint);
// Whether the object's polygon hit area holds the world point (false without one).
bool HitAreaHolds(const eng::GameObject& object, eng::Vec2 worldPoint);

} // namespace sansu::digit_template
