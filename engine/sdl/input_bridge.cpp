/*
 * Reduces mouse, touch, key and window events to one pointer and a back key queued on the engine's
 * input. Either the mouse or one finger holds the press at a time, and moves and releases count
 * only from the holder. Handle reports a resize but leaves the stored sizes alone, so SetSizes has
 * to follow with the new ones or positions are scaled wrongly.
 */
#include "engine/sdl/input_bridge.h"

#include <SDL.h>

#include "engine/input/input.h"

namespace eng::sdl {

// Sizes that are not positive become 1, so that MouseToPixel never divides by zero.
void InputBridge::SetSizes(Vec2 windowPoints, Vec2 drawablePixels) {
    m_window = {windowPoints.x > 0 ? windowPoints.x : 1, windowPoints.y > 0 ? windowPoints.y : 1};
    m_drawable = {drawablePixels.x > 0 ? drawablePixels.x : 1, drawablePixels.y > 0 ? drawablePixels.y : 1};
}

// With an 800 by 600 window and a 1600 by 1200 drawable, point (100, 50) becomes pixel (200, 100).
Vec2 InputBridge::MouseToPixel(float x, float y) const {
    return {x * m_drawable.x / m_window.x, y * m_drawable.y / m_window.y};
}

Vec2 InputBridge::TouchToPixel(float x, float y) const { return {x * m_drawable.x, y * m_drawable.y}; }

InputBridge::Outcome InputBridge::Handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
    case SDL_QUIT: return Outcome::Quit;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) return Outcome::Quit;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) return Outcome::Resized;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && Pressed()) {
            // A press whose release went to another window would stay held forever.
            input.QueuePointerUp(m_last);
            // With the press cleared, the real release is ignored if it arrives later, so the
            // input gets no second pointer up.
            m_mouseDown = m_finger = false;
            return Outcome::Handled;
        }
        return Outcome::Ignored;
    case SDL_KEYDOWN:
        // A held key keeps sending repeats; only the first press counts as going back.
        if (event.key.repeat == 0 &&
            (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
            input.QueueBackKey();
            return Outcome::Handled;
        }
        return Outcome::Ignored;
    case SDL_MOUSEBUTTONDOWN:
        // Touches also arrive as synthetic mouse events; the finger events handle them.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || m_finger)
            return Outcome::Ignored;
        m_mouseDown = true;
        m_last = MouseToPixel(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        input.QueuePointerDown(m_last);
        return Outcome::Handled;
    case SDL_MOUSEMOTION:
        // Movement without a held button is hovering and is not passed on.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !m_mouseDown) return Outcome::Ignored;
        m_last = MouseToPixel(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        input.QueuePointerMove(m_last);
        return Outcome::Handled;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !m_mouseDown)
            return Outcome::Ignored;
        m_mouseDown = false;
        m_last = MouseToPixel(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        input.QueuePointerUp(m_last);
        return Outcome::Handled;
    case SDL_FINGERDOWN:
        if (m_finger || m_mouseDown) return Outcome::Ignored; // only the first finger points
        m_finger = true;
        // Remembered so that a second finger's motion or release cannot move or end this press.
        m_fingerId = event.tfinger.fingerId;
        m_last = TouchToPixel(event.tfinger.x, event.tfinger.y);
        input.QueuePointerDown(m_last);
        return Outcome::Handled;
    case SDL_FINGERMOTION:
        if (!m_finger || event.tfinger.fingerId != m_fingerId) return Outcome::Ignored;
        m_last = TouchToPixel(event.tfinger.x, event.tfinger.y);
        input.QueuePointerMove(m_last);
        return Outcome::Handled;
    case SDL_FINGERUP:
        if (!m_finger || event.tfinger.fingerId != m_fingerId) return Outcome::Ignored;
        m_finger = false;
        // The release carries its own position, which may differ from the last motion, so the
        // pointer goes up where the finger really left.
        m_last = TouchToPixel(event.tfinger.x, event.tfinger.y);
        input.QueuePointerUp(m_last);
        return Outcome::Handled;
    default: return Outcome::Ignored;
    }
}

} // namespace eng::sdl
