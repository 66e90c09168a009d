#include "engine/sdl/offscreen_target.h"

#include <SDL.h>
#include <SDL_image.h>

namespace eng::sdl {

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int width, int height, std::string* error) {
    std::unique_ptr<OffscreenTarget> target(new OffscreenTarget());
    target->m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target->m_surface) {
        if (error) *error = std::string("cannot make a drawing surface: ") + SDL_GetError();
        return nullptr;
    }
    target->m_renderer = SDL_CreateSoftwareRenderer(target->m_surface);
    if (!target->m_renderer) {
        if (error) *error = std::string("cannot make a software renderer: ") + SDL_GetError();
        return nullptr;
    }
    return target;
}

OffscreenTarget::~OffscreenTarget() {
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
}

int OffscreenTarget::width() const { return m_surface->w; }
int OffscreenTarget::height() const { return m_surface->h; }

void OffscreenTarget::Flush() { SDL_RenderFlush(m_renderer); }

uint32_t OffscreenTarget::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h) return 0;
    const auto* row = static_cast<const uint8_t*>(m_surface->pixels) + static_cast<size_t>(y) * m_surface->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x];
}

bool OffscreenTarget::SavePng(const std::filesystem::path& file, std::string* error) {
    Flush();
    // The frame is opaque: written without an alpha channel, which is also smaller and
    // quicker to compress.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(m_surface, SDL_PIXELFORMAT_RGB24, 0);
    if (!rgb) {
        if (error) *error = std::string("cannot convert the frame: ") + SDL_GetError();
        return false;
    }
    const bool saved = IMG_SavePNG(rgb, file.string().c_str()) == 0;
    SDL_FreeSurface(rgb);
    if (!saved) {
        if (error) *error = std::string("cannot write ") + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

} // namespace eng::sdl
