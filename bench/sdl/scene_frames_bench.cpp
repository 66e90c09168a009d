// Every scene of the app on the software renderer at 750 x 1334: a few seconds of its
// entry and idle animation, each frame run and drawn. Reports the mean CPU time per frame
// over all threads (cpu_ms), the median and worst frame (median_ms, worst_ms) and the
// peak resident memory (peak_rss_mb) of a process that starts in the scene. The scene's
// first frame, which decodes its pictures, is left to scene_change_bench. A last case runs
// ten minutes of app time through every scene and reports how resident memory moves.
//   build/release/bench/scene_frames_bench --benchmark_filter=StartScene
#include "bench/sdl/scene_bench_harness.h"

#include "engine/core/runtime.h"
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

// Ten minutes of app time through every scene in turn, eight seconds each, drawn every
// frame: resident memory after the first minute, after the last and at most in between
// (from the second minute on, when the caches are full).
bench::Counters RunTenMinutes() {
    bench::SceneHarness harness;
    if (!harness.ok()) return {};
    const std::vector<std::string> scenes = bench::AppScenes();
    constexpr int kFramesPerScene = 8 * 60, kFramesPerMinute = 60 * 60;
    double first = 0, last = 0, most = 0;
    std::vector<bench::FrameTime> frames;
    for (int frame = 0, visit = 0; frame < 10 * kFramesPerMinute; ++frame) {
        if (frame % kFramesPerScene == 0) eng::LoadScene(scenes[static_cast<size_t>(visit++) % scenes.size()]);
        frames.push_back(harness.Frame());
        if ((frame + 1) % kFramesPerMinute == 0) {
            last = bench::ResidentMb();
            if (frame + 1 == kFramesPerMinute) first = last;
            else most = std::max(most, last);
        }
    }
    bench::Counters counters = bench::FrameCounters(frames);
    counters["rss_minute1_mb"] = first;
    counters["rss_minute10_mb"] = last;
    counters["rss_most_mb"] = most;
    return counters;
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
    Register("BM_TenMinutesThroughEveryScene", RunTenMinutes);
    return true;
}();

} // namespace
