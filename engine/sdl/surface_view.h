#pragma once
// The 32-bit pixels the software drawing paths write into (0xAARRGGBB or 0xXXRRGGBB),
// and a rectangle of them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace eng::sdl {

struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // x0 <= x < x1, y0 <= y < y1
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    PixelRect Intersect(const PixelRect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

struct SurfaceView {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int pitch = 0; // pixels from one row to the next
    // What may be drawn into; every drawing path keeps inside Bounds().
    PixelRect clip{0, 0, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};

    explicit operator bool() const { return pixels && width > 0 && height > 0; }
    uint32_t* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * pitch; }
    PixelRect Bounds() const { return PixelRect{0, 0, width, height}.Intersect(clip); }
    // The same pixels, drawn into only inside `rect` as well.
    SurfaceView ClippedTo(const PixelRect& rect) const {
        SurfaceView view = *this;
        view.clip = clip.Intersect(rect);
        return view;
    }
};

} // namespace eng::sdl
