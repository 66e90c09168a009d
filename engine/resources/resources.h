#pragma once
// Sprites, sound clips and object templates by resource path, each loaded once and
// cached. "Object/apple" -> assets/sprites/Object/apple.png, "Raw/ok" ->
// assets/sounds/Raw/ok.ogg (or .wav), "Prefabs/drawline" -> assets/templates/drawline.json.
// A missing resource logs one line and yields null.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace eng {

class AudioBackend;

struct Sprite {
    std::string resourcePath;
    std::filesystem::path file;
    int width = 0, height = 0;          // pixels, from the PNG header
    std::shared_ptr<void> backendData;  // the renderer's texture, made on first draw
};

class Resources {
public:
    Resources(std::filesystem::path assetsDir, std::weak_ptr<AudioBackend> audio);
    ~Resources();

    std::shared_ptr<Sprite> LoadSprite(const std::string& resourcePath);
    std::shared_ptr<struct AudioClip> LoadClip(const std::string& resourcePath);
    // The parsed template file; null (and one log line) when missing or broken. With
    // `error` given, the reason is written there instead of being logged (the scene
    // loader reports it with its own context).
    std::shared_ptr<const nlohmann::json> LoadTemplateData(const std::string& resourcePath,
                                                           std::string* error = nullptr);

    std::filesystem::path SpriteFile(const std::string& resourcePath) const;
    std::filesystem::path TemplateFile(const std::string& resourcePath) const;
    std::filesystem::path SceneFile(const std::string& sceneName) const;
    const std::filesystem::path& assetsDir() const { return m_assetsDir; }

    // Every sprite loaded so far (the renderer drops its textures through this).
    const std::map<std::string, std::shared_ptr<Sprite>>& LoadedSprites() const { return m_sprites; }

private:
    std::filesystem::path m_assetsDir;
    std::weak_ptr<AudioBackend> m_audio;
    std::map<std::string, std::shared_ptr<Sprite>> m_sprites;
    std::map<std::string, std::shared_ptr<AudioClip>> m_clips;
    struct TemplateEntry {
        std::shared_ptr<const nlohmann::json> data; // null when missing or broken
        std::string error;
    };
    // Logs a missing or unreadable resource once per kind and path.
    void LogMissingOnce(const std::string& key, const std::string& line);

    std::map<std::string, TemplateEntry> m_templates;
    std::map<std::string, bool> m_missingLogged;
};

// A resource path must stay inside its assets folder: relative, without ".." segments.
bool IsSafeResourcePath(const std::string& resourcePath);

// Reads width and height from a PNG file's header; false when it is not a PNG.
bool ReadPngSize(const std::filesystem::path& file, int& width, int& height);

} // namespace eng
