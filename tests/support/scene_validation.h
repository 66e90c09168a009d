#pragma once
// Validation of scene and template files for tests: builds the file with every component
// class of the game registered, without waking anything, and checks each component's
// declared contract (objects it finds by name, child paths it reads). Every load error
// and unmet need becomes one failure line naming the file and the object path.
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// assets/scenes/NAME.json of the app (or of `assetsDir`).
void ExpectSceneValid(const std::string& sceneName, const std::filesystem::path& assetsDir = SANSU_ASSETS_DIR);
// assets/templates/NAME.json for "Prefabs/NAME". Object names a template's components
// look up are checked with the scenes that instance it; here only child paths.
void ExpectTemplateValid(const std::string& templatePath,
                         const std::filesystem::path& assetsDir = SANSU_ASSETS_DIR);

// Every scene name ("MainMenuScene") and template path ("Prefabs/StarRow") in an assets
// folder, sorted; empty when there are none.
std::vector<std::string> AllSceneNames(const std::filesystem::path& assetsDir = SANSU_ASSETS_DIR);
std::vector<std::string> AllTemplatePaths(const std::filesystem::path& assetsDir = SANSU_ASSETS_DIR);

} // namespace testsupport
