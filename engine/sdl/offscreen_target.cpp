/*
 * Draws through an SDL software renderer into a 32-bit memory surface, so the pixels can be read
 * straight from memory. Create makes the surface first because the renderer is built on it, and
 * drops both if either step fails. Drawing may sit in SDL's queue, so Flush must come before
 * PixelAt; SavePng flushes for itself.
 */
#include "engine/sdl/offscreen_target.h"

#include <SDL.h>

#include "engine/sdl/png_writer.h"

namespace eng::sdl {

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int width, int height, std::string* error) {
    std::unique_ptr<OffscreenTarget> target(new OffscreenTarget());
    target->m_surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target->m_surface) {
        if (error) *error = std::string("cannot make a drawing surface: ") + SDL_GetError();
        return nullptr;
    }
    target->m_renderer.reset(SDL_CreateSoftwareRenderer(target->m_surface.get()));
    if (!target->m_renderer) {
        if (error) *error = std::string("cannot make a software renderer: ") + SDL_GetError();
        return nullptr;
    }
    return target;
}

int OffscreenTarget::width() const { return m_surface->w; }
int OffscreenTarget::height() const { return m_surface->h; }

void OffscreenTarget::Flush() { SDL_RenderFlush(m_renderer.get()); }

uint32_t OffscreenTarget::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h) return 0;
    // The pitch counts bytes, so the row is found on a byte pointer before the cast to pixels.
    const auto* row = static_cast<const uint8_t*>(m_surface->pixels) + static_cast<size_t>(y) * m_surface->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x];
}

bool OffscreenTarget::SavePng(const std::filesystem::path& file, std::string* error) {
    Flush();
    // The frame is opaque: written as RGB.
    return WritePngFile(file, static_cast<const uint32_t*>(m_surface->pixels), m_surface->w, m_surface->h,
                        m_surface->pitch / 4, error);
}

} // namespace eng::sdl
