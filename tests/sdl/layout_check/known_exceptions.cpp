/*
 * Decides whether a text run is excused by looking it up in a fixed table, where path, colour and
 * faintness must all agree with the same entry. Paths are compared segment by segment and colours
 * as 8-bit RGB, so a run's float colour can be tested for equality.
 */
#include "sdl/layout_check/known_exceptions.h"

#include <array>
#include <cmath>

namespace layoutcheck {
namespace {

struct KnownException {
    std::string_view path; // a "*" segment stands for any one object
    uint32_t rgb;          // 0xRRGGBB
    float maxAlpha;        // the exception holds only for runs drawn this faint or fainter
    std::string_view why;
};

constexpr float kAnyAlpha = 1;
// The 0.02 is slack: a computed alpha of 0.31 still counts as dimmed, 0.35 does not.
constexpr float kDimmedHours = 0.3f + 0.02f;

constexpr std::array kExceptions{
    KnownException{"MessageBoxCanvas/MessageBox/Window/Message", 0x00CCDD, kAnyAlpha,
                   "the mode question shows the two mode names in this colour"},
    KnownException{"Canvas/EasyMode/ClockPage/Clock/Numbers/*", 0x054563, kDimmedHours,
                   "the clock explanation dims the hour numbers to 0.3 while the long hand is explained"},
    KnownException{"Canvas/NomalMode/Row/*/*", 0xFF0000, kAnyAlpha,
                   "the number-row gaps write red on the active gap's pink (255, 167, 167)"},
    KnownException{"Canvas/EasyMode/Animation1List/TenGroup/Sentence", 0xFF9900, kAnyAlpha,
                   "the explanation of ten writes the 10 of its first sentence in #FF9900"},
};

// Clamping comes before scaling so that each channel fits its eight bits: 0.6 becomes 153, or
// 0x99.
uint32_t Rgb(eng::Color c) {
    auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255)); };
    return (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
}

// `pattern` is a path whose "*" segments stand for any one object.
bool PathMatches(std::string_view pattern, std::string_view path) {
    while (true) {
        const size_t patternEnd = pattern.find('/'), pathEnd = path.find('/');
        const std::string_view segment = pattern.substr(0, patternEnd);
        if (segment != "*" && segment != path.substr(0, pathEnd)) return false;
        if (patternEnd == std::string_view::npos || pathEnd == std::string_view::npos)
            return patternEnd == pathEnd;
        pattern.remove_prefix(patternEnd + 1);
        path.remove_prefix(pathEnd + 1);
    }
}

} // namespace

bool IsKnownContrastException(std::string_view path, eng::Color color, float alpha) {
    for (const KnownException& e : kExceptions)
        if (PathMatches(e.path, path) && e.rgb == Rgb(color) && alpha <= e.maxAlpha) return true;
    return false;
}

} // namespace layoutcheck
