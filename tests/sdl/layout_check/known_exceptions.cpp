#include "sdl/layout_check/known_exceptions.h"

#include <array>
#include <cmath>

namespace layoutcheck {
namespace {

struct KnownException {
    std::string_view path;
    uint32_t rgb; // 0xRRGGBB
    std::string_view why;
};

constexpr std::array kExceptions{
    KnownException{"MessageBoxCanvas/MessageBox/Window/Message", 0x00CCDD,
                   "the mode question shows the two mode names in this colour"},
};

uint32_t Rgb(eng::Color c) {
    auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255)); };
    return (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
}

} // namespace

bool IsKnownContrastException(std::string_view path, eng::Color color) {
    for (const KnownException& e : kExceptions)
        if (e.path == path && e.rgb == Rgb(color)) return true;
    return false;
}

} // namespace layoutcheck
