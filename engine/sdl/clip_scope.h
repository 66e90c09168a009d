#pragma once
// Keeps drawing inside a rectangle of pixels for as long as it lives: the renderer's clip
// and, for a software renderer whose surface also takes direct blits, that surface's clip.
// Without a rectangle it does nothing.
#include <optional>

#include "engine/ui/draw_order.h"

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Surface SDL_Surface;

namespace eng::sdl {

class ClipScope {
public:
    // `surface` may be null (nothing is blitted onto the renderer's target directly).
    ClipScope(SDL_Renderer* renderer, SDL_Surface* surface, const std::optional<PixelRect>& clip);
    ~ClipScope();
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    SDL_Renderer* m_renderer;
    SDL_Surface* m_surface;
    bool m_active = false;
};

} // namespace eng::sdl
