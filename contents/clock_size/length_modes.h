#pragma once
// The modes of "Menu13_1ContentsScene", comparing lengths: which bar is the longest?
// Levels 1 and 2 show two bars ("a" left, "i" right), level 3 four bars ("a", "i", "u",
// "e") standing on shifted starts. All three are choice exercises (choice_exercise.h).
//
// Bars are rectangles whose width reads as their length: the mode sets their size (and,
// in level 3, their local y position, the start they grow from); the scene turns and
// anchors them so that they grow from a fixed start.
#include <vector>

#include "contents/clock_size/choice_exercise.h"
#include "contents/common/mode_button.h"

namespace sansu {

// Where a two-bar level keeps its bars (child paths in the figure area) and how thick
// they are; a bar of length v is 50 v + 250 wide.
struct LengthPairFigures {
    const char* leftBar;
    const char* rightBar;
    float thickness;
};

class CLengthPairMode : public CChoiceExercise {
public:
    // Left 0 to 7 without repeating the previous left length, right from the length
    // table; the answer is "i" (1) when the right bar is at least as long.
    void CrateQuestion() override;
    void DeclareContract(eng::SceneContract& contract) const override;

protected:
    CLengthPairMode(ModeLevel level, LengthPairFigures figures);
    void ShowFigures() override;

private:
    LengthPairFigures m_Figures;
};

class CMenu13_1ContentsSceneEasyMode final : public CLengthPairMode {
public:
    CMenu13_1ContentsSceneEasyMode() : CLengthPairMode(ModeLevel::Easy, {"#0", "#1", 173.0f}) {}
};

class CMenu13_1ContentsSceneNomalMode final : public CLengthPairMode {
public:
    CMenu13_1ContentsSceneNomalMode() : CLengthPairMode(ModeLevel::Nomal, {"#1", "#2", 120.0f}) {}
};

// Four bars: lengths 0 to 2, 3 to 4, 5 to 6 and 7 to 8 in a shuffled order; the longest
// (always the one of 7 or 8) is the answer.
class CMenu13_1ContentsSceneDifficultMode final : public CChoiceExercise {
public:
    static constexpr int kBars = 4;

    CMenu13_1ContentsSceneDifficultMode() : CChoiceExercise(ModeLevel::Difficult, kBars) {}

    // The bar lengths in steps, in bar order; made by StartMode.
    std::vector<int> m_BarNumberList;

    void CrateQuestion() override;
    void DeclareContract(eng::SceneContract& contract) const override;

protected:
    void BuildFigureTables() override { m_BarNumberList.assign(kBars, 0); }
    void ShowFigures() override;
};

class CMenu13_1ContentsSceneEasyModeButton final : public CModeButton<CMenu13_1ContentsSceneEasyModeButton> {
public:
    CMenu13_1ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

class CMenu13_1ContentsSceneNomalModeButton final : public CModeButton<CMenu13_1ContentsSceneNomalModeButton> {
public:
    CMenu13_1ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

class CMenu13_1ContentsSceneDifficultModeButton final
    : public CModeButton<CMenu13_1ContentsSceneDifficultModeButton> {
public:
    CMenu13_1ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}
};

} // namespace sansu
