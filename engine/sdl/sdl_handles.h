/*
 * Ties SDL objects to unique_ptr through stateless deleters, so a handle is as small as a raw
 * pointer and a null one makes no SDL call.
 */
#pragma once
// Owning handles of SDL objects, released with the matching SDL call.
#include <SDL.h>

#include <memory>

namespace eng::sdl {

struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
// SDL destroys a renderer's textures along with it, so release TexturePtr handles first.
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};

using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;

} // namespace eng::sdl
