/*
 * Brings up SDL in stages, then runs the frame loop until the window closes or the app asks to
 * quit. Each stage needs the one before it: video, a display that shows something, a window, its
 * renderer, then the runtime and scene renderer. In the loop, SDL events pass through the input
 * bridge into the runtime's input, the runtime steps, and the scene renderer draws the result. The
 * services object links the two sides: the runtime receives it as its app interface, while the
 * loop reads its quit flag and frame rate.
 */
#include "engine/sdl/window_app.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/startup_trace.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_store.h"
#include "engine/sdl/font_cache.h"
#include "engine/sdl/input_bridge.h"
#include "engine/sdl/deferred_audio_backend.h"
#include "engine/sdl/renderer_choice.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/sdl_session.h"
#include "engine/sdl/window_app_services.h"

namespace eng::sdl {
namespace {

constexpr float kLongestFrame = 0.1f; // a stall (window drag, debugger) counts as this long
// Font files kept open at once (font_cache.h).
constexpr size_t kOpenFontFaces = 8;

// SDL falls back to drivers that show nothing (offscreen, dummy) when no display can be
// reached; those only count when asked for by name through SDL_VIDEODRIVER (tests).
bool HasUsableDisplay(std::string& why) {
    // A missing driver name becomes empty and counts as visible. The hint may be a comma-separated
    // list, so the driver is searched for inside it, ignoring case: with "x11,dummy" a dummy
    // driver is accepted, with "x11" alone it is refused.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool invisible = name == "offscreen" || name == "dummy";
    if (!invisible || (requested && SDL_strcasestr(requested, name.c_str()))) return true;
    why = "the only video driver left is '" + name + "', which shows nothing";
    return false;
}

constexpr const char* kNoDisplayHint =
    "; is DISPLAY or WAYLAND_DISPLAY set? Scripted runs need no display (--headless)";

// Measured in pixels, not window points. Both values stay 0 when the query fails, and the floor of
// 1 keeps a zero size from reaching the bridge or the runtime's screen.
Vec2 OutputSize(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
}

void SetWindowIcon(SDL_Window* window, const std::filesystem::path& file) {
    const SurfacePtr icon(IMG_Load(file.string().c_str()));
    if (!icon) {
        LogWarning("the window has no icon: cannot read " + file.string() + " (" + IMG_GetError() + ")");
        return;
    }
    // SDL copies the pixels, so the surface can be freed when this function returns.
    SDL_SetWindowIcon(window, icon.get());
}

Vec2 WindowPoints(SDL_Window* window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

} // namespace

WindowSize FitWindowToDisplay(int usableWidth, int usableHeight) {
    // One scale serves both sides, which keeps the reference shape. A usable area equal to the
    // reference gives 0.92; a much larger one is capped at 1.
    constexpr float kMargin = 0.92f;
    const float scale = std::min({1.0f, usableWidth * kMargin / kReferenceResolution.x,
                                  usableHeight * kMargin / kReferenceResolution.y});
    // A usable side of zero or less gives no valid scale, so half the reference size is used.
    const float s = scale > 0 ? scale : 0.5f;
    // Each minimum applies to its own side, so on a small display the proportions can change and
    // the window can exceed the usable area.
    return {std::max(kMinimumWindowSize.width, static_cast<int>(std::lround(kReferenceResolution.x * s))),
            std::max(kMinimumWindowSize.height, static_cast<int>(std::lround(kReferenceResolution.y * s)))};
}

int RunWindowApp(WindowAppConfig config) {
    std::string error;
    // Text first: the fonts are found and opened while the window system starts.
    const auto text = SdlSession::Start(SdlSession::kNone, &error);
    if (!text) {
        LogError("cannot start the window system: " + error);
        return 1;
    }
    auto fonts = std::make_shared<FontCache>(std::move(config.findFonts), kOpenFontFaces);
    auto session = SdlSession::Start(SdlSession::kVideo | SdlSession::kEvents, &error);
    if (!session) {
        // Video that cannot start means no display; anything else is another failure.
        const bool noVideo = error.rfind("SDL_InitSubSystem", 0) == 0;
        LogError(noVideo ? "no usable display to open a window on (" + error + ")" + kNoDisplayHint
                         : "cannot start the window system: " + error);
        return 1;
    }
    StartupMark("video started");
    if (std::string why; !HasUsableDisplay(why)) {
        LogError("no usable display to open a window on (" + why + ")" + kNoDisplayHint);
        return 1;
    }
    // Starts at the reference size, which stands in when the display's bounds cannot be read.
    SDL_Rect usable{0, 0, static_cast<int>(kReferenceResolution.x), static_cast<int>(kReferenceResolution.y)};
    SDL_GetDisplayUsableBounds(0, &usable);
    const WindowSize size = FitWindowToDisplay(usable.w, usable.h);
    WindowPtr window(
        SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        LogError(std::string("cannot open a window: ") + SDL_GetError());
        return 1;
    }
    StartupMark("window made");
    RendererPtr renderer(CreateWindowRenderer(window.get()));
    StartupMark("renderer made");
    if (!renderer) {
        LogError(std::string("cannot make a renderer: ") + SDL_GetError());
        return 1;
    }
    // After the renderer: making an OpenGL renderer may make the window afresh.
    SDL_SetWindowMinimumSize(window.get(), kMinimumWindowSize.width, kMinimumWindowSize.height);
    SetWindowIcon(window.get(), config.assetsDir / kWindowIconFile);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer.get(), &info) == 0)
        LogInfo(std::string("renderer: ") + (info.name ? info.name : "?") +
                ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync" : ""));

    StartupMark("icon set");
    auto services = std::make_shared<WindowAppServices>(window.get());
    InputBridge bridge;
    // On a high-DPI display the output has more pixels than the window has points, so the bridge
    // needs both sizes.
    bridge.SetSizes(WindowPoints(window.get()), OutputSize(renderer.get()));
    int exitCode = 0;
    {
        // The enclosing block destroys the scene renderer and then the runtime while the SDL
        // renderer and window still exist.
        RuntimeOptions options;
        options.assetsDir = config.assetsDir;
        options.clock = Clock::System();
        options.seed = config.seed;
        options.prefs = std::move(config.prefs);
        options.audio = DeferredAudioBackend::OpenMixer(); // opens while the app starts
        StartupMark("audio opened");
        options.app = services;
        options.registry = config.registry;
        options.screenPixels = OutputSize(renderer.get());
        Runtime runtime(std::move(options));
        SceneRenderer scene(renderer.get(), std::move(fonts));

        StartupMark("renderer ready");
        // A failed load sets the exit code instead of returning: the loop is skipped and the
        // normal teardown still runs.
        if (!runtime.LoadSceneNow(config.startScene)) {
            LogError("cannot start: the scene '" + config.startScene + "' does not load");
            exitCode = 1;
        }
        StartupMark("scene loaded");
        Uint64 previous = SDL_GetPerformanceCounter();
        const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
        double deadline = static_cast<double>(previous) / ticksPerSecond; // start of the next frame
        while (exitCode == 0 && !services->QuitRequested()) {
            SDL_Event event;
            bool quit = false;
            // The queue is emptied before the step, so the step sees all input that has arrived.
            while (SDL_PollEvent(&event)) {
                const auto outcome = bridge.Handle(event, runtime.input());
                if (outcome == InputBridge::Outcome::Quit) quit = true;
                if (outcome == InputBridge::Outcome::Resized) {
                    bridge.SetSizes(WindowPoints(window.get()), OutputSize(renderer.get()));
                    runtime.screen().SetSizePixels(OutputSize(renderer.get()));
                }
            }
            if (quit) break;

            const Uint64 now = SDL_GetPerformanceCounter();
            // After a 2.5 second stall the app advances by only 0.1 seconds; the rest of the time
            // is dropped.
            const float delta = std::clamp(static_cast<float>((now - previous) / ticksPerSecond), 0.0f, kLongestFrame);
            previous = now;
            const size_t loads = runtime.SceneLoadHistory().size();
            runtime.Step(delta);
            // The step itself may have asked to quit, in which case nothing more is drawn or
            // waited for.
            if (services->QuitRequested()) break;
            // A frame that loaded a scene is not shown: its objects start in the next frame
            // (until then the window keeps the frame before, the old scene's cover).
            if (runtime.SceneLoadHistory().size() == loads) {
                StartupMark("frame stepped");
                scene.Draw(runtime);
                StartupMark("frame drawn");
                SDL_RenderPresent(renderer.get());
                StartupDone("first frame shown");
            }

            // Keep the requested rate; vsync alone already paces the default 60.
            const double period = 1.0 / std::max(1, services->TargetFrameRate());
            const double current = static_cast<double>(SDL_GetPerformanceCounter()) / ticksPerSecond;
            // Deadlines add up from the previous one, not from now, so a slightly late frame is
            // made up by a shorter wait. At 60 frames per second, being 5 ms late shortens the
            // next wait; being more than 16.7 ms late resets the schedule, which prevents a burst
            // of unpaced frames.
            deadline += period;
            if (deadline < current - period) deadline = current; // fell behind: start afresh
            // The delay is cut to whole milliseconds, so 16.7 waits 16; the absolute deadline
            // keeps that remainder from accumulating.
            if (deadline > current + 0.001) SDL_Delay(static_cast<Uint32>((deadline - current) * 1000.0));
        }
    }
    // The services are shared and hold a plain window pointer, which must be cleared before the
    // window is destroyed on return.
    services->DetachWindow();
    return exitCode;
}

} // namespace eng::sdl
