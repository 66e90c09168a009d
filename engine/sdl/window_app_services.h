#pragma once
// Device services of the windowed app: the frame rate the loop keeps, full screen on
// the window, links opened by the desktop's handler, and quitting the loop.
#include "engine/services/app_services.h"

typedef struct SDL_Window SDL_Window;

namespace eng::sdl {

class WindowAppServices : public AppServices {
public:
    static constexpr int kDefaultFrameRate = 60;

    explicit WindowAppServices(SDL_Window* window) : m_window(window) {} // non-owning
    void SetTargetFrameRate(int framesPerSecond) override;
    void SetFullScreen(bool on) override;
    bool OpenUrl(const std::string& url) override;
    // The desktop's handler is given web links only.
    bool CanOpenUrl(const std::string& url) const override { return IsWebLink(url); }
    void Quit() override { m_quit = true; }
    bool QuitRequested() const override { return m_quit; }
    int TargetFrameRate() const override { return m_frameRate; }

    // The window is gone (the loop ended): requests after that only record.
    void DetachWindow() { m_window = nullptr; }

private:
    SDL_Window* m_window;
    int m_frameRate = kDefaultFrameRate;
    bool m_quit = false;
};

} // namespace eng::sdl
