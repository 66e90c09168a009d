#pragma once
// The size-comparison scenes (13_1 lengths, 13_2 volumes, 13_3 areas) run headless: the
// parts of their panels, and the question read off the screen as a child sees it.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "contents/clock_size/choice_exercise.h"
#include "contents/clock_size/typed_difference.h"
#include "contents/contents_fixture.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "shell/progress_keys.h"

namespace sizetest {

inline std::string SceneOf(int content) { return "Menu13_" + std::to_string(content) + "ContentsScene"; }

class SizeScene : public contentstest::ContentsScene {
public:
    explicit SizeScene(int content, uint64_t seed = 1) : ContentsScene(SceneOf(content), seed), m_content(content) {}

    int content() const { return m_content; }
    // Levels 2 and 3 open from the start.
    void OpenAllLevels() {
        for (int level = 1; level <= 2; ++level) SetPref(sansu::LevelClearedKey(13, m_content, level), 1);
    }
    void EnterAt(int level) {
        OpenAllLevels();
        Enter();
        StartLevel(level);
    }

    sansu::CChoiceExercise& Choice() { return *Panel().GetComponent<sansu::CChoiceExercise>(); }
    sansu::CTypedDifferenceMode& Typed() { return *Panel().GetComponent<sansu::CTypedDifferenceMode>(); }

    // Choice levels: child 2 the buttons, 3 the next button, 4 the result image.
    eng::GameObject& ChoiceButton(int index) { return *Panel().Child(2)->Child(index); }
    eng::GameObject& Next() { return *Panel().Child(3); }
    eng::GameObject& Result() { return *Panel().Child(4); }
    eng::GameObject& Figure(const std::string& path) {
        eng::GameObject* figure = Panel().ResolvePath("#1/#0/" + path);
        if (!figure) throw std::runtime_error("no figure " + path);
        return *figure;
    }
    // The picture the result image shows ("Object/circle"), "" for none.
    std::string ResultPicture() {
        auto* image = Result().GetComponent<eng::Image>();
        return image && image->sprite() ? image->sprite()->resourcePath : "";
    }

    // Typed levels: child 2.0 the answer box, 2.1.0 the question, 2.2 the keypad.
    eng::GameObject& TypedKeypad() { return *Panel().ResolvePath("#2/#2"); }
    eng::GameObject& TypedKey(int number) { return *TypedKeypad().FindChild(std::to_string(number)); }
    eng::GameObject& Check() { return *Panel().FindInSubtree("KakuninnButton"); }
    eng::Text& AnswerText() { return *Panel().ResolvePath("#2/#0/#0")->GetComponent<eng::Text>(); }
    const std::string& QuestionText() { return Panel().ResolvePath("#2/#1/#0")->GetComponent<eng::Text>()->text(); }

    // Whether a tap on the object's centre would reach it (nothing is tapped).
    bool Reachable(eng::GameObject& object) {
        eng::GameObject* hit = runtime().input().HitTest(app().ToPixel(app().CentreOf(object)));
        for (eng::GameObject* o = hit; o; o = o->parent())
            if (o == &object) return true;
        return false;
    }
    // A tap and the wait for the action and every pop-in after it.
    void PressAndSettle(eng::GameObject& object) {
        Press(object);
        app().Wait(0.6f);
    }

    // --- the question as the screen shows it ----------------------------------------------

    // The figures' sizes of a choice level, in choice order: bar widths, water heights,
    // square sides, or the areas of the figure pictures.
    std::vector<float> FigureSizes(int level) {
        std::vector<float> sizes;
        if (m_content == 1 && level == 3) {
            for (int bar = 1; bar <= 4; ++bar) sizes.push_back(Figure("#" + std::to_string(bar)).transform().size().x);
        } else if (m_content == 1) {
            const std::string first = level == 1 ? "#0" : "#1";
            const std::string second = level == 1 ? "#1" : "#2";
            sizes = {Figure(first).transform().size().x, Figure(second).transform().size().x};
        } else if (m_content == 2 && level == 1) {
            sizes = {Figure("#0/#0").transform().size().y, Figure("#1/#0").transform().size().y};
        } else if (m_content == 2) {
            sizes = {static_cast<float>(ShownCups("#1")), static_cast<float>(ShownCups("#2"))};
        } else if (level == 1) {
            sizes = {Figure("#0").transform().size().x, Figure("#1").transform().size().x};
        } else {
            sizes = {static_cast<float>(PictureArea("#0")), static_cast<float>(PictureArea("#1"))};
        }
        return sizes;
    }
    // The choice a child would tap: the largest figure on the screen.
    int LargestFigure(int level) {
        const std::vector<float> sizes = FigureSizes(level);
        int best = 0;
        for (int i = 1; i < static_cast<int>(sizes.size()); ++i)
            if (sizes[i] > sizes[best]) best = i;
        return best;
    }
    // The typed difference read off the screen.
    int ScreenDifference() {
        const std::vector<float> sizes = FigureSizes(2);
        return static_cast<int>(std::abs(sizes[0] - sizes[1]) + 0.5f);
    }

    int ShownCups(const std::string& row) {
        int shown = 0;
        for (const auto& cup : Figure(row).Children()) shown += cup->transform().localScale().x != 0;
        return shown;
    }
    // The area drawn by a figure picture "Object/Menseki_1_n": n + 5 unit squares.
    int PictureArea(const std::string& path) {
        auto* image = Figure(path).GetComponent<eng::Image>();
        if (!image || !image->sprite()) return 0;
        const std::string& name = image->sprite()->resourcePath;
        return std::stoi(name.substr(name.rfind('_') + 1)) + 5;
    }

private:
    int m_content;
};

} // namespace sizetest
