/*
 * Keeps a picture with a chain of ever smaller copies, each made from the one before when first
 * asked for, and measures how far its visible pixels reach from the centre. The copies and the
 * radius are cached in the object without a lock, so calls to Level or ContentRadius on one object
 * must not overlap.
 */
#include "engine/sdl/picture_levels.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {

int PictureLevels::LevelCount() const {
    int levels = 1;
    // Sizes round up, so a side never reaches 0: 5x3, 3x2, 2x1, 1x1 makes four levels.
    for (int w = m_full.width(), h = m_full.height(); w > 1 || h > 1; w = (w + 1) / 2, h = (h + 1) / 2) ++levels;
    return levels;
}

const PremultipliedImage& PictureLevels::Level(int level) {
    level = std::clamp(level, 0, LevelCount() - 1);
    if (level == 0) return m_full.image();
    while (static_cast<int>(m_smaller.size()) < level) {
        const PremultipliedImage& larger = m_smaller.empty() ? m_full.image() : *m_smaller.back();
        // Held by pointer so that references returned earlier stay valid when the vector grows.
        m_smaller.push_back(std::make_unique<PremultipliedImage>(Halve(larger)));
    }
    return *m_smaller[static_cast<size_t>(level) - 1];
}

float PictureLevels::ContentRadius() {
    // Negative means not measured; a wholly clear picture stores 0 and is not scanned again.
    if (m_contentRadius >= 0) return m_contentRadius;
    const PremultipliedImage& image = m_full.image();
    const float cx = static_cast<float>(image.width) * 0.5f, cy = static_cast<float>(image.height) * 0.5f;
    float farthest = 0;
    for (int y = 0; y < image.height; ++y) {
        const uint32_t* row = image.pixels.data() + static_cast<size_t>(y) * image.width;
        int left = 0, right = image.width - 1;
        while (left <= right && row[left] == 0) ++left;
        while (right >= left && row[right] == 0) --right;
        if (left > right) continue;
        // The farthest corner of the row's outermost pixels.
        const float dy = std::max(std::fabs(static_cast<float>(y) - cy), std::fabs(static_cast<float>(y + 1) - cy));
        // Pixel x covers x to x + 1, hence the right + 1.
        const float dx = std::max(std::fabs(static_cast<float>(left) - cx), std::fabs(static_cast<float>(right + 1) - cx));
        farthest = std::max(farthest, std::sqrt(dx * dx + dy * dy));
    }
    m_contentRadius = farthest;
    return m_contentRadius;
}

size_t PictureLevels::bytes() const {
    size_t total = m_full.bytes();
    for (const auto& level : m_smaller) total += level->pixels.size() * sizeof(uint32_t);
    return total;
}

} // namespace eng::sdl
