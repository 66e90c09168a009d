#pragma once
// The equation word problems (14_1) and the calculations with tens (16_1, 16_2) run
// headless: the four slots and the adaptive keypad of 14_1, the story's numbers and
// operation read off the screen, and the boxes, keys and ten-bundle picture of 16_x.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "contents/calc/adaptive_keypad_mode.h"
#include "contents/calc/equation_stories.h"
#include "contents/calc/equation_story_mode.h"
#include "contents/calc/tens_calculation_mode.h"
#include "contents/word_problems/word_problem_fixture.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace equationstest {

// The number written right after a colour tag ("<color=#ff0000>8にん" gives 8).
inline std::optional<int> NumberAfterTag(const std::string& text, const std::string& tag) {
    const size_t at = text.find(tag);
    if (at == std::string::npos) return std::nullopt;
    size_t i = at + tag.size(), end = i;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    if (end == i) return std::nullopt;
    return std::stoi(text.substr(i, end - i));
}

// A story as the child reads it: its two numbers (red and blue) and what it asks.
struct ScreenStory {
    int left = 0;
    int right = 0;
    int story = -1; // the template it was made from
    bool addition = true;
    int Answer() const { return addition ? left + right : left - right; }
};

inline std::optional<ScreenStory> ReadStory(const std::string& text) {
    const auto left = NumberAfterTag(text, "<color=#ff0000>");
    const auto right = NumberAfterTag(text, "<color=#0000ff>");
    if (!left || !right) return std::nullopt;
    const auto stories = sansu::EquationStoryTemplates();
    const auto operations = sansu::EquationStoryOperations();
    for (int i = 0; i < static_cast<int>(stories.size()); ++i)
        if (sansu::EquationStoryText(stories[i], *left, *right) == text)
            return ScreenStory{*left, *right, i, operations[i] == sansu::kStoryAddition};
    return std::nullopt;
}

class EquationScene : public wordproblemstest::WordProblemScene {
public:
    explicit EquationScene(uint64_t seed = 1) : WordProblemScene("Menu14_1ContentsScene", 14, 1, seed) {}

    sansu::CEquationStoryMode& StoryMode(int level = 0) {
        return dynamic_cast<sansu::CEquationStoryMode&>(Mode(level));
    }
    sansu::CAdaptiveKeypadStoryMode& AdaptiveMode() { return dynamic_cast<sansu::CAdaptiveKeypadStoryMode&>(Mode()); }

    const std::string& StoryText() { return TextAt("#1/#0/#0"); }
    ScreenStory Story() {
        const auto story = ReadStory(StoryText());
        if (!story) throw std::runtime_error("no story on the screen: " + StoryText());
        return *story;
    }

    eng::GameObject& SignSlot() { return At("#3/#3"); }
    const std::string& Sign() { return TextAt("#3/#3/#0"); }
    // The four slots as the child sees them: first number, sign, second number, result.
    std::vector<std::string> Slots() { return {BoxText(0).text(), Sign(), BoxText(1).text(), BoxText(2).text()}; }
    eng::GameObject& PlusButton() { return *At("#5").FindChild("PluseButton"); }
    eng::GameObject& MinusButton() { return *At("#5").FindChild("MinuseButton"); }

    // The labels of keys 0 to 9 (the keypad's children 0 to 9), as the child sees them.
    std::vector<std::string> KeyLabels() {
        std::vector<std::string> labels;
        for (int i = 0; i < 10; ++i) labels.push_back(Keypad().Child(i)->GetComponentInChildren<eng::Text>()->text());
        return labels;
    }
    std::vector<std::string> KeyNames() {
        std::vector<std::string> names;
        for (int i = 0; i < 10; ++i) names.push_back(Keypad().Child(i)->name());
        return names;
    }
    // The key that shows `number`; null when the keypad shows none.
    eng::GameObject* KeyShowing(int number) {
        for (int i = 0; i < 10; ++i) {
            eng::GameObject* key = Keypad().Child(i);
            if (key->GetComponentInChildren<eng::Text>()->text() == std::to_string(number)) return key;
        }
        return nullptr;
    }
    // Presses the key showing the number and waits for its action and a relabelling.
    void PressNumber(int number) {
        eng::GameObject* key = KeyShowing(number);
        ASSERT_NE(key, nullptr) << "no key shows " << number;
        Press(*key);
        app().Wait(0.25f);
    }
    void PressSlot(int slot) {
        Press(Box(slot));
        app().Wait(0.25f);
    }
    // The whole equation entered: three numbers and the sign.
    void EnterEquation(int first, int second, int result, bool plus) {
        PressNumber(first);
        PressNumber(second);
        PressNumber(result);
        Press(plus ? PlusButton() : MinusButton());
    }

    // Waits for the cursor's move and tells on which slot it lies (-1: none): its centre on
    // the slot's centre and its size the slot's size.
    int CursorSlot() {
        app().Wait(0.25f);
        for (int slot = 0; slot < 3; ++slot) {
            const eng::Vec3 c = Cursor().transform().position(), s = Box(slot).transform().position();
            if (std::abs(c.x - s.x) < 0.5f && std::abs(c.y - s.y) < 0.5f &&
                Cursor().transform().size() == Box(slot).transform().size())
                return slot;
        }
        return -1;
    }

    // Asks new questions until the story is an addition or a subtraction with the numbers
    // given (0: any); false when none came.
    bool AskUntil(bool addition, int left = 0, int right = 0) {
        auto& mode = StoryMode();
        for (int i = 0; i < 5000; ++i) {
            if (mode.IsAddition() == addition && (!left || mode.m_nLeftNumber == left) &&
                (!right || mode.m_nRightNumber == right))
                return true;
            mode.SetQuestion();
            app().Wait(0.25f); // a relabelling of levels 2 and 3 runs to its end
        }
        return false;
    }
};

// 16_1 and 16_2.
class TensScene : public contentstest::ContentsScene {
public:
    TensScene(int content, uint64_t seed = 1)
        : ContentsScene("Menu16_" + std::to_string(content) + "ContentsScene", seed), m_content(content) {}

    int content() const { return m_content; }
    void OpenAllLevels() {
        for (int level = 1; level < 3; ++level) SetPref(sansu::LevelClearedKey(16, m_content, level), 1);
    }
    std::string StarKey(int level) { return sansu::StarCountKey(16, m_content, level); }

    sansu::CTensCalculationMode& TensMode(int level = 0) {
        return dynamic_cast<sansu::CTensCalculationMode&>(Mode(level));
    }
    eng::GameObject& TensBox(int index) { return *Panel().ResolvePath("#1/#0")->Child(index); }
    const std::string& BoxShows(int index) { return TensBox(index).Child(0)->GetComponent<eng::Text>()->text(); }
    const std::string& Answer() { return BoxShows(2); }
    eng::GameObject& Picture() { return *Panel().ResolvePath("#1/#1"); }
    eng::GameObject& TensNextButton() { return *Panel().Child(3); }
    int ShownBundles() {
        int shown = 0;
        for (const auto& bundle : Picture().Children()) shown += bundle->transform().localScale().x != 0;
        return shown;
    }
    // The result of the question on the screen.
    int ScreenAnswer() {
        const int left = std::stoi(BoxShows(0)), right = std::stoi(BoxShows(1));
        return m_content == 1 ? left + right : left - right;
    }
    // Types a number digit by digit.
    void Type(int number) {
        for (char digit : std::to_string(number)) PressKey(digit - '0');
    }
    bool AskUntil(int left, int right) {
        auto& mode = TensMode();
        for (int i = 0; i < 3000; ++i) {
            if (mode.m_nLeftNumber == left && mode.m_nRightNumber == right) return true;
            mode.SetQuestion();
        }
        return false;
    }

private:
    int m_content;
};

} // namespace equationstest
