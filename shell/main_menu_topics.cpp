/*
 * Turns topic numbers into display texts and reads the stored last choice back as a valid topic.
 * Topics count from 1 while the name table counts from 0, so the range is checked before the table
 * is indexed.
 */
#include "shell/main_menu_topics.h"

#include <array>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "shell/progress_keys.h"

namespace sansu {
namespace {

constexpr std::array<std::string_view, kTopicCount> kTopicNames = {
    "数のきまり",   "なんばんめ？",   "いくつといくつ", "足し算1-1",    "足し算1-2",  "引き算1-1",
    "引き算1-2",    "20までの数",     "なんじなんぷん", "3つの数の計算", "足し算2",    "引き算2",
    "大きさ比べ",   "物と人の数",     "20より大きい数", "100までの計算",
};

} // namespace

std::string_view MainMenuTopicName(int topic) {
    if (topic < 1 || topic > kTopicCount) return {};
    return kTopicNames[static_cast<size_t>(topic - 1)];
}

// These titles are spelled apart from kTopicNames on purpose of display: topic 14 is "物と人の数" there
// but written in kana with spaces here.
std::string_view SingleContentCoverTitle(int topic) {
    switch (topic) {
    case 3: return "いくつ と いくつ";
    case 14: return "もの と ひと の かず";
    default: return {};
    }
}

int StoredSelectedTopic(int whenAbsent) {
    const std::string key(kSelectMainMenuNumberKey);
    eng::PrefStore& prefs = eng::Current().prefs();
    if (!prefs.HasKey(key)) return whenAbsent;
    // Lies outside 1-16, so a value that yields no number falls through to the warning; a stored
    // 20 does too, logged as "20".
    constexpr int kNotAnInt = std::numeric_limits<int>::min();
    const int topic = prefs.GetInt(key, kNotAnInt);
    if (topic >= 1 && topic <= kTopicCount) return topic;
    eng::LogWarning("SelectMainMenuNumber holds " + (topic == kNotAnInt ? std::string("no number") : std::to_string(topic)) +
                    ", not a topic; read as absent");
    return whenAbsent;
}

} // namespace sansu
