#pragma once
// Every key the app keeps in the preference store, built in one place so that every
// module writes the same text. N is the topic (1-16), k the content (1-4), L the level.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sansu {

// "Menu" + N + "_" + k: the start of every progress key of a content.
std::string ContentKeyPrefix(int topic, int content);
// "MenuN_k_L_Unlock": 1 once level L of content N_k is cleared.
std::string LevelClearedKey(int topic, int content, int level);
// "MenuN_k_L_Unlock_Count": stars earned in the level (not capped at 5).
std::string StarCountKey(int topic, int content, int level);
// "MenuN_k_Unlock": 1 once level 1 of the content is cleared.
std::string ContentClearedKey(int topic, int content);

// Setting keys.
inline constexpr std::string_view kPlayModeNumberKey = "PlayModeNumber";           // 0 normal, 1 manage
inline constexpr std::string_view kSelectMainMenuNumberKey = "SelectMainMenuNumber"; // topic chosen last
inline constexpr std::string_view kReviewOnegaiOKKey = "ReviewOnegaiOK";           // 1 once agreed to rate
inline constexpr std::string_view kReviewOnegaiTimeKey = "ReviewOnegaiTime";       // encoded date-time text
inline constexpr std::string_view kNewAppDownLoadedKey = "NewAppDownLoaded";       // 1 once the page opened

// Every progress key of a topic (level-cleared and star-count keys of all its levels, and
// its content-cleared keys), from the level catalogue; empty for a topic without contents.
std::vector<std::string> TopicProgressKeys(int topic);

struct SceneContent {
    int topic = 0;
    int content = 0;
};
// Reads topic and content from an exercise scene's identifier, the name of its scene
// controller class: "CMenu" + N + "_" + k + "ContentsSceneEventScript". Nothing when the
// text has another form or names a content that the level catalogue does not know.
std::optional<SceneContent> ParseSceneIdentifier(std::string_view identifier);

} // namespace sansu
