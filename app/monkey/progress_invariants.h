#pragma once
// Rules the stored progress must keep at every moment, checked by the random-input soak:
// progress only rises (a whole-topic reset aside), a level is cleared only with five stars
// stored, and a content is cleared only with its level 1.
#include <optional>
#include <string>
#include <vector>

namespace eng { class PrefStore; }

namespace sansu {

class ProgressInvariants {
public:
    ProgressInvariants();
    // Reads every progress key of the level catalogue's contents.
    void Capture(const eng::PrefStore& store);
    // Compares the store with the last capture and captures it; the first broken rule, if any.
    std::optional<std::string> CheckAndCapture(const eng::PrefStore& store);

private:
    struct Level {
        std::string clearedKey, starKey;
    };
    struct Content {
        int topic;
        std::string clearedKey;
        std::vector<Level> levels;
    };
    std::vector<int> Read(const eng::PrefStore& store) const;
    bool TopicAllZero(const std::vector<int>& values, int topic) const;

    std::vector<Content> m_contents;
    std::vector<std::string> m_keys;  // every key, in the order of m_values
    std::vector<int> m_keyTopic;      // topic of each key
    std::vector<int> m_values;
    bool m_captured = false;
};

} // namespace sansu
