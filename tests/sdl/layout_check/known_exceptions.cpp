#include "sdl/layout_check/known_exceptions.h"

#include <array>
#include <cmath>

namespace layoutcheck {
namespace {

struct KnownException {
    std::string_view path; // a trailing "/*" stands for any child of that object
    uint32_t rgb;          // 0xRRGGBB
    float maxAlpha;        // the exception holds only for runs drawn this faint or fainter
    std::string_view why;
};

constexpr float kAnyAlpha = 1;
constexpr float kDimmedHours = 0.3f + 0.02f;

constexpr std::array kExceptions{
    KnownException{"MessageBoxCanvas/MessageBox/Window/Message", 0x00CCDD, kAnyAlpha,
                   "the mode question shows the two mode names in this colour"},
    KnownException{"Canvas/EasyMode/ClockPage/Clock/Numbers/*", 0x054563, kDimmedHours,
                   "the clock explanation dims the hour numbers to 0.3 while the long hand is explained"},
};

uint32_t Rgb(eng::Color c) {
    auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255)); };
    return (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
}

bool PathMatches(std::string_view pattern, std::string_view path) {
    constexpr std::string_view kAnyChild = "/*";
    if (!pattern.ends_with(kAnyChild)) return pattern == path;
    const std::string_view parent = pattern.substr(0, pattern.size() - 1); // keeps the '/'
    return path.starts_with(parent) && path.size() > parent.size() &&
           path.substr(parent.size()).find('/') == std::string_view::npos;
}

} // namespace

bool IsKnownContrastException(std::string_view path, eng::Color color, float alpha) {
    for (const KnownException& e : kExceptions)
        if (PathMatches(e.path, path) && e.rgb == Rgb(color) && alpha <= e.maxAlpha) return true;
    return false;
}

} // namespace layoutcheck
