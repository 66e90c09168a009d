#pragma once
// The scenes of topic 10 run headless, with their panels read the way a child reads them:
// the three numbers and the two signs of levels 1 to 3, the story of level 4 (its red
// numbers), and the answer typed on the level's keypad.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "contents/calc/three_number_mode.h"
#include "contents/calc/three_number_story_mode.h"
#include "contents/contents_fixture.h"
#include "shell/progress_keys.h"

namespace threenumberstest {

using contentstest::ContentsScene;

inline std::string SceneName(int content) { return "Menu10_" + std::to_string(content) + "ContentsScene"; }

// Levels 1 to 3 cleared, so every page of the level menu starts its level.
inline void OpenAllLevels(ContentsScene& scene, int content) {
    for (int level = 1; level <= 3; ++level) scene.SetPref(sansu::LevelClearedKey(10, content, level), 1);
}

inline eng::Text& TextAt(eng::GameObject& panel, const std::string& path) {
    eng::GameObject* object = panel.ResolvePath(path);
    if (!object) throw std::runtime_error("no object at " + path + " below " + panel.name());
    auto* text = object->GetComponent<eng::Text>();
    if (!text) throw std::runtime_error(path + " has no Text");
    return *text;
}

// The result of "a s1 b s2 c" with the full-width signs "＋" and "－".
inline int Calculate(int a, const std::string& s1, int b, const std::string& s2, int c) {
    const int ab = s1 == "－" ? a - b : a + b;
    return s2 == "－" ? ab - c : ab + c;
}

// Levels 1 to 3: L, C and R from their boxes, the signs from the texts between them.
inline int ScreenAnswer(ContentsScene& scene) {
    eng::GameObject& panel = scene.Panel();
    return Calculate(scene.Number(0), TextAt(panel, "#3/#4").text(), scene.Number(1), TextAt(panel, "#3/#5").text(),
                     scene.Number(2));
}

// The numbers written in red in a story, in reading order.
inline std::vector<int> RedNumbers(const std::string& story) {
    static const std::regex red("<color=#ff0000>([0-9]+)");
    std::vector<int> numbers;
    for (auto it = std::sregex_iterator(story.begin(), story.end(), red); it != std::sregex_iterator(); ++it)
        numbers.push_back(std::stoi((*it)[1].str()));
    return numbers;
}

// Level 4: the three numbers from the story, the signs from the (hidden) equation.
inline int StoryAnswer(ContentsScene& scene) {
    eng::GameObject& panel = scene.Panel(4);
    const std::vector<int> n = RedNumbers(TextAt(panel, "#1/#0/#0").text());
    EXPECT_EQ(n.size(), 3u) << TextAt(panel, "#1/#0/#0").text();
    if (n.size() != 3) return -1;
    return Calculate(n[0], TextAt(panel, "#3/#4").text(), n[1], TextAt(panel, "#3/#5").text(), n[2]);
}

// The keys that type `number` on the running level's keypad: one key when the keypad holds
// it, else digit by digit.
inline void TypeNumber(ContentsScene& scene, int number) {
    if (scene.Keypad().FindChild(std::to_string(number))) {
        scene.PressKey(number);
        return;
    }
    for (char digit : std::to_string(number)) scene.PressKey(digit - '0');
}

// The entry text of the running level: box 3 in levels 1 to 3, box 0 in level 4.
inline const std::string& EntryOf(ContentsScene& scene, int level) {
    return scene.BoxText(level == 4 ? 0 : 3).text();
}

inline int ShownImages(const eng::GameObject& row) {
    int shown = 0;
    for (const auto& image : row.Children()) shown += image->transform().localScale().x != 0;
    return shown;
}

} // namespace threenumberstest
