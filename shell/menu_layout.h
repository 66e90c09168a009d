#pragma once
// Measures and texts that the main menu and the sub menu share.
#include <string>

#include "engine/core/math.h"

namespace eng { class GameObject; }

namespace sansu {

// The screen's size in the canvas units of the layer that holds `object` (its root canvas,
// else the main camera's mapping).
eng::Vec2 ScreenSizeInLayerUnits(const eng::GameObject& object);

// Where the top bar rests: half the height of its parent's rectangle minus 71, or minus 66
// on screens more than twice as tall as wide.
float TopBarRestY(const eng::GameObject& topBar);

// The month of the device's current local date, "1月" ... "12月".
std::string CurrentMonthText();

} // namespace sansu
