/*
 * Checks stored progress by two kinds of rule: some hold within a single reading of the store, the
 * other compares it with the previous reading. The key lists are built once from the level
 * catalogue, and m_keys, m_keyTopic and m_values share one index. Until a first capture, only the
 * single-reading rules can fail.
 */
#include "app/monkey/progress_invariants.h"

#include "engine/prefs/pref_store.h"
#include "shell/level_catalogue.h"
#include "shell/progress_keys.h"

namespace sansu {

ProgressInvariants::ProgressInvariants() {
    for (const auto& c : LevelCatalogue::Contents()) {
        Content content{c.topic, ContentClearedKey(c.topic, c.content), {}};
        for (int level = 1; level <= c.levels; ++level)
            content.levels.push_back({LevelClearedKey(c.topic, c.content, level), StarCountKey(c.topic, c.content, level)});
        m_contents.push_back(std::move(content));
    }
    for (int topic : LevelCatalogue::Topics())
        for (auto& key : TopicProgressKeys(topic)) {
            m_keys.push_back(std::move(key));
            m_keyTopic.push_back(topic);
        }
}

std::vector<int> ProgressInvariants::Read(const eng::PrefStore& store) const {
    std::vector<int> values;
    values.reserve(m_keys.size());
    // A key that was never stored reads as 0, the same as after a reset.
    for (const auto& key : m_keys) values.push_back(store.GetInt(key, 0));
    return values;
}

bool ProgressInvariants::TopicAllZero(const std::vector<int>& values, int topic) const {
    for (size_t i = 0; i < values.size(); ++i)
        if (m_keyTopic[i] == topic && values[i] != 0) return false;
    return true;
}

void ProgressInvariants::Capture(const eng::PrefStore& store) {
    m_values = Read(store);
    m_captured = true;
}

// A break found in the first loop returns at once and leaves the old baseline in place.
std::optional<std::string> ProgressInvariants::CheckAndCapture(const eng::PrefStore& store) {
    for (const auto& content : m_contents) {
        for (const auto& level : content.levels) {
            const int stars = store.GetInt(level.starKey, 0);
            if (store.GetInt(level.clearedKey, 0) == 1 && stars < 5)
                return level.clearedKey + " is 1 with only " + std::to_string(stars) + " stars stored";
        }
        if (store.GetInt(content.clearedKey, 0) == 1 && store.GetInt(content.levels.front().clearedKey, 0) != 1)
            return content.clearedKey + " is 1 but level 1 is not cleared";
    }
    std::vector<int> now = Read(store);
    std::optional<std::string> broken;
    if (m_captured) {
        // A fall is allowed only if the whole topic now reads zero: 3, 1 becoming 0, 0 passes, but
        // 0, 1 is reported.
        for (size_t i = 0; i < now.size() && !broken; ++i)
            if (now[i] < m_values[i] && !TopicAllZero(now, m_keyTopic[i]))
                broken = m_keys[i] + " fell from " + std::to_string(m_values[i]) + " to " + std::to_string(now[i]) +
                         " without a reset of topic " + std::to_string(m_keyTopic[i]);
    }
    // The baseline moves on even after a fall, so the next check does not report it again.
    m_values = std::move(now);
    m_captured = true;
    return broken;
}

} // namespace sansu
