// Every exercise scene file of the app, and a scene written from each frame template for
// every catalogue row, against the catalogue.
#include "frame/frame_fixture.h"
#include "frame/scene_file_check.h"

#include "app/registry/game_registry.h"
#include "support/scene_validation.h"

namespace frametest {
namespace {

// Each entry begins with its own line break, so the list starts below the failure message; an
// empty list gives an empty string.
std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += "\n  " + line;
    return text;
}

// Builds a fresh app for each scene, with the game's own registry, since the check looks for the
// game's classes by type name. A failed ASSERT leaves only this helper, so the caller's loop goes
// on to the next scene.
void ExpectMatchesCatalogue(const std::filesystem::path& assetsDir, const sansu::ExerciseSceneRow& row) {
    eng::HeadlessOptions options;
    options.assetsDir = assetsDir;
    options.registry = sansu::MakeGameRegistry();
    eng::HeadlessApp app(std::move(options));
    ASSERT_TRUE(app.LoadScene(row.SceneName()));
    const std::vector<std::string> errors = CheckAgainstCatalogue(app.runtime(), row);
    EXPECT_TRUE(errors.empty()) << row.SceneName() << " does not fit its catalogue row:" << Join(errors);
}

TEST(FrameSceneFilesTest, EveryExerciseSceneFileFitsItsCatalogueRow) {
    int checked = 0;
    for (const std::string& scene : testsupport::AllSceneNames()) {
        const sansu::ExerciseSceneRow* row = sansu::FindExerciseSceneBySceneName(scene);
        // Scenes without a catalogue row are not exercises and are left out of the count.
        if (!row) continue;
        SCOPED_TRACE(scene);
        testsupport::ExpectSceneValid(scene);
        ExpectMatchesCatalogue(SANSU_ASSETS_DIR, *row);
        ++checked;
    }
    // Without this the test would pass having checked nothing, for instance if no scene name
    // matched a row.
    EXPECT_GT(checked, 0) << "the tree holds at least the scene used for the screenshots";
}

TEST(FrameSceneFilesTest, TheFrameTemplatesServeEveryCatalogueRow) {
    testsupport::FixtureAssets assets;
    for (const sansu::ExerciseSceneRow& row : sansu::ExerciseSceneCatalogue())
        assets.WriteScene(row.SceneName(), FixtureSceneJson(row, false));
    for (const sansu::ExerciseSceneRow& row : sansu::ExerciseSceneCatalogue()) {
        SCOPED_TRACE(row.SceneName());
        testsupport::ExpectSceneValid(row.SceneName(), assets.Dir());
        ExpectMatchesCatalogue(assets.Dir(), row);
    }
}

TEST(FrameSceneFilesTest, TheCheckFindsAMisfit) {
    testsupport::FixtureAssets assets;
    const sansu::ExerciseSceneRow& fourLevels = *sansu::FindExerciseScene(10, 1);
    // A four-level scene written on the three-level template.
    std::string json = FixtureSceneJson(fourLevels, false);
    // 14 is the length of "FrameFourLevel", and only its first occurrence is replaced. If the
    // template's name is no longer in the text, find returns npos and replace throws, so the test
    // cannot go on with an unaltered scene.
    json.replace(json.find("FrameFourLevel"), 14, "FrameStandard");
    assets.WriteScene(fourLevels.SceneName(), json);
    eng::HeadlessOptions options;
    options.assetsDir = assets.Dir();
    options.registry = sansu::MakeGameRegistry();
    eng::HeadlessApp app(std::move(options));
    ASSERT_TRUE(app.LoadScene(fourLevels.SceneName()));
    const std::vector<std::string> errors = CheckAgainstCatalogue(app.runtime(), fourLevels);
    // Asks only for some message, not for a given wording or number; three pages against the four
    // in the catalogue are enough to cause one.
    EXPECT_FALSE(errors.empty());
}

} // namespace
} // namespace frametest
