// The first visit of every scene, as the menus make it: an app that has just shown a menu
// closes the menu's cover panel and loads the scene; the frames run on until the new
// scene's cover has slid away. Reports the worst frame from the cover closing on
// (worst_ms), the frame that loads and first draws the scene (load_ms), the one after it
// (first_ms), the mean CPU time of those frames over all threads (cpu_ms) and the peak
// resident memory (peak_rss_mb).
//   build/release/bench/scene_change_bench --benchmark_filter=Menu1_2
#include "bench/sdl/scene_bench_harness.h"

#include "engine/core/runtime.h"
#include "shell/fade_screen_manager.h"

namespace {

constexpr int kFramesAfterLoad = 90; // the reveal ends 1 s after the load

bench::Counters RunChange(const std::string& scene) {
    const std::string from = scene == "MainMenuScene" ? "SubMenuScene" : "MainMenuScene";
    bench::SceneHarness harness;
    if (!harness.ok() || !harness.app().LoadScene(from)) return {};
    harness.Frames(60);
    auto* cover = sansu::CFadeScreenManager::Instance();
    if (!cover) return {};
    bool covered = false;
    cover->FadeInAndMoveNextScene(
        sansu::kCoverColor,
        [&covered, scene] {
            covered = true;
            eng::LoadScene(scene);
        },
        "", sansu::kCoverTitleFontSize, true);
    bench::FrameTime loadFrame;
    for (int i = 0; i < 600 && !covered; ++i) loadFrame = harness.Frame();
    // The frame that closed the cover loaded the scene at its end and drew it.
    if (!covered || harness.runtime().ActiveSceneName() != scene) return {};
    std::vector<bench::FrameTime> frames{loadFrame};
    for (const bench::FrameTime& f : harness.Frames(kFramesAfterLoad)) frames.push_back(f);
    bench::Counters counters = bench::FrameCounters(frames);
    counters["load_ms"] = frames[0].wallMs;
    counters["first_ms"] = frames[1].wallMs;
    return counters;
}

const bool kRegistered = [] {
    for (const std::string& scene : bench::AppScenes())
        benchmark::RegisterBenchmark(("BM_SceneChange/" + scene).c_str(),
                                     [scene](benchmark::State& state) {
                                         for (auto _ : state) bench::RunIsolated(state, [&] { return RunChange(scene); });
                                     })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
