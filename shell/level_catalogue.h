#pragma once
// The 41 contents of the app and how many levels each has (119 in all).
#include <span>

namespace sansu {

struct ContentLevels {
    int topic;
    int content;
    int levels;
};

class LevelCatalogue {
public:
    static constexpr int kTopicCount = 16;
    static constexpr int kContentCount = 41;
    static constexpr int kLevelCount = 119;

    // Every content, topic by topic, in content order.
    static std::span<const ContentLevels> Contents();
    // Levels of content N_k; 0 when there is no such content.
    static int LevelCount(int topic, int content);
    // Contents of a topic; 0 outside 1-16.
    static int ContentCount(int topic);
    // Levels of all contents of a topic; 0 outside 1-16.
    static int TopicLevelCount(int topic);
    static bool HasContent(int topic, int content) { return LevelCount(topic, content) > 0; }
    static bool HasLevel(int topic, int content, int level) {
        return level >= 1 && level <= LevelCount(topic, content);
    }
};

} // namespace sansu
