/*
 * Starts the app and a renderer with a frame of the same size, then collects the findings of each
 * state it is shown. Start gives up with null if the session or the frame fails; the later parts
 * are built on these two.
 */
#include "sdl/layout_check/layout_run.h"

#include "app/registry/game_registry.h"
#include "engine/sdl/font_cache.h"
#include "engine/sdl/font_locator.h"
#include "sdl/layout_check/frame_review.h"

namespace layoutcheck {

std::unique_ptr<LayoutRun> LayoutRun::Start(uint64_t seed) {
    std::unique_ptr<LayoutRun> run(new LayoutRun());
    run->m_session = eng::sdl::SdlSession::Start(eng::sdl::SdlSession::kNone);
    if (!run->m_session) return nullptr;
    const eng::Vec2 size = eng::kReferenceResolution;
    run->m_target = eng::sdl::OffscreenTarget::Create(static_cast<int>(size.x), static_cast<int>(size.y));
    if (!run->m_target) return nullptr;
    eng::HeadlessOptions options;
    options.seed = seed;
    options.registry = sansu::MakeGameRegistry();
    options.screenPixels = size;
    run->m_app = std::make_unique<eng::HeadlessApp>(std::move(options));
    // Looked up once per process; each run still gets a font cache of its own.
    static const eng::sdl::FontSet fonts = eng::sdl::FindJapaneseFonts();
    run->m_renderer = std::make_unique<eng::sdl::SceneRenderer>(
        run->m_target->renderer(), std::make_shared<eng::sdl::FontCache>(fonts), run->m_target->surface());
    return run;
}

// The renderer uses the target, so it goes before it, and the session goes last.
LayoutRun::~LayoutRun() {
    m_renderer.reset();
    m_app.reset();
    m_target.reset();
    m_session.reset();
}

void LayoutRun::Look(const std::string& state) {
    ++m_states;
    const std::string scene = m_app->runtime().ActiveSceneName();
    // Scene and state are not part of the key, so a lasting problem is reported once.
    for (const Finding& f : ReviewFrame(*m_app, *m_renderer, *m_target))
        if (m_seen.insert({f.path, f.problem}).second)
            m_report.push_back(scene + ", " + state + ": " + f.path + ": " + f.problem);
}

} // namespace layoutcheck
