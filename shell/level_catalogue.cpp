/*
 * Answers questions about contents, topics and levels by scanning one constant table, with no
 * stored totals that could fall out of step with it. A lookup for a missing topic or content gives
 * 0 instead of failing, and the header's HasContent and HasLevel are built on that. The methods
 * keep no state, so they can be called in any order.
 */
#include "shell/level_catalogue.h"

namespace sansu {
namespace {

// One row per content. A new content needs its row here and in the exercise-scene
// catalogue (frame/exercise_scene_catalogue.cpp); a test ties the two.
constexpr ContentLevels kContents[] = {
    {1, 1, 1},  {1, 2, 10}, {1, 3, 3},  {1, 4, 3},
    {2, 1, 1},  {2, 2, 3},
    {3, 1, 3},
    {4, 1, 1},  {4, 2, 3},  {4, 3, 2},
    {5, 1, 3},  {5, 2, 3},
    {6, 1, 1},  {6, 2, 3},  {6, 3, 3},
    {7, 1, 3},  {7, 2, 3},
    {8, 1, 1},  {8, 2, 3},  {8, 3, 3},
    {9, 1, 1},  {9, 2, 3},  {9, 3, 3},
    {10, 1, 4}, {10, 2, 4}, {10, 3, 4},
    {11, 1, 1}, {11, 2, 3}, {11, 3, 3},
    {12, 1, 1}, {12, 2, 3}, {12, 3, 3},
    {13, 1, 3}, {13, 2, 3}, {13, 3, 3},
    {14, 1, 3},
    {15, 1, 4}, {15, 2, 4}, {15, 3, 4},
    {16, 1, 3}, {16, 2, 3},
};

} // namespace

std::span<const ContentLevels> LevelCatalogue::Contents() { return kContents; }

// Keeps a topic at its first row only: the four rows of topic 1 add a single 1.
std::vector<int> LevelCatalogue::Topics() {
    std::vector<int> topics;
    for (const auto& c : kContents) {
        bool seen = false;
        for (int topic : topics) seen = seen || topic == c.topic;
        if (!seen) topics.push_back(c.topic);
    }
    return topics;
}

int LevelCatalogue::TotalLevelCount() {
    int total = 0;
    for (const auto& c : kContents) total += c.levels;
    return total;
}

int LevelCatalogue::LevelCount(int topic, int content) {
    for (const auto& c : kContents)
        if (c.topic == topic && c.content == content) return c.levels;
    return 0;
}

int LevelCatalogue::ContentCount(int topic) {
    int count = 0;
    for (const auto& c : kContents)
        if (c.topic == topic) ++count;
    return count;
}

// Topic 4 has rows of 1, 3 and 2 levels, so it gives 6.
int LevelCatalogue::TopicLevelCount(int topic) {
    int total = 0;
    for (const auto& c : kContents)
        if (c.topic == topic) total += c.levels;
    return total;
}

} // namespace sansu
