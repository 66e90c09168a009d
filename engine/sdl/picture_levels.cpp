#include "engine/sdl/picture_levels.h"

#include <algorithm>

namespace eng::sdl {

int PictureLevels::LevelCount() const {
    int levels = 1;
    for (int w = m_full.width(), h = m_full.height(); w > 1 || h > 1; w = (w + 1) / 2, h = (h + 1) / 2) ++levels;
    return levels;
}

const PremultipliedImage& PictureLevels::Level(int level) {
    level = std::clamp(level, 0, LevelCount() - 1);
    if (level == 0) return m_full.image();
    while (static_cast<int>(m_smaller.size()) < level) {
        const PremultipliedImage& larger = m_smaller.empty() ? m_full.image() : *m_smaller.back();
        m_smaller.push_back(std::make_unique<PremultipliedImage>(Halve(larger)));
    }
    return *m_smaller[static_cast<size_t>(level) - 1];
}

size_t PictureLevels::bytes() const {
    size_t total = m_full.bytes();
    for (const auto& level : m_smaller) total += level->pixels.size() * sizeof(uint32_t);
    return total;
}

} // namespace eng::sdl
