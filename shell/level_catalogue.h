#pragma once
// The contents of the app and how many levels each has: the one table of level counts.
// The exercise-scene frame reads its scenes' level counts from here, the progress store
// its keys, the menus their counters. Every count of contents, levels or topics elsewhere
// is derived from this table.
#include <span>
#include <vector>

namespace sansu {

struct ContentLevels {
    int topic;
    int content;
    int levels;
};

class LevelCatalogue {
public:
    // Every content, topic by topic, in content order.
    static std::span<const ContentLevels> Contents();
    // The topics that have contents, in the order of the table (ascending).
    static std::vector<int> Topics();
    // Contents of the whole app.
    static int TotalContentCount() { return static_cast<int>(Contents().size()); }
    // Levels of the whole app.
    static int TotalLevelCount();
    // Levels of content N_k; 0 when there is no such content.
    static int LevelCount(int topic, int content);
    // Contents of a topic; 0 for a topic without contents.
    static int ContentCount(int topic);
    // Levels of all contents of a topic; 0 for a topic without contents.
    static int TopicLevelCount(int topic);
    static bool HasContent(int topic, int content) { return LevelCount(topic, content) > 0; }
    static bool HasLevel(int topic, int content, int level) {
        return level >= 1 && level <= LevelCount(topic, content);
    }
};

} // namespace sansu
