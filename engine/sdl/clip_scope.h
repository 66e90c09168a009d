#pragma once
// Drawing inside the rectangle of a RectMask (engine/ui/rect_mask.h). A ClipScope keeps
// the renderer's own drawing inside it for as long as it lives (without a rectangle it
// does nothing); the software paths that write a surface's pixels are given a view
// clipped to WholePixels of it (surface_view.h).
#include <optional>

#include "engine/sdl/surface_view.h"
#include "engine/ui/draw_order.h"

typedef struct SDL_Renderer SDL_Renderer;

namespace eng::sdl {

// The whole pixels that the rectangle covers at least half of.
PixelRect WholePixels(const ClipRect& clip);

class ClipScope {
public:
    ClipScope(SDL_Renderer* renderer, const std::optional<ClipRect>& clip);
    ~ClipScope();
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    SDL_Renderer* m_renderer;
    bool m_active = false;
};

} // namespace eng::sdl
