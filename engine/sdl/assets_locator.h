#pragma once
// Finds the app's assets folder (scenes, templates, sprites, sounds) from where the
// binary is, so that an installed or copied binary starts:
//   1. $SANSU_ASSETS, when set (it must then be an assets folder);
//   2. ../share/sansu beside the binary (an installed copy: PREFIX/bin/sansu reads
//      PREFIX/share/sansu; the install folders set the relative path);
//   3. the source tree's assets/, for a binary that is still in the folder it was built in.
#include <filesystem>
#include <optional>
#include <string>

namespace eng::sdl {

inline constexpr const char* kAssetsEnvironmentVariable = "SANSU_ASSETS";

struct AssetsSearch {
    std::optional<std::filesystem::path> fromEnvironment;
    std::filesystem::path programDir;       // the running binary's folder (empty: unknown)
    std::filesystem::path installedAssets = "../share/sansu"; // from an installed binary's folder
    std::filesystem::path buildDir;         // the folder this binary was built in
    std::filesystem::path sourceAssetsDir;  // the source tree's assets, for that build folder
};

struct AssetsLocation {
    std::optional<std::filesystem::path> dir;
    std::string error; // why none was found: every place looked at
};

// An assets folder holds a scenes/ folder.
bool IsAssetsDir(const std::filesystem::path& dir);

AssetsLocation LocateAssets(const AssetsSearch& search);

// The search for this process: the environment, SDL's base path and the build's folders.
AssetsSearch ThisProgramsAssetsSearch();

} // namespace eng::sdl
