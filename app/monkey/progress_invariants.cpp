#include "app/monkey/progress_invariants.h"

#include "engine/prefs/pref_store.h"
#include "shell/level_catalogue.h"
#include "shell/progress_keys.h"

namespace sansu {
namespace {

bool TopicAllZero(const eng::PrefStore& store, int topic) {
    for (const auto& key : TopicProgressKeys(topic))
        if (store.GetInt(key, 0) != 0) return false;
    return true;
}

} // namespace

void ProgressInvariants::Capture(const eng::PrefStore& store) {
    m_values.clear();
    for (int topic = 1; topic <= LevelCatalogue::kTopicCount; ++topic)
        for (const auto& key : TopicProgressKeys(topic)) m_values[key] = store.GetInt(key, 0);
    m_captured = true;
}

std::optional<std::string> ProgressInvariants::CheckAndCapture(const eng::PrefStore& store) {
    std::optional<std::string> broken;
    for (const auto& c : LevelCatalogue::Contents()) {
        if (broken) break;
        for (int level = 1; level <= c.levels && !broken; ++level) {
            const int cleared = store.GetInt(LevelClearedKey(c.topic, c.content, level), 0);
            const int stars = store.GetInt(StarCountKey(c.topic, c.content, level), 0);
            if (cleared == 1 && stars < 5)
                broken = LevelClearedKey(c.topic, c.content, level) + " is 1 with only " + std::to_string(stars) +
                         " stars stored";
        }
        if (!broken && store.GetInt(ContentClearedKey(c.topic, c.content), 0) == 1 &&
            store.GetInt(LevelClearedKey(c.topic, c.content, 1), 0) != 1)
            broken = ContentClearedKey(c.topic, c.content) + " is 1 but level 1 is not cleared";
    }
    if (!broken && m_captured) {
        for (int topic = 1; topic <= LevelCatalogue::kTopicCount && !broken; ++topic) {
            for (const auto& key : TopicProgressKeys(topic)) {
                const int now = store.GetInt(key, 0);
                const int before = m_values[key];
                if (now < before && !TopicAllZero(store, topic)) {
                    broken = key + " fell from " + std::to_string(before) + " to " + std::to_string(now) +
                             " without a reset of topic " + std::to_string(topic);
                    break;
                }
            }
        }
    }
    Capture(store);
    return broken;
}

} // namespace sansu
