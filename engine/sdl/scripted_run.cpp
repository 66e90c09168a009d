/*
 * Carries out a whole scripted run and reduces it to an exit code. The script is parsed before
 * anything is created, then the output folder, the SDL session and the offscreen target are made
 * in turn, each failure ending the run with a message. Only then are the app and its renderer
 * built, the start scene loaded and the commands handed to ScriptRunner. Its screenshots come back
 * through a callback that draws the app's current state into the target.
 */
#include "engine/sdl/scripted_run.h"

#include <ostream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/headless/headless_app.h"
#include "engine/prefs/pref_store.h"
#include "engine/sdl/font_cache.h"
#include "engine/sdl/offscreen_target.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/script.h"
#include "engine/sdl/script_runner.h"
#include "engine/sdl/sdl_session.h"

namespace eng::sdl {

int RunScripted(ScriptedRunConfig config, std::ostream& out, std::ostream& err) {
    // Checked first, so that a script with errors leaves no output folder behind and starts no
    // library.
    const Script script = ReadScript(config.scriptFile);
    if (!script.ok()) {
        for (const std::string& error : script.errors) err << config.scriptFile.string() << ": " << error << "\n";
        err.flush();
        return kScriptInvalid;
    }

    std::error_code ec;
    std::filesystem::create_directories(config.outDir, ec);
    if (ec || !std::filesystem::is_directory(config.outDir)) {
        err << "cannot make the output folder " << config.outDir.string() << ": " << ec.message() << std::endl;
        return kScriptFailed;
    }
    std::string error;
    auto session = SdlSession::Start(SdlSession::kNone, &error);
    if (!session) {
        err << error << std::endl;
        return kScriptFailed;
    }
    auto target = OffscreenTarget::Create(config.screen.width, config.screen.height, &error);
    if (!target) {
        err << error << std::endl;
        return kScriptFailed;
    }

    // Stays at failed unless the runner reports success, which covers a start scene that does not
    // load.
    int result = kScriptFailed;
    {
        // The app and renderer live in this inner block, so they are destroyed before the target
        // and session they were built on.
        HeadlessOptions options;
        options.assetsDir = config.assetsDir;
        if (config.prefsFile) {
            std::filesystem::create_directories(config.prefsFile->parent_path(), ec);
            options.prefsFile = *config.prefsFile;
        }
        options.seed = config.seed;
        options.startUtcTicks = config.startUtcTicks;
        options.registry = config.registry;
        options.screenPixels = {static_cast<float>(config.screen.width), static_cast<float>(config.screen.height)};
        options.captureLog = false;
        HeadlessApp app(std::move(options));
        SceneRenderer renderer(target->renderer(), std::make_shared<FontCache>(std::move(config.fonts)),
                               target->surface());

        if (!app.LoadScene(config.startScene)) {
            err << "cannot start: the scene '" << config.startScene << "' does not load" << std::endl;
        } else {
            // Runs before the first command, so even an expectation on the script's first line
            // sees a scene that has had one frame.
            app.Frame(); // the first frame, as the window would show it
            // Captures by reference, which holds because the runner that calls it ends in the same
            // block. Nothing is drawn for commands other than shots.
            ShotWriter shots = [&](const std::filesystem::path& file, std::string& why) {
                renderer.DrawSettled(app.runtime());
                return target->SavePng(file, &why);
            };
            ScriptRunner runner(app, config.outDir, shots, out, err);
            result = runner.Run(script.commands) ? kScriptPassed : kScriptFailed;
        }
    }
    return result;
}

} // namespace eng::sdl
