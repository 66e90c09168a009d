#pragma once
// Measures and texts that the main menu and the sub menu share.
#include <string>

#include "engine/core/math.h"

namespace eng {
class GameObject;
class TweenHandle;
}

namespace sansu {

// The screen's size in the canvas units of the layer that holds `object` (its root canvas,
// else the main camera's mapping).
eng::Vec2 ScreenSizeInLayerUnits(const eng::GameObject& object);

// A distance from the layer's centre that puts an object `objectSize` long (on that axis)
// wholly outside a layer `layerSize` long: `distance` when it already does, else just
// beyond the layer's edge (windows larger than the reference canvas).
float BeyondTheEdge(float distance, float layerSize, float objectSize);

// `tile` placed beyond the edge its vertical position points to, when the layer shows it.
void PlaceBeyondTheEdgeY(eng::GameObject& tile);

// Where the top bar rests, as its local y: half the height of its parent's rectangle minus
// 71, or minus 66 on screens more than twice as tall as wide, less what the bar's anchor
// adds (a bar anchored to the top edge rests at the same local y at every screen height).
float TopBarRestY(const eng::GameObject& topBar);

// For a change of the screen's size: the top bar's entry (`entry`, while it runs) ends at
// the resting height the new screen shape gives, and a bar at rest moves to that height.
void KeepTopBarAtRest(eng::GameObject& topBar, eng::TweenHandle& entry);

// The month of the device's current local date, "1月" ... "12月".
std::string CurrentMonthText();

} // namespace sansu
