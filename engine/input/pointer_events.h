#pragma once
// Pointer events delivered to scene objects, and the handler interfaces a component
// implements to receive them. An event goes to the topmost object under the pointer and
// bubbles up to the nearest ancestor (itself included) that handles it.
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace eng {

class GameObject;

struct PointerEvent {
    int pointerId = 0;
    Vec2 position;          // pixels, origin top left
    Vec2 pressPosition;     // pixels, where the press began
    Vec2 delta;             // pixels moved since the last event
    Vec3 worldPosition;     // canvas units of the layer that was hit (camera mapping if none)
    Handle<GameObject> hitObject;    // topmost object under the pointer now
    Handle<GameObject> pressObject;  // object that took the press
};

class IPointerDownHandler { public: virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEvent& e) = 0; };
class IPointerUpHandler { public: virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEvent& e) = 0; };
class IPointerClickHandler { public: virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEvent& e) = 0; };
class IBeginDragHandler { public: virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEvent& e) = 0; };
class IDragHandler { public: virtual ~IDragHandler() = default; virtual void OnDrag(PointerEvent& e) = 0; };
class IEndDragHandler { public: virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEvent& e) = 0; };

} // namespace eng
