/*
 * Turns the scene loader's checks into test failures and lists the files worth checking. Each
 * check builds its own Runtime on the given assets folder, so nothing carries over between files.
 * The listed names have the form the checks take as their argument.
 */
#include "support/scene_validation.h"

#include <algorithm>
#include <gtest/gtest.h>

#include "app/registry/game_registry.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_loader.h"

namespace testsupport {
namespace {

eng::RuntimeOptions ValidationOptions(const std::filesystem::path& assetsDir) {
    eng::RuntimeOptions options;
    options.assetsDir = assetsDir;
    options.clock = eng::Clock::Manual(0);
    options.registry = sansu::MakeGameRegistry();
    return options;
}

std::string Lines(const std::vector<std::string>& errors) {
    std::string text;
    for (const auto& error : errors) text += "\n  " + error;
    return text;
}

// Files NAME.json below `dir` (sub folders included) as prefix + "sub/NAME".
std::vector<std::string> JsonFiles(const std::filesystem::path& dir, const std::string& prefix) {
    std::vector<std::string> names;
    std::error_code ec;
    // A missing folder sets ec, so the loop never runs and the list is empty. An error during the
    // walk ends it with the names found so far.
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        // With the prefix Prefabs/, templates/sub/A.json becomes Prefabs/sub/A, with forward
        // slashes on every platform.
        std::filesystem::path relative = it->path().lexically_relative(dir);
        relative.replace_extension();
        names.push_back(prefix + relative.generic_string());
    }
    // Directory order is unspecified, so sorting keeps the list the same between runs.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

void ExpectSceneValid(const std::string& sceneName, const std::filesystem::path& assetsDir) {
    eng::Runtime runtime(ValidationOptions(assetsDir));
    const eng::LoadResult result = runtime.sceneLoader().CheckScene(sceneName);
    // Not fatal, so a test that loops over many scenes reports every bad one.
    EXPECT_TRUE(result.ok) << "scene " << sceneName << " is not valid:" << Lines(result.errors);
}

void ExpectTemplateValid(const std::string& templatePath, const std::filesystem::path& assetsDir) {
    eng::Runtime runtime(ValidationOptions(assetsDir));
    const eng::LoadResult result = runtime.sceneLoader().CheckTemplate(templatePath);
    EXPECT_TRUE(result.ok) << "template " << templatePath << " is not valid:" << Lines(result.errors);
}

std::vector<std::string> AllSceneNames(const std::filesystem::path& assetsDir) {
    return JsonFiles(assetsDir / "scenes", "");
}

std::vector<std::string> AllTemplatePaths(const std::filesystem::path& assetsDir) {
    return JsonFiles(assetsDir / "templates", "Prefabs/");
}

} // namespace testsupport
