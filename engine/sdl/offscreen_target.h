#pragma once
// A software renderer drawing into a memory surface: scripted runs, tests and
// benchmarks draw frames with it and write them as PNG files. Needs no video device.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/sdl/sdl_handles.h"

namespace eng::sdl {

class OffscreenTarget {
public:
    // Null, with the reason in `error`, when the surface or renderer cannot be made.
    static std::unique_ptr<OffscreenTarget> Create(int width, int height, std::string* error = nullptr);
    ~OffscreenTarget() = default;
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    SDL_Renderer* renderer() const { return m_renderer.get(); }
    int width() const;
    int height() const;
    // Finishes pending drawing so that the pixels can be read.
    void Flush();
    // The pixel at (x, y) as 0xAARRGGBB (after Flush).
    uint32_t PixelAt(int x, int y) const;
    // Writes the current frame; false with the reason in `error`.
    bool SavePng(const std::filesystem::path& file, std::string* error = nullptr);
    SDL_Surface* surface() const { return m_surface.get(); }

private:
    OffscreenTarget() = default;
    SurfacePtr m_surface;
    RendererPtr m_renderer; // draws into m_surface: declared after it, destroyed before it
};

} // namespace eng::sdl
