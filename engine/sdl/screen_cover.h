#pragma once
// What opaque pictures and panels hide: drawing goes from the top of the draw order down,
// collecting the pixel rectangles of opaque unturned ones (or of their opaque middles); a
// picture lying inside one of them cannot be seen and need not be drawn, one covering the
// whole screen hides everything below it, and a large picture drawn pixel by pixel skips
// the part of it that one of them covers.
#include <vector>

#include "engine/core/math.h"
#include "engine/sdl/surface_view.h"

namespace eng::sdl {

// The pixels a local rectangle covers once its edges are rounded to whole pixels the way
// images are drawn; empty when the map turns or skews it.
PixelRect UnturnedPixelRect(const Affine2& localToPixel, Vec2 localMin, Vec2 localMax);

// The parts of `area` outside `hole`: at most four rectangles, none when the hole covers it.
std::vector<PixelRect> Subtract(const PixelRect& area, const PixelRect& hole);

class Occluders {
public:
    static constexpr size_t kMaxRects = 4; // the largest ones are kept

    explicit Occluders(PixelRect screen) : m_screen(screen) {}

    // An opaque rectangle drawn above everything asked about from now on.
    void Add(const PixelRect& rect);
    // Whether a rectangle drawn below those added lies wholly inside one of them.
    bool Hides(const PixelRect& rect) const;
    bool HidesScreen() const { return Hides(m_screen); }
    // The part of a rectangle drawn below those added that the one covering most of it
    // covers (empty when none does).
    PixelRect LargestCover(const PixelRect& rect) const;

private:
    PixelRect m_screen;
    std::vector<PixelRect> m_rects;
};

} // namespace eng::sdl
