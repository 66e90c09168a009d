// Encoding one screenshot of a scripted run as PNG: the start scene and the main menu
// as the app draws them at the reference size, so the pictures compress as real ones do.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/registry/game_registry.h"
#include "engine/core/screen.h"
#include "engine/headless/headless_app.h"
#include "engine/sdl/font_cache.h"
#include "engine/sdl/font_locator.h"
#include "engine/sdl/offscreen_target.h"
#include "engine/sdl/png_writer.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/scripted_run.h"
#include "engine/sdl/sdl_session.h"

namespace {

// Screenshots at the reference size, as scripted runs write them by default.
constexpr int kShotWidth = static_cast<int>(eng::kReferenceResolution.x);
constexpr int kShotHeight = static_cast<int>(eng::kReferenceResolution.y);

struct Frame {
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
};

// The scene's frame after `seconds` of play, drawn by the scripted runs' renderer.
Frame DrawScene(const std::string& scene, float seconds) {
    auto session = eng::sdl::SdlSession::Start(eng::sdl::SdlSession::kNone);
    auto target = eng::sdl::OffscreenTarget::Create(kShotWidth, kShotHeight);
    Frame frame;
    if (!session || !target) return frame;
    eng::HeadlessOptions options;
    options.registry = sansu::MakeGameRegistry();
    options.screenPixels = eng::kReferenceResolution;
    eng::HeadlessApp app(std::move(options));
    {
        eng::sdl::SceneRenderer renderer(
            target->renderer(), std::make_shared<eng::sdl::FontCache>(eng::sdl::FindJapaneseFonts()),
            target->surface());
        if (!app.LoadScene(scene)) return frame;
        app.Wait(seconds);
        renderer.Draw(app.runtime());
        target->Flush();
    }
    const SDL_Surface* surface = target->surface();
    frame.width = surface->w;
    frame.height = surface->h;
    frame.pixels.resize(static_cast<size_t>(frame.width) * frame.height);
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) frame.pixels[static_cast<size_t>(y) * frame.width + x] = target->PixelAt(x, y);
    return frame;
}

void Encode(benchmark::State& state, const Frame& frame) {
    if (frame.pixels.empty()) {
        state.SkipWithError("the scene could not be drawn");
        return;
    }
    size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<uint8_t> png = eng::sdl::EncodePng(frame.pixels.data(), frame.width, frame.height, frame.width);
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["kB"] = static_cast<double>(bytes) / 1024.0;
}

void BM_EncodeStartScene(benchmark::State& state) {
    static const Frame frame = DrawScene("StartScene", 1.0f);
    Encode(state, frame);
}
BENCHMARK(BM_EncodeStartScene)->Unit(benchmark::kMillisecond);

void BM_EncodeMainMenu(benchmark::State& state) {
    static const Frame frame = DrawScene("MainMenuScene", 1.5f);
    Encode(state, frame);
}
BENCHMARK(BM_EncodeMainMenu)->Unit(benchmark::kMillisecond);

} // namespace
