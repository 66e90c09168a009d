// What a picture costs before it is first drawn on the software renderer, for the largest
// pictures of the start scene (its background, 750 x 1334, and its rays, 1024 x 1024): the
// PNG decode (SDL_image, and the app's own reader), premultiplying, and cutting the rows
// into runs.
//   build/release/bench/picture_decode_bench
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/sdl/png_reader.h"
#include "engine/sdl/resample.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/span_image.h"

namespace {

using namespace eng::sdl;

const char* const kPictures[] = {"UI/background", "UI/rays"};

std::string FileOf(int picture) { return std::string(SANSU_ASSETS_DIR) + "/sprites/" + kPictures[picture] + ".png"; }

void BM_DecodePng(benchmark::State& state) {
    const std::string file = FileOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        SurfacePtr surface(IMG_Load(file.c_str()));
        if (!surface) state.SkipWithError(IMG_GetError());
        benchmark::DoNotOptimize(surface.get());
    }
    state.SetLabel(kPictures[state.range(0)]);
}
BENCHMARK(BM_DecodePng)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void BM_ReadPng(benchmark::State& state) {
    const std::string file = FileOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto picture = ReadPng(file);
        if (!picture) state.SkipWithError("not read");
        benchmark::DoNotOptimize(picture->pixels.data());
    }
    state.SetLabel(kPictures[state.range(0)]);
}
BENCHMARK(BM_ReadPng)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void BM_PremultiplyAndRuns(benchmark::State& state) {
    const SurfacePtr loaded(IMG_Load(FileOf(static_cast<int>(state.range(0))).c_str()));
    if (!loaded || loaded->format->format != SDL_PIXELFORMAT_ABGR8888) {
        state.SkipWithError("not a 32-bit picture with alpha");
        return;
    }
    const auto* pixels = static_cast<const uint32_t*>(loaded->pixels);
    for (auto _ : state) {
        const SpanImage image(Premultiply(pixels, loaded->w, loaded->h, loaded->pitch / 4, true));
        benchmark::DoNotOptimize(image.opaque());
    }
    state.SetLabel(kPictures[state.range(0)]);
}
BENCHMARK(BM_PremultiplyAndRuns)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

} // namespace
