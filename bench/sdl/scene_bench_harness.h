#pragma once
// What the scene benchmarks share: the app's real scenes run on the manual clock at
// 1/60 s a frame and drawn every frame by the software renderer into a 750 x 1334 surface,
// with the wall and CPU time (all threads) of each frame and the peak resident memory.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "app/registry/game_registry.h"
#include "engine/headless/headless_app.h"
#include "engine/sdl/big_buffers.h"
#include "engine/sdl/font_cache.h"
#include "engine/sdl/font_locator.h"
#include "engine/sdl/offscreen_target.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/sdl_session.h"

namespace bench {

namespace fs = std::filesystem;

// The app's scenes: every scene file but the front end's and the managers' test scenes.
inline std::vector<std::string> AppScenes() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(SANSU_ASSETS_DIR) / "scenes")) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() == ".json" && name != "FrontEndTestScene" && name != "ShellManagersDemoScene")
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

inline double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

inline double WallMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// A figure of /proc/self/status in megabytes (VmHWM: peak resident memory, VmRSS: now).
inline double StatusMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == field) {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(1 << 20, '\n');
    }
    return 0;
}
inline double PeakRssMb() { return StatusMb("VmHWM:"); }
inline double ResidentMb() { return StatusMb("VmRSS:"); }

struct FrameTime {
    double wallMs = 0, cpuMs = 0;
};

// As many font sizes open at once as the window keeps.
inline constexpr size_t kOpenFontFaces = 8;

// One app with its software renderer; scenes are loaded into it by name.
class SceneHarness {
public:
    SceneHarness() {
        eng::sdl::ReturnBigBuffersWhenFreed(); // as the app does
        m_session = eng::sdl::SdlSession::Start(eng::sdl::SdlSession::kNone);
        m_target = eng::sdl::OffscreenTarget::Create(750, 1334);
        eng::HeadlessOptions options;
        options.registry = sansu::MakeGameRegistry();
        options.screenPixels = {750, 1334};
        options.captureLog = false;
        m_app = std::make_unique<eng::HeadlessApp>(std::move(options));
        m_renderer = std::make_unique<eng::sdl::SceneRenderer>(
            m_target->renderer(), std::make_shared<eng::sdl::FontCache>(Fonts(), kOpenFontFaces), m_target->surface());
    }
    ~SceneHarness() {
        m_renderer.reset();
        m_app.reset();
        m_target.reset();
        m_session.reset();
    }

    bool ok() const { return m_session && m_target; }
    eng::HeadlessApp& app() { return *m_app; }
    eng::Runtime& runtime() { return m_app->runtime(); }

    // Runs one frame and draws it, as the window does: not the frame that loaded a scene,
    // whose objects have not started yet (the screen keeps the frame before).
    FrameTime Frame() {
        const double wall = WallMs(), cpu = ProcessCpuMs();
        const size_t loads = runtime().SceneLoadHistory().size();
        m_app->Frame();
        if (runtime().SceneLoadHistory().size() == loads) {
            m_renderer->Draw(m_app->runtime());
            m_target->Flush();
        }
        return {WallMs() - wall, ProcessCpuMs() - cpu};
    }
    std::vector<FrameTime> Frames(int count) {
        std::vector<FrameTime> times;
        times.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) times.push_back(Frame());
        return times;
    }

private:
    static const eng::sdl::FontSet& Fonts() {
        static const eng::sdl::FontSet fonts = eng::sdl::FindJapaneseFonts();
        return fonts;
    }

    std::unique_ptr<eng::sdl::SdlSession> m_session;
    std::unique_ptr<eng::sdl::OffscreenTarget> m_target;
    std::unique_ptr<eng::HeadlessApp> m_app;
    std::unique_ptr<eng::sdl::SceneRenderer> m_renderer;
};

using Counters = std::map<std::string, double>;

// Runs one case in a child process, so that its memory and caches are its own (as in an
// app started in that scene); its counters, with the child's peak resident memory as
// peak_rss_mb, become the case's. An empty map from `run` is an error.
inline void RunIsolated(benchmark::State& state, const std::function<Counters()>& run) {
    int fds[2];
    if (pipe(fds) != 0) {
        state.SkipWithError("no pipe");
        return;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        Counters counters = run();
        if (!counters.empty()) counters["peak_rss_mb"] = PeakRssMb();
        std::ostringstream text;
        for (const auto& [name, value] : counters) text << name << ' ' << value << '\n';
        const std::string bytes = text.str();
        if (write(fds[1], bytes.data(), bytes.size()) < 0) _exit(2);
        _exit(0);
    }
    close(fds[1]);
    std::string bytes;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    std::istringstream text(bytes);
    std::string name;
    double value = 0;
    int read = 0;
    while (text >> name >> value) {
        if (name == "wall_s") state.SetIterationTime(value);
        else state.counters[name] = value;
        ++read;
    }
    if (child <= 0 || read == 0) state.SkipWithError("the case failed (see its log)");
}

inline double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// Mean CPU time per frame over all threads, median and worst wall time, total wall time.
inline Counters FrameCounters(const std::vector<FrameTime>& frames) {
    if (frames.empty()) return {};
    std::vector<double> wall, cpu;
    for (const FrameTime& f : frames) {
        wall.push_back(f.wallMs);
        cpu.push_back(f.cpuMs);
    }
    return {{"wall_s", std::accumulate(wall.begin(), wall.end(), 0.0) / 1e3},
            {"cpu_ms", std::accumulate(cpu.begin(), cpu.end(), 0.0) / static_cast<double>(cpu.size())},
            {"median_ms", Median(wall)},
            {"worst_ms", *std::max_element(wall.begin(), wall.end())}};
}

} // namespace bench
