/*
 * Makes throwaway folders under the system's temporary directory and deletes them with their owner
 * object. The assets variant links the real folders instead of copying them, so only scenes, and
 * templates on request, are its own to write.
 */
#include "support/fixture_assets.h"

#include <fstream>
#include <random>
#include <stdexcept>

namespace testsupport {
namespace fs = std::filesystem;

namespace {

// create_directory returns false if the name is taken, so another random number is tried, up to
// 100 times.
fs::path MakeTempDir(const char* prefix) {
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path dir = fs::temp_directory_path() / (std::string(prefix) + std::to_string(rd()));
        std::error_code ec;
        if (fs::create_directory(dir, ec)) return dir;
    }
    throw std::runtime_error("cannot make a temporary directory");
}

void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
}

} // namespace

FixtureAssets::FixtureAssets(bool ownTemplates) : m_dir(MakeTempDir("sansu-assets-")) {
    // The links store this path as given, so it must be absolute.
    const fs::path real = SANSU_ASSETS_DIR;
    for (const char* sub : {"sprites", "sounds"})
        if (fs::exists(real / sub)) fs::create_directory_symlink(real / sub, m_dir / sub);
    // An empty folder also stands in when there are no real templates to link.
    if (ownTemplates || !fs::exists(real / "templates")) fs::create_directories(m_dir / "templates");
    else fs::create_directory_symlink(real / "templates", m_dir / "templates");
    fs::create_directories(m_dir / "scenes");
}

FixtureAssets::~FixtureAssets() {
    // The error code keeps the destructor from throwing. remove_all deletes links without
    // following them, so the real assets stay.
    std::error_code ec;
    fs::remove_all(m_dir, ec);
}

void FixtureAssets::WriteScene(const std::string& name, const std::string& json) const {
    WriteFile(m_dir / "scenes" / (name + ".json"), json);
}

void FixtureAssets::WriteTemplate(const std::string& name, const std::string& json) const {
    WriteFile(m_dir / "templates" / (name + ".json"), json);
}

void FixtureAssets::CopyRealScene(const std::string& name) const {
    const fs::path from = fs::path(SANSU_ASSETS_DIR) / "scenes" / (name + ".json");
    fs::copy_file(from, m_dir / "scenes" / (name + ".json"), fs::copy_options::overwrite_existing);
}

TempDir::TempDir() : m_dir(MakeTempDir("sansu-tmp-")) {}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(m_dir, ec);
}

} // namespace testsupport
