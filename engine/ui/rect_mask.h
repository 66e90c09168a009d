#pragma once
// RectMask: its object and everything below it are drawn, and take taps, only inside the
// object's rectangle as it lies on the screen (its axis-aligned bounding box in pixels).
// Masks nest: a mask inside another clips to where both rectangles overlap.
#include "engine/core/component.h"

namespace eng {

class RectMask : public Component {};

} // namespace eng
