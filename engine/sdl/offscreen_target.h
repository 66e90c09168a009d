#pragma once
// A software renderer drawing into a memory surface: scripted runs, tests and
// benchmarks draw frames with it and write them as PNG files. Needs no video device.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Surface SDL_Surface;

namespace eng::sdl {

class OffscreenTarget {
public:
    // Null, with the reason in `error`, when the surface or renderer cannot be made.
    static std::unique_ptr<OffscreenTarget> Create(int width, int height, std::string* error = nullptr);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    SDL_Renderer* renderer() const { return m_renderer; }
    int width() const;
    int height() const;
    // Finishes pending drawing so that the pixels can be read.
    void Flush();
    // The pixel at (x, y) as 0xAARRGGBB (after Flush).
    uint32_t PixelAt(int x, int y) const;
    // Writes the current frame; false with the reason in `error`.
    bool SavePng(const std::filesystem::path& file, std::string* error = nullptr);
    SDL_Surface* surface() const { return m_surface; }

private:
    OffscreenTarget() = default;
    SDL_Surface* m_surface = nullptr;   // owned
    SDL_Renderer* m_renderer = nullptr; // owned
};

} // namespace eng::sdl
