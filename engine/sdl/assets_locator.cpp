/*
 * Picks the assets folder by trying places in a fixed order and stopping at the first that settles
 * it. ThisProgramsAssetsSearch gathers the inputs from the process and the build, and LocateAssets
 * judges them against the disk. The result holds either a folder or an error text.
 */
#include "engine/sdl/assets_locator.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>

namespace eng::sdl {
namespace {

bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    // Compares the folders on disk, not their spelling, so a symlink to the build folder matches.
    // A path that does not exist gives false.
    std::error_code ec;
    return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, ec) && !ec;
}

} // namespace

bool IsAssetsDir(const std::filesystem::path& dir) {
    std::error_code ec;
    // Without the empty check, an empty path would test "scenes" in the current directory.
    return !dir.empty() && std::filesystem::is_directory(dir / "scenes", ec);
}

AssetsLocation LocateAssets(const AssetsSearch& search) {
    AssetsLocation location;
    if (search.fromEnvironment) {
        // A set variable is final: if it names a wrong folder, the search ends in an error and
        // does not fall back to the other places.
        if (IsAssetsDir(*search.fromEnvironment))
            location.dir = *search.fromEnvironment;
        else
            location.error = std::string(kAssetsEnvironmentVariable) + "='" + search.fromEnvironment->string() +
                             "' is not an assets folder (it has no scenes/ folder)";
        return location;
    }
    std::string looked;
    if (!search.programDir.empty()) {
        // Resolved as text: /opt/x/bin/ with ../share/sansu gives /opt/x/share/sansu.
        const std::filesystem::path installed = (search.programDir / search.installedAssets).lexically_normal();
        if (IsAssetsDir(installed)) {
            location.dir = installed;
            return location;
        }
        looked = installed.string();
    }
    if (SameFolder(search.programDir, search.buildDir)) {
        if (IsAssetsDir(search.sourceAssetsDir)) {
            location.dir = search.sourceAssetsDir;
            return location;
        }
        looked += (looked.empty() ? "" : ", ") + search.sourceAssetsDir.string();
    }
    location.error = "cannot find the app's assets (looked in " + (looked.empty() ? std::string("no place") : looked) +
                     "); install the app with cmake --install, or set " + kAssetsEnvironmentVariable +
                     " to its assets folder";
    return location;
}

AssetsSearch ThisProgramsAssetsSearch() {
    AssetsSearch search;
    // An empty variable counts as unset.
    if (const char* value = std::getenv(kAssetsEnvironmentVariable); value && *value) search.fromEnvironment = value;
    // SDL_GetBasePath needs no SDL_Init; it resolves the binary's real location.
    if (const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free); base)
        search.programDir = base.get();
    search.installedAssets = SANSU_INSTALLED_ASSETS;
    search.buildDir = SANSU_BUILD_DIR;
    search.sourceAssetsDir = SANSU_ASSETS_DIR;
    return search;
}

} // namespace eng::sdl
