/*
 * Turns resource paths into files below the assets folder and caches what it loads from them.
 * Sprites and clips follow the same course: look in the cache, give up if this path failed before,
 * check the path, find the file, load it, store it. Their failures are remembered in
 * m_missingLogged, which thereby serves both to log once and to avoid retrying. Templates keep
 * success and failure together in one TemplateEntry, so the reason can be given again on each
 * later call.
 */
#include "engine/resources/resources.h"

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/resources/json_file.h"

namespace eng {
namespace {

constexpr std::string_view kTemplatePrefix = "Prefabs/";

// Each byte is widened before shifting, since a byte of 0x80 or more shifted by 24 would overflow
// a signed int. Bytes 0, 0, 1, 44 give 300.
uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

bool Exists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

} // namespace

bool IsSafeResourcePath(const std::string& resourcePath) {
    // A leading slash is refused because joining an absolute path with operator/ would drop the
    // assets folder.
    if (resourcePath.empty() || resourcePath.front() == '/' || resourcePath.find('\\') != std::string::npos ||
        resourcePath.find('\0') != std::string::npos)
        return false;
    // Compared by whole segment: "a/../b" is refused, while "a..b" passes.
    for (const auto& segment : std::filesystem::path(resourcePath))
        if (segment == "..") return false;
    return true;
}

// The 24 bytes are the 8-byte signature, a 4-byte chunk length, the chunk type at 12, width at 16
// and height at 20. The two outputs are written only on success.
bool ReadPngSize(const std::filesystem::path& file, int& width, int& height) {
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return false;
    if (!std::equal(kSignature.begin(), kSignature.end(), header.begin())) return false;
    if (std::string_view(reinterpret_cast<const char*>(header.data() + 12), 4) != "IHDR") return false;
    const uint32_t w = BigEndian32(header.data() + 16), h = BigEndian32(header.data() + 20);
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

Resources::Resources(std::filesystem::path assetsDir, std::weak_ptr<AudioBackend> audio)
    : m_assetsDir(std::move(assetsDir)), m_audio(std::move(audio)) {}

Resources::~Resources() = default;

void Resources::LogMissingOnce(const std::string& key, const std::string& line) {
    auto [it, first] = m_missingLogged.emplace(key, true);
    if (first) LogError(line);
}

std::filesystem::path Resources::SpriteFile(const std::string& resourcePath) const {
    return m_assetsDir / "sprites" / (resourcePath + ".png");
}

// An empty result means the path lacks the prefix; LoadTemplateData relies on that. Eight
// characters are cut, so "Prefabs/ui/box" gives ui/box.json.
std::filesystem::path Resources::TemplateFile(const std::string& resourcePath) const {
    if (resourcePath.rfind(kTemplatePrefix, 0) != 0) return {};
    return m_assetsDir / "templates" / (resourcePath.substr(kTemplatePrefix.size()) + ".json");
}

std::filesystem::path Resources::SceneFile(const std::string& sceneName) const {
    return m_assetsDir / "scenes" / (sceneName + ".json");
}

std::shared_ptr<Sprite> Resources::LoadSprite(const std::string& resourcePath) {
    if (const auto it = m_sprites.find(resourcePath); it != m_sprites.end()) return it->second;
    const std::string key = "sprite:" + resourcePath;
    // A path that failed once stays null for the life of this object, even if the file appears
    // later.
    if (m_missingLogged.count(key)) return nullptr;
    if (!IsSafeResourcePath(resourcePath)) {
        LogMissingOnce(key, "sprite path '" + resourcePath + "' is not a resource path");
        return nullptr;
    }
    const std::filesystem::path file = SpriteFile(resourcePath);
    auto sprite = std::make_shared<Sprite>();
    if (!ReadPngSize(file, sprite->width, sprite->height)) {
        LogMissingOnce(key, (Exists(file) ? "sprite '" + resourcePath + "' is not a PNG file: "
                                          : "missing sprite '" + resourcePath + "': ") +
                                file.string());
        return nullptr;
    }
    sprite->resourcePath = resourcePath;
    sprite->file = file;
    m_sprites.emplace(resourcePath, sprite);
    return sprite;
}

std::shared_ptr<AudioClip> Resources::LoadClip(const std::string& resourcePath) {
    if (const auto it = m_clips.find(resourcePath); it != m_clips.end()) return it->second;
    const std::string key = "clip:" + resourcePath;
    if (m_missingLogged.count(key)) return nullptr;
    if (!IsSafeResourcePath(resourcePath)) {
        LogMissingOnce(key, "sound path '" + resourcePath + "' is not a resource path");
        return nullptr;
    }
    const std::filesystem::path base = m_assetsDir / "sounds" / resourcePath;
    std::filesystem::path file = base;
    // += appends to the last path component, where / would start a new one. The .ogg file wins
    // when both exist.
    file += ".ogg";
    if (!Exists(file)) {
        file = base;
        file += ".wav";
    }
    if (!Exists(file)) {
        LogMissingOnce(key, "missing sound '" + resourcePath + "': " + base.string() + ".ogg (or .wav)");
        return nullptr;
    }
    // The lock keeps the backend alive during the load; it yields null once the backend's owners
    // have let it go.
    const auto audio = m_audio.lock();
    if (!audio) {
        LogMissingOnce(key, "sound '" + resourcePath + "' not loaded: no audio backend");
        return nullptr;
    }
    auto clip = audio->LoadClip(resourcePath, file.string());
    if (!clip) {
        LogMissingOnce(key, "sound '" + resourcePath + "' cannot be read: " + file.string());
        return nullptr;
    }
    m_clips.emplace(resourcePath, clip);
    return clip;
}

std::shared_ptr<const nlohmann::json> Resources::LoadTemplateData(const std::string& resourcePath,
                                                                  std::string* error) {
    auto it = m_templates.find(resourcePath);
    if (it == m_templates.end()) {
        TemplateEntry entry;
        const std::filesystem::path file = TemplateFile(resourcePath);
        // TemplateFile has only built a path so far; nothing is opened until this check has
        // passed, so "Prefabs/../x" ends as an error entry.
        if (file.empty() || !IsSafeResourcePath(resourcePath)) {
            entry.error = "'" + resourcePath + "' is not a template path (\"Prefabs/NAME\")";
        } else {
            auto data = std::make_shared<nlohmann::json>();
            std::string why;
            if (ReadJsonFile(file, *data, why))
                entry.data = std::move(data);
            else
                entry.error = why == "file not found"
                                  ? "missing template '" + resourcePath + "': " + file.string()
                                  : "template '" + resourcePath + "' is broken: " + file.string() + ": " + why;
        }
        it = m_templates.emplace(resourcePath, std::move(entry)).first;
    }
    const TemplateEntry& entry = it->second;
    if (!entry.data) {
        // Handing the reason to the caller does not mark it as logged, so a later call without
        // error still logs it once.
        if (error)
            *error = entry.error;
        else
            LogMissingOnce("template:" + resourcePath, entry.error);
    }
    return entry.data;
}

} // namespace eng
