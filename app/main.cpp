// sansu: the arithmetic app for first graders. Opens the window, or runs a script
// without one (--headless); see docs/frontend.md.
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "app/monkey/monkey_run.h"
#include "app/registry/game_registry.h"
#include "app/start_scene.h"
#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/sdl/assets_locator.h"
#include "engine/sdl/big_buffers.h"
#include "engine/sdl/command_line.h"
#include "engine/sdl/font_locator.h"
#include "engine/sdl/scripted_run.h"
#include "engine/sdl/window_app.h"

namespace {

eng::sdl::FontSet Fonts(const eng::sdl::CommandLine& options) {
    return options.font ? eng::sdl::FontSetFromFile(options.font->string()) : eng::sdl::FindJapaneseFonts();
}

// Reads script and outDir without testing them, so both must be set before the call. The data
// folder, seed, clock and size override the config only when given; otherwise its defaults stand.
int RunHeadless(const eng::sdl::CommandLine& options, const std::filesystem::path& assetsDir) {
    eng::sdl::ScriptedRunConfig config;
    config.assetsDir = assetsDir;
    config.scriptFile = *options.script;
    config.outDir = *options.outDir;
    if (options.dataDir) config.prefsFile = eng::PrefFileIn(*options.dataDir);
    if (options.seed) config.seed = *options.seed;
    if (options.clockUtcTicks) config.startUtcTicks = *options.clockUtcTicks;
    if (options.size) config.screen = *options.size;
    config.registry = sansu::MakeGameRegistry();
    // Reads config.assetsDir, so that field has to be filled first.
    config.startScene = sansu::ChooseStartScene(config.assetsDir, options.scene);
    config.fonts = Fonts(options);
    return eng::sdl::RunScripted(std::move(config), std::cout, std::cerr);
}

// Turns the soak's result into an exit code: 0 when the run ended with no rule broken, 1
// otherwise. Both reports name the seed, because the same seed gives the monkey the same random
// sequence again.
int RunMonkey(const eng::sdl::CommandLine& options, const std::filesystem::path& assetsDir) {
    sansu::MonkeyOptions monkey;
    monkey.assetsDir = assetsDir;
    monkey.frames = *options.monkeyFrames;
    if (options.seed) monkey.seed = *options.seed;
    // Without the option this stays empty, and the soak works in a temporary folder of its own.
    if (options.dataDir) monkey.dataDir = *options.dataDir;
    // Taken as given, without ChooseStartScene and its fallback; a scene that cannot be loaded
    // ends the soak as a failure at frame 0.
    if (options.scene) monkey.startScene = *options.scene;
    const sansu::MonkeyResult result = sansu::RunMonkey(monkey);
    if (!result.ok) {
        std::cerr << "sansu monkey: seed " << monkey.seed << ", frame " << result.frame << ": " << result.message
                  << "\n";
        return 1;
    }
    std::cout << "sansu monkey: seed " << monkey.seed << ", " << monkey.frames << " frames, "
              << result.restarts << " restarts, no rule broken; scenes:";
    for (const auto& scene : result.scenes) std::cout << " " << scene;
    std::cout << "\n";
    return 0;
}

int RunWindow(const eng::sdl::CommandLine& options, const std::filesystem::path& assetsDir) {
    eng::sdl::WindowAppConfig config;
    config.assetsDir = assetsDir;
    const std::filesystem::path dataDir = options.dataDir ? *options.dataDir : eng::DefaultDataDir();
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    // A folder that already exists is no error. A real failure only warns, and the start goes on.
    if (ec) eng::LogWarning("cannot make the data folder " + dataDir.string() + ": " + ec.message());
    config.prefs = eng::PrefStore::Open(eng::PrefFileIn(dataDir));
    config.registry = sansu::MakeGameRegistry();
    // Without a seed option each window run draws a new one, while a headless run keeps its
    // config's default.
    config.seed = options.seed ? *options.seed : std::random_device{}();
    config.startScene = sansu::ChooseStartScene(config.assetsDir, options.scene);
    config.fonts = Fonts(options);
    return eng::sdl::RunWindowApp(std::move(config));
}

} // namespace

int main(int argc, char** argv) {
    eng::sdl::ReturnBigBuffersWhenFreed();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = eng::sdl::ParseCommandLine(args);
    if (!parsed.options) {
        std::cerr << "sansu: " << parsed.error << "\n\n" << eng::sdl::UsageText();
        // Exit code 2 marks a command line that could not be parsed; missing assets give 1.
        return 2;
    }
    const eng::sdl::CommandLine& options = *parsed.options;
    // Help and version are answered before the assets are located, so they work even where none
    // can be found.
    if (options.help) {
        std::cout << eng::sdl::UsageText();
        return 0;
    }
    if (options.version) {
        std::cout << "sansu " << SANSU_VERSION << "\n";
        return 0;
    }
    const eng::sdl::AssetsLocation assets = eng::sdl::LocateAssets(eng::sdl::ThisProgramsAssetsSearch());
    if (!assets.dir) {
        std::cerr << "sansu: " << assets.error << "\n";
        return 1;
    }
    // monkeyFrames counts only under headless, and there it wins over a script.
    if (options.headless)
        return options.monkeyFrames ? RunMonkey(options, *assets.dir) : RunHeadless(options, *assets.dir);
    return RunWindow(options, *assets.dir);
}
