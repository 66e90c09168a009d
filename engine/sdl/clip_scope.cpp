/*
 * Rounds a clip rectangle to whole pixels and applies it to an SDL renderer until the scope ends.
 */
#include "engine/sdl/clip_scope.h"

#include <SDL.h>

#include <cmath>

namespace eng::sdl {

// Edges at 10.4 and 20.6 become 10 and 21, a width of 11.
PixelRect WholePixels(const ClipRect& clip) {
    return {static_cast<int>(std::lround(clip.min.x)), static_cast<int>(std::lround(clip.min.y)),
            static_cast<int>(std::lround(clip.max.x)), static_cast<int>(std::lround(clip.max.y))};
}

ClipScope::ClipScope(SDL_Renderer* renderer, const std::optional<ClipRect>& clip) : m_renderer(renderer) {
    if (!clip) return;
    m_active = true;
    const PixelRect r = WholePixels(*clip);
    // An empty rectangle would switch clipping off: one beside the screen clips everything.
    const SDL_Rect rect = r.Empty() ? SDL_Rect{-2, -2, 1, 1} : SDL_Rect{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
    SDL_RenderSetClipRect(m_renderer, &rect);
}

ClipScope::~ClipScope() {
    // Turns clipping off rather than restoring an earlier rectangle, so scopes on one renderer
    // must not nest.
    if (m_active) SDL_RenderSetClipRect(m_renderer, nullptr);
}

} // namespace eng::sdl
