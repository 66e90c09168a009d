#pragma once
// A headless app of the real game with a software frame beside it, and a log of what the
// frame review finds in each state it is asked to look at.
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/headless/headless_app.h"
#include "engine/sdl/offscreen_target.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/sdl_session.h"

namespace layoutcheck {

class LayoutRun {
public:
    // Null when SDL or the frame cannot be started.
    static std::unique_ptr<LayoutRun> Start(uint64_t seed);
    ~LayoutRun();

    eng::HeadlessApp& app() { return *m_app; }
    eng::sdl::SceneRenderer& renderer() { return *m_renderer; }

    // Reviews the current frame; each finding is kept once, with the first state it was seen in.
    void Look(const std::string& state);
    // "scene, state: path: problem" lines.
    const std::vector<std::string>& Report() const { return m_report; }
    int States() const { return m_states; }

private:
    LayoutRun() = default;
    std::unique_ptr<eng::sdl::SdlSession> m_session;
    std::unique_ptr<eng::sdl::OffscreenTarget> m_target;
    std::unique_ptr<eng::HeadlessApp> m_app;
    std::unique_ptr<eng::sdl::SceneRenderer> m_renderer;
    std::set<std::pair<std::string, std::string>> m_seen;
    std::vector<std::string> m_report;
    int m_states = 0;
};

} // namespace layoutcheck
