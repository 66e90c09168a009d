// Where the app finds its assets: beside an installed binary, in the source tree for a
// binary in its build folder, or where SANSU_ASSETS says; nowhere else.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/sdl/assets_locator.h"
#include "support/fixture_assets.h"

namespace {

namespace fs = std::filesystem;

struct LocateCase {
    const char* label;
    const char* programDir;                  // relative to the fixture's root ("" unknown)
    std::optional<std::string> environment;  // SANSU_ASSETS, relative to the root
    const char* found;                       // expected folder, relative; "" for none
    const char* errorMentions;
};

void PrintTo(const LocateCase& c, std::ostream* os) { *os << c.label; }

class LocateAssetsTest : public ::testing::TestWithParam<LocateCase> {
protected:
    // root/prefix/bin + root/prefix/share/sansu (an installed copy), root/build (the build
    // folder) + root/src/assets (its source tree), root/link -> root/build, root/copy
    // (a binary copied on its own), root/empty (a folder without scenes/).
    void SetUp() override {
        for (const char* dir : {"prefix/bin", "prefix/share/sansu/scenes", "build", "src/assets/scenes", "copy", "empty"})
            fs::create_directories(root() / dir);
        fs::create_directory_symlink(root() / "build", root() / "link");
    }
    fs::path root() const { return dir.Path(); }
    testsupport::TempDir dir;
};

TEST_P(LocateAssetsTest, FindsTheFolderOrSaysWhereItLooked) {
    const LocateCase& c = GetParam();
    eng::sdl::AssetsSearch search;
    if (*c.programDir) search.programDir = root() / c.programDir;
    if (c.environment) search.fromEnvironment = root() / *c.environment;
    search.buildDir = root() / "build";
    search.sourceAssetsDir = root() / "src/assets";
    const eng::sdl::AssetsLocation location = eng::sdl::LocateAssets(search);
    if (*c.found) {
        ASSERT_TRUE(location.dir) << location.error;
        EXPECT_TRUE(fs::equivalent(*location.dir, root() / c.found)) << *location.dir;
    } else {
        EXPECT_FALSE(location.dir) << *location.dir;
        EXPECT_NE(location.error.find(c.errorMentions), std::string::npos) << location.error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, LocateAssetsTest,
    ::testing::Values(
        LocateCase{"an installed binary", "prefix/bin", std::nullopt, "prefix/share/sansu", ""},
        LocateCase{"a binary in its build folder", "build", std::nullopt, "src/assets", ""},
        LocateCase{"the build folder through a link", "link", std::nullopt, "src/assets", ""},
        LocateCase{"a binary copied on its own", "copy", std::nullopt, "", "SANSU_ASSETS"},
        LocateCase{"an unknown binary location", "", std::nullopt, "", "SANSU_ASSETS"},
        LocateCase{"the environment wins over an installed copy", "prefix/bin", "src/assets", "src/assets", ""},
        LocateCase{"a copied binary with the environment", "copy", "prefix/share/sansu", "prefix/share/sansu", ""},
        LocateCase{"the environment naming no assets folder", "prefix/bin", "empty", "", "is not an assets folder"},
        LocateCase{"the environment naming nothing", "build", "missing", "", "is not an assets folder"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(LocateAssetsGoneTest, ABuildFolderWhoseSourceTreeIsGoneNamesIt) {
    testsupport::TempDir dir;
    fs::create_directories(dir.Path() / "build");
    eng::sdl::AssetsSearch search;
    search.programDir = dir.Path() / "build";
    search.buildDir = dir.Path() / "build";
    search.sourceAssetsDir = dir.Path() / "src/assets";
    const auto location = eng::sdl::LocateAssets(search);
    EXPECT_FALSE(location.dir);
    EXPECT_NE(location.error.find((dir.Path() / "src/assets").string()), std::string::npos) << location.error;
}

} // namespace
