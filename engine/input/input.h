#pragma once
// Pointer and back-key input. Backends queue raw events (pixels, origin top left); the
// frame loop dispatches them to scene objects at the start of each frame and keeps the
// per-frame state that components poll (went down / up this frame, back key).
#include <deque>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/input/pointer_events.h"

namespace eng {

class Runtime;
class GameObject;

class Input {
public:
    explicit Input(Runtime& runtime) : m_runtime(runtime) {}

    // Backend side. Only the primary pointer (id 0) is used; other fingers are ignored.
    void QueuePointerDown(Vec2 pixel, int pointerId = 0);
    void QueuePointerMove(Vec2 pixel, int pointerId = 0);
    void QueuePointerUp(Vec2 pixel, int pointerId = 0);
    void QueueBackKey();

    // Polled state of the current frame.
    bool PointerWentDown() const { return m_wentDown; }
    bool PointerWentUp() const { return m_wentUp; }
    bool PointerHeld() const { return m_held; }
    Vec2 PointerPosition() const { return m_position; }   // pixels
    bool BackKeyWentDown() const { return m_backDown; }

    // Frame loop side.
    void ProcessEvents();
    void EndFrame();
    void Reset();       // after a scene load: forget presses on destroyed objects

    // The topmost tappable object under a pixel, with the point in that object's layer
    // units; null when nothing is there.
    GameObject* HitTest(Vec2 pixel, Vec3* worldPoint = nullptr) const;

    float DragThresholdPixels() const { return m_dragThreshold; }
    void SetDragThresholdPixels(float pixels) { m_dragThreshold = pixels; }

private:
    struct RawEvent {
        enum class Kind { Down, Move, Up, Back } kind;
        Vec2 pixel;
    };
    void HandleDown(Vec2 pixel);
    void HandleMove(Vec2 pixel);
    void HandleUp(Vec2 pixel);
    PointerEvent MakeEvent(Vec2 pixel) const;

    Runtime& m_runtime;
    std::deque<RawEvent> m_queue;
    bool m_wentDown = false, m_wentUp = false, m_held = false, m_backDown = false;
    Vec2 m_position;
    // The press in progress.
    bool m_pressed = false;
    bool m_dragging = false;
    Vec2 m_pressPosition;
    Vec2 m_lastPosition;
    Handle<GameObject> m_pressObject;
    Handle<GameObject> m_dragObject;
    float m_dragThreshold = 10.0f;
};

} // namespace eng
