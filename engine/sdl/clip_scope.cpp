#include "engine/sdl/clip_scope.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace eng::sdl {
namespace {

// Whole pixels that the rectangle covers at least half of.
SDL_Rect WholePixels(const PixelRect& clip) {
    const int left = static_cast<int>(std::lround(clip.min.x)), top = static_cast<int>(std::lround(clip.min.y));
    const int right = static_cast<int>(std::lround(clip.max.x)), bottom = static_cast<int>(std::lround(clip.max.y));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

} // namespace

ClipScope::ClipScope(SDL_Renderer* renderer, SDL_Surface* surface, const std::optional<PixelRect>& clip)
    : m_renderer(renderer), m_surface(surface) {
    if (!clip) return;
    m_active = true;
    const SDL_Rect rect = WholePixels(*clip);
    // An empty rectangle would switch clipping off: one outside the screen clips everything.
    const SDL_Rect nothing{-2, -2, 1, 1};
    const SDL_Rect& used = rect.w > 0 && rect.h > 0 ? rect : nothing;
    if (m_surface) SDL_RenderFlush(m_renderer); // what was queued before is drawn unclipped
    SDL_RenderSetClipRect(m_renderer, &used);
    if (m_surface) SDL_SetClipRect(m_surface, &used);
}

ClipScope::~ClipScope() {
    if (!m_active) return;
    if (m_surface) SDL_RenderFlush(m_renderer); // what was queued inside is drawn clipped
    SDL_RenderSetClipRect(m_renderer, nullptr);
    if (m_surface) SDL_SetClipRect(m_surface, nullptr);
}

} // namespace eng::sdl
