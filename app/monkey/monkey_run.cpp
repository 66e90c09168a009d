/*
 * Plays the headless app with seeded random input until the frame budget is used up or a check
 * fails. Act chooses an action and queues its input events; time moves only through Step, which
 * runs one frame, checks the stored progress and restarts the app after a quit. The first failure
 * stays in m_result and turns later steps into no-ops, so an action can run to its end without
 * testing for it. A restart builds a new app on the same data folder.
 */
#include "app/monkey/monkey_run.h"

#include <memory>
#include <random>
#include <set>
#include <vector>

#include "app/monkey/progress_invariants.h"
#include "app/registry/game_registry.h"
#include "engine/core/log.h"
#include "engine/headless/headless_app.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace sansu {
namespace fs = std::filesystem;
namespace {

bool IsTapTarget(eng::GameObject& o) {
    if (auto* image = o.GetComponent<eng::Image>(); image && image->raycastTarget()) return true;
    if (auto* text = o.GetComponent<eng::Text>(); text && text->raycastTarget()) return true;
    return false;
}

// Walks up through the parents, so a label counts as handled when the button around it has the
// handler.
bool HandlesPress(eng::GameObject* o) {
    for (; o; o = o->parent())
        if (o->GetComponent<eng::IPointerDownHandler>() || o->GetComponent<eng::IPointerClickHandler>()) return true;
    return false;
}

class Monkey {
public:
    explicit Monkey(const MonkeyOptions& options) : m_options(options), m_rng(options.seed) {
        m_dataDir = options.dataDir;
        if (m_dataDir.empty()) {
            // The random suffix keeps two runs with the same seed out of each other's folder; it
            // takes nothing from m_rng, so the input sequence is unchanged.
            m_dataDir = fs::temp_directory_path() / ("sansu-monkey-" + std::to_string(options.seed) + "-" +
                                                     std::to_string(std::random_device{}()));
            m_ownDataDir = true;
        }
        std::error_code ec;
        fs::create_directories(m_dataDir, ec);
        if (ec) m_dataDirError = "cannot make the data folder " + m_dataDir.string() + ": " + ec.message();
    }
    ~Monkey() {
        // The app goes first, so that it no longer exists when the folder holding its prefs file
        // is removed. A folder named by the caller is kept.
        m_app.reset();
        if (m_ownDataDir) {
            std::error_code ec;
            fs::remove_all(m_dataDir, ec);
        }
    }

    MonkeyResult Run() {
        if (!m_dataDirError.empty()) {
            m_result.ok = false;
            m_result.message = m_dataDirError;
            return m_result;
        }
        Restart();
        while (m_frame < m_options.frames && m_result.ok) Act();
        m_result.scenesVisited = static_cast<int>(m_scenes.size());
        m_result.scenes.assign(m_scenes.begin(), m_scenes.end());
        // Restart also makes the first start, so m_restarts is one more than the quits answered:
        // three starts report 2.
        m_result.restarts = static_cast<int>(m_restarts) - 1;
        return m_result;
    }

private:
    void Restart() {
        // The old app is destroyed before the new one is given the same prefs file.
        m_app.reset();
        eng::HeadlessOptions h;
        h.assetsDir = m_options.assetsDir;
        h.registry = MakeGameRegistry();
        h.prefsFile = eng::PrefFileIn(m_dataDir);
        // Each start gets the next seed, such as 7, 8, 9, while m_rng runs on without reseeding.
        h.seed = m_options.seed + m_restarts++;
        h.captureLog = false;
        m_app = std::make_unique<eng::HeadlessApp>(std::move(h));
        // Sets a new baseline, so a difference between the old app's last frame and this start is
        // not reported as a fall.
        m_invariants.Capture(m_app->prefs());
        if (!m_app->LoadScene(m_options.startScene)) Fail("cannot load " + m_options.startScene);
    }

    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    float UniformF(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(m_rng); }

    // Keeps only the first failure. Step has already counted the frame when it calls this, so a
    // rule broken in the very first frame reports frame 1.
    void Fail(const std::string& message) {
        if (!m_result.ok) return;
        m_result.ok = false;
        m_result.frame = m_frame;
        m_result.message = message + " (scene " + m_app->runtime().ActiveSceneName() + ")";
    }

    void Step() {
        // Actions ask for several steps in a row; this stops them at the budget or the first
        // failure.
        if (!m_result.ok || m_frame >= m_options.frames) return;
        m_app->Frame();
        ++m_frame;
        m_scenes.insert(m_app->runtime().ActiveSceneName());
        // Must come before the quit is answered, since Restart replaces both the app and the
        // baseline.
        if (auto broken = m_invariants.CheckAndCapture(m_app->prefs())) Fail(*broken);
        if (m_app->app().QuitRequested()) Restart();
    }

    eng::Vec2 RandomPixel() {
        const eng::Vec2 size = m_app->runtime().screen().SizePixels();
        return {UniformF(0, size.x - 1), UniformF(0, size.y - 1)};
    }

    // Returns false when the chosen pool is empty or the target's centre lies off the screen; Act
    // then taps a random pixel instead.
    bool PickTapTarget(eng::Vec2& pixel) {
        std::vector<eng::GameObject*> handled, other;
        for (const auto& e : eng::CollectDrawOrder(m_app->runtime())) {
            if (!e.catchesTaps || !IsTapTarget(*e.object)) continue;
            (HandlesPress(e.object) ? handled : other).push_back(e.object);
        }
        // Rolls 0 to 7 of 0 to 9 choose an object that handles presses; 8 and 9 choose one that
        // does not. With nothing handled no roll is made.
        auto& pool = (!handled.empty() && Uniform(0, 9) < 8) ? handled : other;
        if (pool.empty()) return false;
        eng::GameObject* target = pool[static_cast<size_t>(Uniform(0, static_cast<int>(pool.size()) - 1))];
        pixel = m_app->ToPixel(m_app->CentreOf(*target));
        const eng::Vec2 size = m_app->runtime().screen().SizePixels();
        return pixel.x >= 0 && pixel.y >= 0 && pixel.x < size.x && pixel.y < size.y;
    }

    // Fetches the input from m_app again for the release, because the Step between may have
    // restarted the app.
    void Tap(eng::Vec2 pixel) {
        m_app->runtime().input().QueuePointerDown(pixel);
        if (Uniform(0, 3) > 0) Step(); // sometimes press and release in one frame
        m_app->runtime().input().QueuePointerUp(pixel);
        Step();
    }

    void Act() {
        // Of 100 rolls, 55 aim at a tap target, 15 tap anywhere, 10 drag, 6 press back and 14 just
        // wait.
        const int roll = Uniform(0, 99);
        eng::Vec2 pixel;
        if (roll < 55) {
            if (PickTapTarget(pixel)) Tap(pixel);
            else Tap(RandomPixel());
        } else if (roll < 70) {
            Tap(RandomPixel());
        } else if (roll < 80) {
            const eng::Vec2 from = RandomPixel(), to = RandomPixel();
            const int frames = Uniform(1, 30);
            m_app->runtime().input().QueuePointerDown(from);
            Step();
            for (int i = 1; i <= frames; ++i) {
                // Runs from 1/frames to 1, so the last move lands exactly on the release point;
                // four frames give 0.25, 0.5, 0.75 and 1.
                const float t = static_cast<float>(i) / static_cast<float>(frames);
                m_app->runtime().input().QueuePointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
                Step();
            }
            m_app->runtime().input().QueuePointerUp(to);
            Step();
        } else if (roll < 86) {
            const int presses = Uniform(1, 4);
            for (int i = 0; i < presses; ++i) {
                m_app->runtime().input().QueueBackKey();
                // One press in three gets no frame of its own and shares one with the next press
                // or the final Step.
                if (Uniform(0, 2) > 0) Step();
            }
            Step();
        } else {
            const int frames = Uniform(1, 90);
            for (int i = 0; i < frames; ++i) Step();
        }
        // Give most actions time to play out, as a child would.
        const int pause = Uniform(0, 40);
        for (int i = 0; i < pause; ++i) Step();
    }

    MonkeyOptions m_options;
    std::mt19937_64 m_rng;
    fs::path m_dataDir;
    bool m_ownDataDir = false;
    std::string m_dataDirError;
    std::unique_ptr<eng::HeadlessApp> m_app;
    ProgressInvariants m_invariants;
    MonkeyResult m_result;
    int64_t m_frame = 0;
    uint64_t m_restarts = 0;
    std::set<std::string> m_scenes;
};

} // namespace

MonkeyResult RunMonkey(const MonkeyOptions& options) {
    // The app logs refused presses and the like; a soak only needs the count.
    int64_t lines = 0;
    auto previous = eng::SetLogSink([&](eng::LogLevel, std::string_view) { ++lines; });
    MonkeyResult result;
    {
        // The inner block destroys the monkey, and its app, while the counting sink is still set,
        // so lines logged at shutdown count too. The sink refers to a local, so the previous one
        // must be restored before returning.
        Monkey monkey(options);
        result = monkey.Run();
    }
    eng::SetLogSink(std::move(previous));
    result.logLines = lines;
    return result;
}

} // namespace sansu
