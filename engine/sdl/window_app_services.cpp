#include "engine/sdl/window_app_services.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace eng::sdl {

void WindowAppServices::SetTargetFrameRate(int framesPerSecond) {
    // Zero or less asks for the default rate, as on the devices the app targets.
    m_frameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

void WindowAppServices::SetFullScreen(bool on) {
    if (!m_window) return;
    if (SDL_SetWindowFullscreen(m_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        LogWarning(std::string("full-screen mode cannot be changed: ") + SDL_GetError());
}

bool WindowAppServices::OpenUrl(const std::string& url) { return OpenUrlWithSystemHandler(url); }

} // namespace eng::sdl
