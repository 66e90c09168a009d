#include "engine/sdl/renderer_choice.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string>

#include "engine/core/log.h"

namespace eng::sdl {
namespace {

// A software renderer draws into the window's own surface, shown as it is: without this
// SDL shows that surface through a second, GPU-style renderer (slow to start, and a copy
// of every frame).
void ShowSoftwareFramesDirectly() { SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"); }

SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    ShowSoftwareFramesDirectly();
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// On Linux a GPU shows up as a DRM device (or NVIDIA's own nodes); without one, an
// OpenGL renderer can only be Mesa's CPU rasterizer, which takes long to start.
bool LinuxMachineHasNoGpu() {
#ifdef __linux__
    std::error_code error;
    const bool drm = std::filesystem::exists("/dev/dri", error);
    const bool nvidia = std::filesystem::exists("/dev/nvidia0", error) || std::filesystem::exists("/dev/nvidiactl", error);
    return !drm && !nvidia;
#else
    return false;
#endif
}

// The GL_RENDERER string of the renderer's current context, empty when it is not OpenGL.
std::string GlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
    const std::string_view name = info.name;
    if (name.rfind("opengl", 0) != 0) return {}; // opengl and opengles2
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

} // namespace

bool IsCpuRasterizer(std::string_view glRenderer) {
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    constexpr std::array<std::string_view, 5> kNames{"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"};
    return std::any_of(kNames.begin(), kNames.end(), [&](std::string_view n) { return lower.find(n) != std::string::npos; });
}

SDL_Renderer* CreateWindowRenderer(SDL_Window* window) {
    // A driver forced through SDL_RENDER_DRIVER turns batching off unless asked for.
    const char* forced = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool driverForced = forced && *forced;
    if (driverForced) {
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_strcasecmp(forced, "software") == 0) ShowSoftwareFramesDirectly();
    } else if (LinuxMachineHasNoGpu()) {
        LogInfo("no GPU device on this machine; drawing in software");
        return CreateSoftwareRenderer(window);
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        LogInfo(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
        return CreateSoftwareRenderer(window);
    }
    if (driverForced) return renderer;
    if (const std::string gl = GlRendererName(renderer); IsCpuRasterizer(gl)) {
        LogInfo("the OpenGL renderer '" + gl + "' draws on the CPU; drawing in software");
        SDL_DestroyRenderer(renderer);
        return CreateSoftwareRenderer(window);
    }
    return renderer;
}

} // namespace eng::sdl
