// The software renderer's own pixel paths at the reference size: a full-screen picture
// turned by a small angle each frame (the start scene's rays), drawn straight from the
// picture, and copies blitted one to one, opaque and half transparent.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/sdl/resample.h"
#include "engine/sdl/span_image.h"
#include "engine/sdl/transformed_draw.h"

namespace {

using namespace eng::sdl;

// Soft rays on a clear background, like UI/rays: half the pixels clear, half partly so.
PremultipliedImage Rays(int size) {
    std::vector<uint32_t> straight(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = x - size * 0.5f, dy = y - size * 0.5f;
            const float r = std::sqrt(dx * dx + dy * dy) / (size * 0.5f);
            const bool ray = std::fmod(std::atan2(dy, dx) + 10.0f, 0.2618f) < 0.13f;
            const auto a = static_cast<uint32_t>(ray && r < 1 ? (1 - r) * 200 : 0);
            straight[static_cast<size_t>(y) * size + x] = a << 24 | 0xFFF0A0;
        }
    return Premultiply(straight.data(), size, size, size);
}

struct Target {
    std::vector<uint32_t> pixels = std::vector<uint32_t>(750 * 1334, 0xFF336699u);
    SurfaceView View() { return {pixels.data(), 750, 1334, 750}; }
};

void BM_TurningRays(benchmark::State& state) {
    const PremultipliedImage rays = Rays(static_cast<int>(state.range(0)));
    Target target;
    float angle = 0;
    for (auto _ : state) {
        angle += 0.0017f;
        const float s = 1150.0f / rays.width, c = std::cos(angle) * s, n = std::sin(angle) * s;
        TransformedDraw draw;
        draw.source = &rays;
        draw.regionW = draw.regionH = static_cast<float>(rays.width);
        // Centre of the picture on (375, 507).
        const float h = rays.width * 0.5f;
        draw.map = {c, n, -n, c, 375 - (c * h - n * h), 507 - (n * h + c * h)};
        DrawTransformed(draw, target.View(), target.View().Bounds());
        benchmark::DoNotOptimize(target.pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * 750 * 1334);
}
BENCHMARK(BM_TurningRays)->Arg(1024)->Arg(256)->Unit(benchmark::kMillisecond);

void BM_BlitCopy(benchmark::State& state) {
    const bool opaque = state.range(0) != 0;
    std::vector<uint32_t> straight(750 * 1334, opaque ? 0xFF80C040u : 0x80C0A020u);
    const SpanImage copy(Premultiply(straight.data(), 750, 1334, 750));
    Target target;
    const auto alpha = static_cast<uint32_t>(state.range(1));
    for (auto _ : state) {
        copy.Blit(target.View(), 0, 0, alpha, target.View().Bounds());
        benchmark::DoNotOptimize(target.pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * 750 * 1334);
}
BENCHMARK(BM_BlitCopy)->ArgNames({"opaque", "alpha"})->Args({1, 255})->Args({1, 217})->Args({0, 255})->Unit(benchmark::kMillisecond);

} // namespace
