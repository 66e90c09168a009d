#pragma once
// Turns SDL events into the engine's input: the left mouse button and the first finger
// become the pointer (in drawable pixels, the screen's pixel space), Escape and the
// Android back key become the back key, and closing the window asks to quit.
#include <cstdint>

#include "engine/core/math.h"

union SDL_Event;

namespace eng {
class Input;
}

namespace eng::sdl {

class InputBridge {
public:
    enum class Outcome { Handled, Ignored, Quit, Resized };

    // Window size in screen points and drawable size in pixels (they differ on high-DPI
    // displays); mouse positions arrive in points.
    void SetSizes(Vec2 windowPoints, Vec2 drawablePixels);
    Outcome Handle(const SDL_Event& event, Input& input);

    // Pixel position of a mouse event at window point (x, y).
    Vec2 MouseToPixel(float x, float y) const;
    // Pixel position of a touch at normalised (x, y).
    Vec2 TouchToPixel(float x, float y) const;
    bool Pressed() const { return m_mouseDown || m_finger; }

private:
    Vec2 m_window{1, 1};
    Vec2 m_drawable{1, 1};
    Vec2 m_last;
    bool m_mouseDown = false;
    bool m_finger = false;
    int64_t m_fingerId = 0;
};

} // namespace eng::sdl
