/*
 * Returns a requested scene as given, without looking for its file; only the default is tested on
 * disk.
 */
#include "app/start_scene.h"

#include <system_error>

#include "engine/core/log.h"

namespace sansu {

std::string ChooseStartScene(const std::filesystem::path& assetsDir, const std::optional<std::string>& requested) {
    if (requested) return *requested;
    const std::filesystem::path file = assetsDir / "scenes" / (std::string(kStartScene) + ".json");
    std::error_code ec;
    // With the error_code overload a failed lookup counts as a missing file.
    if (std::filesystem::exists(file, ec)) return kStartScene;
    eng::LogInfo(file.string() + " does not exist yet; opening " + kFrontEndTestScene);
    return kFrontEndTestScene;
}

} // namespace sansu
