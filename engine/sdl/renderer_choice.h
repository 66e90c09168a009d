#pragma once

#include <string_view>

struct SDL_Renderer;
struct SDL_Window;

namespace eng::sdl {

// Whether an OpenGL renderer string names a rasterizer that runs on the CPU (Mesa's
// llvmpipe, softpipe and swrast, SwiftShader): such a "GPU" renderer draws this app with
// more CPU time and far more memory than the app's own software paths.
bool IsCpuRasterizer(std::string_view glRenderer);

// The window's renderer: a GPU one where the machine has a GPU, else SDL's software
// renderer with the app's own pixel paths. A driver forced through SDL_RENDER_DRIVER
// is used as asked. Null when no renderer can be made (SDL_GetError says why).
SDL_Renderer* CreateWindowRenderer(SDL_Window* window);

} // namespace eng::sdl
