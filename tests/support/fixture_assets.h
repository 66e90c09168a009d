#pragma once
// A temporary assets folder for tests: the real sprites, sounds and templates (linked),
// plus a scenes folder (and an own templates folder when asked) that the test fills.
#include <filesystem>
#include <string>

namespace testsupport {

class FixtureAssets {
public:
    // `ownTemplates`: templates/ is an empty folder of the fixture instead of the real one.
    explicit FixtureAssets(bool ownTemplates = false);
    ~FixtureAssets();
    FixtureAssets(const FixtureAssets&) = delete;
    FixtureAssets& operator=(const FixtureAssets&) = delete;

    const std::filesystem::path& Dir() const { return m_dir; }
    // Writes assets/scenes/NAME.json.
    void WriteScene(const std::string& name, const std::string& json) const;
    // Writes assets/templates/NAME.json (only with ownTemplates).
    void WriteTemplate(const std::string& name, const std::string& json) const;
    // Copies a real scene file into the fixture.
    void CopyRealScene(const std::string& name) const;

private:
    std::filesystem::path m_dir;
};

// A fresh temporary directory, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return m_dir; }

private:
    std::filesystem::path m_dir;
};

} // namespace testsupport
