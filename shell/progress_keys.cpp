/*
 * Builds the progress keys by extending one prefix step by step, lists the keys of a topic, and
 * reads a topic and content back out of a scene identifier. The key texts address data already
 * stored, so changing their form would cut the app off from saved progress. The level catalogue
 * decides which contents and levels exist.
 */
#include "shell/progress_keys.h"

#include <charconv>

#include "shell/level_catalogue.h"

namespace sansu {
namespace {

constexpr std::string_view kIdentifierPrefix = "CMenu";
constexpr std::string_view kIdentifierSuffix = "ContentsSceneEventScript";

// A decimal number without sign or leading zero, at least 1.
std::optional<int> ReadPositive(std::string_view digits) {
    // Four characters at most keep the value well inside an int; the test for '0' rejects both "0"
    // and "01".
    if (digits.empty() || digits.size() > 4 || digits[0] == '0') return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

} // namespace

std::string ContentKeyPrefix(int topic, int content) {
    return "Menu" + std::to_string(topic) + "_" + std::to_string(content);
}

std::string LevelClearedKey(int topic, int content, int level) {
    return ContentKeyPrefix(topic, content) + "_" + std::to_string(level) + "_Unlock";
}

std::string StarCountKey(int topic, int content, int level) {
    return LevelClearedKey(topic, content, level) + "_Count";
}

std::string ContentClearedKey(int topic, int content) { return ContentKeyPrefix(topic, content) + "_Unlock"; }

// Each content adds two keys per level and then its own cleared key, so a content with 3 levels
// contributes 7.
std::vector<std::string> TopicProgressKeys(int topic) {
    std::vector<std::string> keys;
    for (const auto& c : LevelCatalogue::Contents()) {
        if (c.topic != topic) continue;
        for (int level = 1; level <= c.levels; ++level) {
            keys.push_back(LevelClearedKey(c.topic, c.content, level));
            keys.push_back(StarCountKey(c.topic, c.content, level));
        }
        keys.push_back(ContentClearedKey(c.topic, c.content));
    }
    return keys;
}

std::optional<SceneContent> ParseSceneIdentifier(std::string_view identifier) {
    if (!identifier.starts_with(kIdentifierPrefix) || !identifier.ends_with(kIdentifierSuffix)) return std::nullopt;
    std::string_view numbers = identifier.substr(kIdentifierPrefix.size());
    // remove_suffix is undefined when asked to drop more characters than remain, so the length is
    // checked again once the prefix is gone.
    if (numbers.size() < kIdentifierSuffix.size()) return std::nullopt;
    numbers.remove_suffix(kIdentifierSuffix.size());
    const size_t underscore = numbers.find('_');
    if (underscore == std::string_view::npos) return std::nullopt;
    // "CMenu3_1ContentsSceneEventScript" is down to "3_1" here and gives topic 3, content 1. In
    // "1_2_3" the second part is "2_3", which ReadPositive rejects because parsing stops at the
    // underscore.
    const auto topic = ReadPositive(numbers.substr(0, underscore));
    const auto content = ReadPositive(numbers.substr(underscore + 1));
    if (!topic || !content || !LevelCatalogue::HasContent(*topic, *content)) return std::nullopt;
    return SceneContent{*topic, *content};
}

} // namespace sansu
