#pragma once
// The windowed app: a portrait window sized to fit the display, an accelerated renderer
// (software when there is none), sound, and the frame loop at the requested rate.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/sdl/font_locator.h"

namespace eng {
class PrefStore;
class ComponentRegistry;
}

namespace eng::sdl {

struct WindowAppConfig {
    std::filesystem::path assetsDir = SANSU_ASSETS_DIR;
    std::unique_ptr<PrefStore> prefs;
    std::shared_ptr<ComponentRegistry> registry;
    uint64_t seed = 0;
    std::string startScene;
    FontSet fonts;
    std::string title = "sansu";
};

// Runs until the window closes or the app quits. Returns the process exit code: 0, or 1
// when the window cannot be made or the start scene cannot be loaded.
int RunWindowApp(WindowAppConfig config);

// The window size (in screen points) for a display's usable area: the reference
// portrait shape, as large as fits with a margin, never larger than the reference.
struct WindowSize {
    int width, height;
};
WindowSize FitWindowToDisplay(int usableWidth, int usableHeight);

} // namespace eng::sdl
