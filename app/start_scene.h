#pragma once
// Which scene the app opens first.
#include <filesystem>
#include <optional>
#include <string>

namespace sansu {

inline constexpr const char* kStartScene = "StartScene";
inline constexpr const char* kFrontEndTestScene = "FrontEndTestScene";

// The scene asked for on the command line; else "StartScene" when its file exists; else
// the front end's test scene (with one log line), so that the window shows something
// before the start scene is written.
std::string ChooseStartScene(const std::filesystem::path& assetsDir, const std::optional<std::string>& requested);

} // namespace sansu
