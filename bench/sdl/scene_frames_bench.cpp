// Every scene of the app on the software renderer at 750 x 1334: a few seconds of its
// entry and idle animation, each frame run and drawn. Reports the mean CPU time per frame
// over all threads (cpu_ms), the median and worst frame (median_ms, worst_ms) and the
// peak resident memory (peak_rss_mb) of a process that starts in the scene. The scene's
// first frame, which decodes its pictures, is left to scene_change_bench.
//   build/release/bench/scene_frames_bench --benchmark_filter=StartScene
#include "bench/sdl/scene_bench_harness.h"

#include "shell/congratulation_dialog_manager.h"

namespace {

constexpr int kFrames = 240; // 4 s

bench::Counters RunScene(const std::string& scene) {
    bench::SceneHarness harness;
    if (!harness.ok() || !harness.app().LoadScene(scene)) return {};
    harness.Frame();
    return bench::FrameCounters(harness.Frames(kFrames));
}

// The congratulation dialog over an exercise scene: two layers of turning rays growing
// in, the panel and its shaking star.
bench::Counters RunCongratulation() {
    bench::SceneHarness harness;
    if (!harness.ok() || !harness.app().LoadScene("Menu3_1ContentsScene")) return {};
    harness.Frames(90); // the cover has slid away
    auto* dialog = sansu::CCongratulationDialogManager::Instance();
    if (!dialog) return {};
    dialog->ShowDialog("つぎの れんしゅうが できるように なりました。");
    return bench::FrameCounters(harness.Frames(kFrames));
}

void Register(const std::string& name, std::function<bench::Counters()> run) {
    benchmark::RegisterBenchmark(name.c_str(),
                                 [run](benchmark::State& state) {
                                     for (auto _ : state) bench::RunIsolated(state, run);
                                 })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

const bool kRegistered = [] {
    for (const std::string& scene : bench::AppScenes())
        Register("BM_SceneFrames/" + scene, [scene] { return RunScene(scene); });
    Register("BM_CongratulationDialog", RunCongratulation);
    return true;
}();

} // namespace
