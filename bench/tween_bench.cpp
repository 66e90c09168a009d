// Cost of one tween step per live tween: endless move tweens on distinct objects.
#include <benchmark/benchmark.h>

#include "engine/core/runtime.h"
#include "engine/tween/tween.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The clock is manual, so real time passing during the benchmark does not move it.
eng::RuntimeOptions BenchOptions() {
    eng::RuntimeOptions options;
    options.clock = eng::Clock::Manual(0);
    return options;
}

// The counter is a rate over all iterations turned upside down, which gives the time for one tween
// in one step: 1000 tweens stepped in 50 microseconds show as 50 nanoseconds.
void ReportPerTween(benchmark::State& state, int tweens) {
    state.SetItemsProcessed(state.iterations() * tweens);
    state.counters["per_tween"] = benchmark::Counter(
        static_cast<double>(tweens), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_TweenStepLocalMove(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    eng::Runtime rt(BenchOptions());
    for (int i = 0; i < count; ++i) {
        auto& object = rt.CreateObject("Mover");
        // Each duration is a millisecond longer than the one before, from 1 s to 1.999 s with 1000
        // tweens, so the turning points spread over many frames instead of falling into one.
        eng::tween::LocalMove(object, {100, 50, 0}, 1.0f + 0.001f * i).SetLoops(-1, eng::LoopType::Yoyo);
    }
    rt.tweens().Step(kFrame); // past the start
    for (auto _ : state) rt.tweens().Step(kFrame);
    ReportPerTween(state, count);
}
BENCHMARK(BM_TweenStepLocalMove)->Arg(100)->Arg(1000)->Arg(10000);

// World moves with an update callback: the app's typical menu tween.
void BM_TweenStepWorldMoveWithCallback(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    eng::Runtime rt(BenchOptions());
    int updates = 0;
    for (int i = 0; i < count; ++i) {
        auto& object = rt.CreateObject("Mover");
        eng::tween::MoveY(object, 100, 2.0f)
            .SetEase(eng::Ease::InOutQuad)
            .SetLoops(-1, eng::LoopType::Yoyo)
            .OnUpdate([&updates] { ++updates; });
    }
    // The first step is left out of the timing, so that starting the tweens is not measured.
    rt.tweens().Step(kFrame);
    for (auto _ : state) rt.tweens().Step(kFrame);
    // Marks the counter as used, so that the compiler cannot drop the work of the callbacks.
    benchmark::DoNotOptimize(updates);
    ReportPerTween(state, count);
}
BENCHMARK(BM_TweenStepWorldMoveWithCallback)->Arg(100)->Arg(1000)->Arg(10000);

} // namespace
