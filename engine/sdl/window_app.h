#pragma once
// The windowed app: a portrait window sized to fit the display (resizable down to a
// minimum size, titled さんすう, with the app's icon), an accelerated renderer (software
// when there is none), sound, and the frame loop at the requested rate.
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
    std::string title = "さんすう";
};

// The window's icon, inside the assets folder (a missing file is logged; the window then
// has the system's default icon).
inline constexpr const char* kWindowIconFile = "icons/sansu-256.png";

// Runs until the window closes or the app quits. Returns the process exit code: 0, or 1
// when the window cannot be made or the start scene cannot be loaded.
int RunWindowApp(WindowAppConfig config);

// The window size (in screen points) for a display's usable area: the reference
// portrait shape, as large as fits with a margin, never larger than the reference and
// never smaller than the minimum.
struct WindowSize {
    int width, height;
};
WindowSize FitWindowToDisplay(int usableWidth, int usableHeight);

// The smallest window (screen points) the user can make. Every layer then shows at least
// 0.45 pixels per canvas unit, whatever the shape: 40-unit text is 18 px or more, the
// smallest buttons (110 units) 50 px or more.
inline constexpr WindowSize kMinimumWindowSize{360, 600};

} // namespace eng::sdl
