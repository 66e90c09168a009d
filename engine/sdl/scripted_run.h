#pragma once
// A scripted run: the app without a window on the manual clock (1/60 s a frame), with
// recorded sound and device services, driven by a script and drawing frames on the
// software renderer only for screenshots.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdl/command_line.h"
#include "engine/sdl/font_locator.h"

namespace eng {
class ComponentRegistry;
}

namespace eng::sdl {

struct ScriptedRunConfig {
    std::filesystem::path assetsDir = SANSU_ASSETS_DIR;
    std::filesystem::path scriptFile;
    std::filesystem::path outDir;
    std::optional<std::filesystem::path> prefsFile; // empty: the store is in memory
    uint64_t seed = 1;
    int64_t startUtcTicks = 0;                      // 0: 2026-01-05 00:00 UTC
    std::string startScene;
    std::shared_ptr<ComponentRegistry> registry;
    FontSet fonts;
    PixelSize screen{750, 1334};                    // the frame size in pixels
};

// Exit codes of a scripted run.
inline constexpr int kScriptPassed = 0;
inline constexpr int kScriptFailed = 1;   // a command failed, or the run could not start
inline constexpr int kScriptInvalid = 2;  // the script cannot be read or parsed

// Parses the whole script first, then runs it. print-pref lines go to `out`; parse
// errors and the failing command go to `err`.
int RunScripted(ScriptedRunConfig config, std::ostream& out, std::ostream& err);

} // namespace eng::sdl
