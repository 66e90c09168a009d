#pragma once
// The picture and word-problem scenes (4_2, 4_3, 6_2, 6_3) run headless: the texts of a
// mode panel by child path, the numbers a question text tells, the three-box entry pressed
// through the real hit test, and levels opened in the store.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "contents/common/three_box_entry.h"
#include "contents/contents_fixture.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "shell/progress_keys.h"

namespace wordproblemstest {

// The text without its colour tags.
inline std::string PlainText(const std::string& text) {
    std::string plain;
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, 7, "<color=") == 0 || text.compare(i, 8, "</color>") == 0) {
            const size_t end = text.find('>', i);
            i = end == std::string::npos ? text.size() : end + 1;
            continue;
        }
        plain += text[i++];
    }
    return plain;
}

// The numbers written in the text (runs of ASCII digits outside the colour tags), in order.
inline std::vector<int> NumbersInText(const std::string& text) {
    std::vector<int> numbers;
    const std::string plain = PlainText(text);
    for (size_t i = 0; i < plain.size();) {
        if (plain[i] < '0' || plain[i] > '9') {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < plain.size() && plain[end] >= '0' && plain[end] <= '9') ++end;
        numbers.push_back(std::stoi(plain.substr(i, end - i)));
        i = end;
    }
    return numbers;
}

inline bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

class WordProblemScene : public contentstest::ContentsScene {
public:
    WordProblemScene(std::string sceneName, int topic, int content, uint64_t seed = 1)
        : ContentsScene(std::move(sceneName), seed), m_topic(topic), m_content(content) {}

    int topic() const { return m_topic; }
    int content() const { return m_content; }

    // Every level of the content open (levels 1 to count - 1 cleared), before Enter().
    void OpenAllLevels(int levelCount) {
        for (int level = 1; level < levelCount; ++level) SetPref(sansu::LevelClearedKey(m_topic, m_content, level), 1);
    }
    std::string StarKey(int level) { return sansu::StarCountKey(m_topic, m_content, level); }

    // The object and the text at a child path below the current mode panel.
    eng::GameObject& At(const std::string& path) {
        eng::GameObject* object = Panel().ResolvePath(path);
        if (!object) throw std::runtime_error("the panel has no child " + path);
        return *object;
    }
    const std::string& TextAt(const std::string& path) { return At(path).GetComponent<eng::Text>()->text(); }
    sansu::CThreeBoxEntryMode& ThreeBoxMode() { return dynamic_cast<sansu::CThreeBoxEntryMode&>(Mode()); }

    // The three boxes as the child sees them.
    std::vector<std::string> Boxes() { return {BoxText(0).text(), BoxText(1).text(), BoxText(2).text()}; }
    eng::GameObject& Cursor() { return At("#3/#5"); }
    // Waits for the cursor's move and tells under which box it stands (-1: none).
    int CursorBox() {
        app().Wait(0.15f);
        for (int box = 0; box < 3; ++box)
            if (std::abs(Cursor().transform().position().x - Box(box).transform().position().x) < 0.5f) return box;
        return -1;
    }
    void PressBox(int box) { Press(Box(box)); }
    // Three keys (they fill boxes 0, 1, 2 when box 0 is selected) and the check.
    void EnterBoxes(int first, int second, int result) {
        PressKey(first);
        PressKey(second);
        PressKey(result);
    }
    void CheckBoxes(int first, int second, int result) {
        EnterBoxes(first, second, result);
        PressCheck();
    }
    // A right answer and the wait for the star to land.
    void CheckRightAndWait(int first, int second, int result) {
        CheckBoxes(first, second, result);
        app().Wait(1.4f);
    }

private:
    int m_topic;
    int m_content;
};

} // namespace wordproblemstest
