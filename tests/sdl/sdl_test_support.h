#pragma once
// Helpers of the SDL front-end tests: pictures made on the fly and comparison of a
// drawn frame with a committed reference image.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/sdl/offscreen_target.h"

namespace sdltest {

// Writes a PNG of w x h whose pixels come from `paint(x, y)` as 0xAARRGGBB.
inline void WritePng(const std::filesystem::path& file, int w, int h, const std::function<uint32_t(int, int)>& paint) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < w; ++x) row[x] = paint(x, y);
    }
    ASSERT_EQ(IMG_SavePNG(surface, file.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}

// A disc of colour `rgb` with a one-pixel soft edge on a transparent square.
inline void WriteDiscPng(const std::filesystem::path& file, int size, uint32_t rgb) {
    WritePng(file, size, size, [&](int x, int y) {
        const float r = static_cast<float>(size) * 0.5f;
        const float d = std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r);
        const float coverage = std::clamp(r - d, 0.0f, 1.0f);
        return (static_cast<uint32_t>(std::lround(coverage * 255)) << 24) | rgb;
    });
}

// A framed panel: a border of `border` pixels in one colour around another.
inline void WriteFramePng(const std::filesystem::path& file, int w, int h, int border, uint32_t edge, uint32_t fill) {
    WritePng(file, w, h, [&](int x, int y) {
        const bool inside = x >= border && y >= border && x < w - border && y < h - border;
        return 0xFF000000u | (inside ? fill : edge);
    });
}

// True when SANSU_UPDATE_REFERENCE=1: reference images are rewritten instead of compared.
inline bool UpdatingReferences() {
    const char* value = std::getenv("SANSU_UPDATE_REFERENCE");
    return value && std::string(value) == "1";
}

inline std::filesystem::path ReferenceDir() { return std::filesystem::path(__FILE__).parent_path() / "reference"; }

// Compares the target's frame with reference/NAME.png. A pixel that equals its four
// neighbours in the reference (flat colour) must match exactly; edge pixels, where
// blending and anti-aliasing happen, may differ by `blendTolerance` per channel.
inline void ExpectMatchesReference(eng::sdl::OffscreenTarget& target, const std::string& name,
                                   int blendTolerance = 3) {
    const std::filesystem::path file = ReferenceDir() / (name + ".png");
    target.Flush();
    if (UpdatingReferences()) {
        std::string error;
        ASSERT_TRUE(target.SavePng(file, &error)) << error;
        std::printf("reference written: %s\n", file.string().c_str());
        return;
    }
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << "no reference image " << file << " (run with SANSU_UPDATE_REFERENCE=1)";
    SDL_Surface* reference = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(reference, nullptr);
    ASSERT_EQ(reference->w, target.width());
    ASSERT_EQ(reference->h, target.height());
    auto ref = [&](int x, int y) {
        x = std::clamp(x, 0, reference->w - 1);
        y = std::clamp(y, 0, reference->h - 1);
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(reference->pixels) +
                                                 y * reference->pitch)[x];
    };
    int flatMismatches = 0, edgeMismatches = 0;
    std::string firstMismatch;
    for (int y = 0; y < reference->h; ++y)
        for (int x = 0; x < reference->w; ++x) {
            const uint32_t want = ref(x, y) | 0xFF000000u, got = target.PixelAt(x, y) | 0xFF000000u;
            if (want == got) continue;
            auto same = [&](int nx, int ny) { return (ref(nx, ny) | 0xFF000000u) == want; };
            const bool flat = same(x - 1, y) && same(x + 1, y) && same(x, y - 1) && same(x, y + 1);
            int worst = 0;
            for (int shift = 0; shift < 32; shift += 8)
                worst = std::max(worst, std::abs(static_cast<int>((want >> shift) & 0xFF) -
                                                 static_cast<int>((got >> shift) & 0xFF)));
            if (!flat && worst <= blendTolerance) continue;
            (flat ? flatMismatches : edgeMismatches)++;
            if (firstMismatch.empty()) {
                char text[96];
                std::snprintf(text, sizeof text, "(%d, %d): want %08X, got %08X", x, y, want, got);
                firstMismatch = text;
            }
        }
    SDL_FreeSurface(reference);
    if (flatMismatches || edgeMismatches) {
        const auto actual = std::filesystem::temp_directory_path() / (name + ".actual.png");
        target.SavePng(actual);
        ADD_FAILURE() << name << ": " << flatMismatches << " flat and " << edgeMismatches
                      << " edge pixels differ, first at " << firstMismatch << "; frame written to " << actual;
    }
}

} // namespace sdltest
