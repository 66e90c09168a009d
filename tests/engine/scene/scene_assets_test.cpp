// Every scene and template file of the app builds without errors and meets the
// contracts its components declare.
#include <gtest/gtest.h>

#include "support/scene_validation.h"

namespace {

TEST(SceneAssetsTest, EverySceneFileIsValid) {
    for (const std::string& scene : testsupport::AllSceneNames()) {
        SCOPED_TRACE(scene);
        testsupport::ExpectSceneValid(scene);
    }
}

TEST(SceneAssetsTest, EveryTemplateFileIsValid) {
    for (const std::string& templatePath : testsupport::AllTemplatePaths()) {
        SCOPED_TRACE(templatePath);
        testsupport::ExpectTemplateValid(templatePath);
    }
}

} // namespace
