#pragma once
// A decoded picture as the software renderer keeps it: premultiplied, with its rows cut
// into runs (for one-to-one drawing), and smaller levels of half, a quarter ... of its
// size, each made on first use, for pictures drawn shrinking or growing from frame to
// frame.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/sdl/span_image.h"

namespace eng::sdl {

class PictureLevels {
public:
    explicit PictureLevels(SpanImage full) : m_full(std::move(full)) {}

    const SpanImage& full() const { return m_full; }
    // The picture at 1 / 2^level of its size (level 0 is the full picture); levels past the
    // smallest give the smallest.
    const PremultipliedImage& Level(int level);
    // How far from the picture's centre its farthest pixel that is not clear lies (pixels
    // of the full picture, worked out on first use).
    float ContentRadius();
    // How many levels there are down to one pixel.
    int LevelCount() const;
    size_t bytes() const;

private:
    SpanImage m_full;
    std::vector<std::unique_ptr<PremultipliedImage>> m_smaller; // level 1, 2, ...
    float m_contentRadius = -1;                                  // not worked out yet
};

} // namespace eng::sdl
