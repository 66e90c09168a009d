/*
 * Builds what a shell test needs before its app starts, and the pieces meet in a fixed order.
 * ShellAssets lays out the folder, SceneWith and FullShellScene produce JSON text that WriteScene
 * saves under a name, and OptionsFor points an app at the folder so that LoadScene can open that
 * name. Scenes may be written after the app exists, but the assets object should outlive the app,
 * which gets only the folder's path. The free functions and constants are inline because several
 * test sources include this header.
 */
#pragma once
// Test support for the shell managers: an assets folder with the real sprites and
// templates (linked), short generated sound clips of known length, and scenes written by
// the test; a headless game app on it; a store that counts its writes.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "engine/headless/headless_app.h"
#include "engine/prefs/pref_store.h"
#include "support/fixture_assets.h"
#include "support/game_app.h"

namespace shelltest {

inline constexpr double kNumberClipSeconds = 0.4;
inline constexpr double kEffectClipSeconds = 0.3;
inline constexpr double kMusicClipSeconds = 10.0;
inline constexpr float kFrame = eng::HeadlessApp::kFrame;

// Writes a silent 8 kHz 8-bit mono WAV file of the given length.
inline void WriteSilentWav(const std::filesystem::path& file, double seconds) {
    // At one byte per sample and one channel, bytes and samples are the same number: 0.4 seconds *
    // 8000 = 3200 bytes.
    const uint32_t rate = 8000;
    const uint32_t bytes = static_cast<uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    // WAV numbers are little-endian. Shifting out the low byte first gives that order on any host.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff)); };
    auto u16 = [&](uint16_t v) { out.put(static_cast<char>(v & 0xff)); out.put(static_cast<char>(v >> 8)); };
    // The RIFF size covers everything after its own field: 36 header bytes plus the samples, so
    // 3236 for a 0.4 second clip.
    out.write("RIFF", 4); u32(36 + bytes); out.write("WAVE", 4);
    // The rate appears twice, as samples per second and as bytes per second, which are equal only
    // because a sample takes one byte. Changing the sample format means changing the second one,
    // the block size and the bit count together.
    out.write("fmt ", 4); u32(16); u16(1); u16(1); u32(rate); u32(rate); u16(1); u16(8);
    out.write("data", 4); u32(bytes);
    // 8-bit WAV samples are unsigned, so silence is the midpoint 0x80; zeros would be a constant
    // full deflection.
    for (uint32_t i = 0; i < bytes; ++i) out.put(static_cast<char>(0x80));
}

// Owns one test's assets folder, filled by the constructor, so it is ready before any scene is
// written.
class ShellAssets {
public:
    ShellAssets() {
        namespace fs = std::filesystem;
        const fs::path real = SANSU_ASSETS_DIR;
        if (fs::exists(real / "templates")) fs::create_directory_symlink(real / "templates", Dir() / "templates");
        LinkSprites(real / "sprites");
        fs::create_directories(Dir() / "scenes");
        const fs::path raw = Dir() / "sounds" / "Raw";
        // An output stream does not create missing folders, so this has to come before the clips
        // are written, just as the scenes folder has to exist before WriteScene.
        fs::create_directories(raw);
        for (const char* name : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "10_1", "20", "20_1",
                                 "30", "40", "50", "50_1", "60", "60_1", "70", "80", "80_1", "90", "100"})
            WriteSilentWav(raw / (std::string(name) + ".wav"), kNumberClipSeconds);
        for (const char* name : {"kira", "ok", "wrong1", "next_stage", "click1", "click2", "click3",
                                 "changescreen", "boing", "warning"})
            WriteSilentWav(raw / (std::string(name) + ".wav"), kEffectClipSeconds);
        for (const char* name : {"bgm1", "bgm2"}) WriteSilentWav(raw / (std::string(name) + ".wav"), kMusicClipSeconds);
    }

    const std::filesystem::path& Dir() const { return m_dir.Path(); }

    void WriteScene(const std::string& name, const std::string& json) const {
        // The stream is a temporary that closes at the end of the statement, so the scene is on
        // disk when the call returns. Writing the same name again replaces the scene.
        std::ofstream(Dir() / "scenes" / (name + ".json"), std::ios::binary) << json;
    }

private:
    // The real sprites, linked one by one, and stand-ins for the pen icons while the real
    // ones are missing.
    void LinkSprites(const std::filesystem::path& real) {
        namespace fs = std::filesystem;
        for (const char* folder : {"Object", "UI"}) {
            fs::create_directories(Dir() / "sprites" / folder);
            if (!fs::exists(real / folder)) continue;
            for (const auto& entry : fs::directory_iterator(real / folder))
                fs::create_symlink(entry.path(), Dir() / "sprites" / folder / entry.path().filename());
        }
        // Runs after the linking, so a real icon takes precedence and only a missing one is
        // replaced.
        for (const char* icon : {"Object/pencil_icon.png", "Object/eraser_icon.png"})
            if (!fs::exists(Dir() / "sprites" / icon)) WriteTinyPng(Dir() / "sprites" / icon);
    }
    static void WriteTinyPng(const std::filesystem::path& file) {
        static const unsigned char kPng[] = {
            0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52,
            0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4,
            0x89, 0x00, 0x00, 0x00, 0x0A, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x00, 0x01, 0x00, 0x00,
            0x05, 0x00, 0x01, 0x0D, 0x0A, 0x2D, 0xB4, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE,
            0x42, 0x60, 0x82};
        // The length comes from the array's size, because the data contains zero bytes and cannot
        // be treated as a C string.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(kPng), sizeof kPng);
    }

    testsupport::TempDir m_dir;
};

// A scene with the scene's own "Canvas" and whatever objects are given after it, e.g.
// {"template": "Prefabs/StarRow"}.
inline std::string SceneWith(const std::string& moreObjects) {
    std::string scene = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas", "sortOrder": 0},
        {"type": "CanvasScaler", "match": 1}]})";
    // The text is placed after a comma as it stands, so it must be one or more JSON objects
    // separated by commas, with no comma at either end. An empty string leaves the Canvas alone in
    // the list.
    if (!moreObjects.empty()) scene += ", " + moreObjects;
    return scene + "]}";
}

// Every shell piece at once.
inline std::string FullShellScene() {
    return SceneWith(R"({"template": "Prefabs/ScratchPad"}, {"template": "Prefabs/StarRow"},
        {"template": "Prefabs/CongratulationDialog"}, {"template": "Prefabs/MessageBox"},
        {"template": "Prefabs/TopBarCanvase"})");
}

// Takes ownership of the store when one is given. A test that wants the counters must therefore
// keep the map from Writes() before calling this.
inline eng::HeadlessOptions OptionsFor(const ShellAssets& assets, std::unique_ptr<eng::PrefStore> prefs = nullptr,
                                       eng::Vec2 screen = eng::kReferenceResolution) {
    eng::HeadlessOptions options;
    options.assetsDir = assets.Dir();
    options.prefs = std::move(prefs);
    options.screenPixels = screen;
    return testsupport::GameOptions(std::move(options));
}

// An in-memory store that counts the writes of each key.
class CountingPrefStore : public eng::PrefStore {
public:
    CountingPrefStore() : m_inner(eng::PrefStore::InMemory()) {}
    int GetInt(const std::string& key, int defaultValue) const override { return m_inner->GetInt(key, defaultValue); }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        return m_inner->GetString(key, defaultValue);
    }
    void SetInt(const std::string& key, int value) override {
        // A new key starts at zero in the map, so the first write makes it 1. Writing an unchanged
        // value counts as well, and SetString adds to the same counter as SetInt.
        ++(*m_writes)[key];
        m_inner->SetInt(key, value);
    }
    void SetString(const std::string& key, const std::string& value) override {
        ++(*m_writes)[key];
        m_inner->SetString(key, value);
    }
    bool HasKey(const std::string& key) const override { return m_inner->HasKey(key); }
    const std::filesystem::path& File() const override { return m_inner->File(); }

    // Shared so the test keeps it after the store moves into the app.
    std::shared_ptr<std::map<std::string, int>> Writes() const { return m_writes; }

private:
    std::unique_ptr<eng::PrefStore> m_inner;
    // Created with the object and never replaced, so a pointer taken at any time sees later
    // writes.
    std::shared_ptr<std::map<std::string, int>> m_writes = std::make_shared<std::map<std::string, int>>();
};

} // namespace shelltest
