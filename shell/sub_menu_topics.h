#pragma once
// What the sub menu lists for each topic: its title and the texts of its contents (each
// text also titles the cover panel on the way into that content). They are the sub menu's
// own texts: the exercise scenes' entry and exit titles (frame/exercise_scene_catalogue.cpp)
// are kept apart and differ from them in places by design.
#include <span>
#include <string_view>
#include <vector>

namespace sansu {

struct SubMenuTopic {
    int topic;
    std::string_view title;
    std::vector<std::string_view> items; // content 1 first
};

// The row of a topic; null for the single-content topics 3 and 14 and outside 1-16.
const SubMenuTopic* FindSubMenuTopic(int topic);

std::span<const SubMenuTopic> SubMenuTopics();

} // namespace sansu
