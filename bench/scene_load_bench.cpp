// Scene loading and name lookups over a generated 500-object scene (nested panels, rows
// and items with Image, Text and CanvasGroup components). Goal: a load under 2 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/resources/json_file.h"
#include "engine/scene/scene_loader.h"

namespace {

namespace fs = std::filesystem;

constexpr int kObjects = 500;

// The positions follow from the index alone, so every run builds the same scene. Item 75, for
// example, lies at x = 750 % 700 - 350 = -300 and y = 525 - 600 = -75.
nlohmann::json Item(int index) {
    return {{"name", "Item" + std::to_string(index)},
            {"position", {index * 10 % 700 - 350, index * 7 % 1200 - 600}},
            {"size", {64, 64}},
            {"components", {{{"type", "Image"}, {"sprite", "UI/star"}, {"color", {1, 0.9, 0.2, 1}}}}}};
}

// 1 canvas, 10 panels, 70 rows and 419 items: 500 objects; the very last item is "Target".
nlohmann::json GenerateScene() {
    // Starting at 81 leaves room for 419 items. The 70 rows could take 420 at six each, so the
    // last row gets five and is never empty, which the renaming below relies on.
    int made = 1 + 10 + 70, items = 0; // containers first; items fill up to kObjects
    nlohmann::json canvas = {{"name", "Canvas"},
                             {"components", {{{"type", "Canvas"}}, {{"type", "CanvasScaler"}, {"match", 1}}}},
                             {"children", nlohmann::json::array()}};
    for (int p = 0; p < 10; ++p) {
        nlohmann::json panel = {{"name", "Panel" + std::to_string(p)},
                                {"position", {0, p * 100 - 500}},
                                {"components", {{{"type", "Image"}, {"sprite", "UI/star"}}, {{"type", "CanvasGroup"}, {"alpha", 1}}}},
                                {"children", nlohmann::json::array()}};
        for (int r = 0; r < 7; ++r) {
            nlohmann::json row = {{"name", "Row" + std::to_string(r)},
                                  {"components", {{{"type", "Text"}, {"text", "たしざん " + std::to_string(r)}, {"fontSize", 40}}}},
                                  {"children", nlohmann::json::array()}};
            for (int i = 0; i < 6 && made < kObjects; ++i, ++made) row["children"].push_back(Item(items++));
            panel["children"].push_back(std::move(row));
        }
        canvas["children"].push_back(std::move(panel));
    }
    // Rename the last item so that a hit is found at the very end of the search.
    canvas["children"].back()["children"].back()["children"].back()["name"] = "Target";
    return {{"objects", {canvas}}};
}

class SceneBench {
public:
    SceneBench() {
        // A random suffix keeps benchmarks that run at the same time out of each other's folder.
        m_dir = fs::temp_directory_path() / ("sansu-scene-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(m_dir / "scenes");
        fs::create_directories(m_dir / "sprites/UI");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the runtime reads it.
        std::ofstream(m_dir / "scenes/Big.json") << GenerateScene().dump(1);
        std::ofstream(m_dir / "scenes/Empty.json") << R"({"objects": []})";
        // The length has to be given because the bytes contain zeros; without it the string would
        // end at the first one.
        const std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x40\0\0\0\x40\x08\x06\0\0\0", 29);
        // Binary mode keeps the newline bytes from being translated on platforms that do so.
        std::ofstream(m_dir / "sprites/UI/star.png", std::ios::binary) << png;
        eng::RuntimeOptions options;
        options.assetsDir = m_dir;
        options.clock = eng::Clock::Manual(0);
        m_runtime = std::make_unique<eng::Runtime>(std::move(options));
    }
    ~SceneBench() {
        // The runtime goes first, since its assets folder is the one removed next.
        m_runtime.reset();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    eng::Runtime& runtime() { return *m_runtime; }
    const fs::path& dir() const { return m_dir; }

private:
    fs::path m_dir;
    std::unique_ptr<eng::Runtime> m_runtime;
};

// Counts the object itself and everything below it, so an object without children gives 1.
int CountObjects(const eng::GameObject& object) {
    int n = 1;
    for (const auto& child : object.Children()) n += CountObjects(*child);
    return n;
}

// The whole scene change: parse, build, destroy the previous scene, wake.
void BM_LoadScene500(benchmark::State& state) {
    SceneBench bench;
    // This untimed load proves that the scene works and also leaves a Big scene in place, so every
    // timed load, the first included, has one of the same size to destroy.
    if (!bench.runtime().LoadSceneNow("Big")) {
        state.SkipWithError("the generated scene does not load");
        return;
    }
    // Shows 500 if everything was built: 1 + 10 + 70 + 419.
    state.counters["objects"] = CountObjects(*bench.runtime().Find("Canvas"));
    for (auto _ : state) benchmark::DoNotOptimize(bench.runtime().LoadSceneNow("Big"));
}
BENCHMARK(BM_LoadScene500)->Unit(benchmark::kMillisecond);

// Parse and build only (objects asleep, then dropped).
void BM_BuildScene500(benchmark::State& state) {
    SceneBench bench;
    for (auto _ : state) {
        // A new vector for each pass, so that BuildScene never appends to the objects of the pass
        // before.
        std::vector<std::shared_ptr<eng::GameObject>> roots;
        benchmark::DoNotOptimize(bench.runtime().sceneLoader().BuildScene("Big", roots));
        // Teardown is kept off the clock. The roots are cleared and the Empty scene loaded before
        // timing resumes, so the copies do not pile up over the passes.
        state.PauseTiming();
        roots.clear();
        bench.runtime().LoadSceneNow("Empty"); // drops the runtime's references to the copies
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildScene500)->Unit(benchmark::kMillisecond);

// The JSON parse alone, for comparison.
void BM_ParseScene500(benchmark::State& state) {
    SceneBench bench;
    for (auto _ : state) {
        // Declared inside the loop so that each parse starts from an empty value. Freeing the
        // parsed tree at the end of the pass is therefore part of the measured time.
        nlohmann::json data;
        std::string error;
        benchmark::DoNotOptimize(eng::ReadJsonFile(bench.dir() / "scenes/Big.json", data, error));
    }
}
BENCHMARK(BM_ParseScene500)->Unit(benchmark::kMillisecond);

// Looks up the item made last by the generator, so a search in scene order has to pass all the
// others first.
void BM_FindLastOf500(benchmark::State& state) {
    SceneBench bench;
    bench.runtime().LoadSceneNow("Big");
    for (auto _ : state) benchmark::DoNotOptimize(bench.runtime().Find("Target"));
    // Tested after the loop, outside the timing, so that a failed lookup is reported as an error
    // and not as a fast result.
    if (!bench.runtime().Find("Target")) state.SkipWithError("Target not found");
}
BENCHMARK(BM_FindLastOf500)->Unit(benchmark::kMicrosecond);

// The generator gives no object this name, so each lookup misses and cannot stop early at a match.
void BM_FindMissingIn500(benchmark::State& state) {
    SceneBench bench;
    bench.runtime().LoadSceneNow("Big");
    for (auto _ : state) benchmark::DoNotOptimize(bench.runtime().Find("Nobody"));
}
BENCHMARK(BM_FindMissingIn500)->Unit(benchmark::kMicrosecond);

} // namespace
