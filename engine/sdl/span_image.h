#pragma once
// A premultiplied picture whose rows are cut into runs of clear, opaque and partly clear
// pixels, so that drawing it one to one skips the clear runs, copies the opaque ones and
// blends only the rest. Decoded sprites and their transformed copies are kept this way.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/sdl/resample.h"
#include "engine/sdl/surface_view.h"

namespace eng::sdl {

class SpanImage {
public:
    SpanImage() = default;
    explicit SpanImage(PremultipliedImage image);

    const PremultipliedImage& image() const { return m_image; }
    int width() const { return m_image.width; }
    int height() const { return m_image.height; }
    bool opaque() const { return m_opaque; }          // no pixel lets anything through
    // The smallest margin d for which every pixel at least d pixels inside each edge is
    // opaque (0 for an opaque picture; half the smaller side or more when none is).
    int opaqueInset() const { return m_opaqueInset; }
    bool empty() const { return !m_visible; }          // nothing to draw
    // Every pixel the same (a plain panel's picture): drawn as a filled rectangle.
    bool uniform() const { return m_uniform; }
    uint32_t uniformPixel() const { return m_uniform ? m_image.pixels.front() : 0; }
    size_t bytes() const;

    // Draws the picture with its top left at (x, y) and its opacity times alpha / 255,
    // only inside `clip` (which must lie inside the target).
    void Blit(const SurfaceView& target, int x, int y, uint32_t alpha, const PixelRect& clip) const;

private:
    enum Kind : uint32_t { kClear = 0, kOpaque = 1, kPartial = 2 };
    static constexpr int kKindShift = 30;
    static constexpr uint32_t kLengthMask = (1u << kKindShift) - 1;

    PremultipliedImage m_image;
    std::vector<uint32_t> m_runs;      // kind << 30 | length, row after row
    std::vector<uint32_t> m_rowStarts; // first run of each row, and the end
    bool m_opaque = false;
    int m_opaqueInset = 0;
    bool m_visible = false;
    bool m_uniform = false;
};

// Lays one premultiplied colour over a rectangle of the target (which it must lie in).
void FillPixels(const SurfaceView& target, const PixelRect& rect, uint32_t premultiplied);

} // namespace eng::sdl
