#pragma once
// The modes of "Menu13_2ContentsScene", comparing how much two containers hold. Level 1
// shows two water columns, level 2 two rows of cups (how many cups each container fills);
// both are choice exercises ("a" left, "i" right). Level 3 shows the cup rows with a
// question and asks by how many cups the one holds more (the typed difference).
//
// Figures (child paths in the figure area, mode child 1.0): level 1 the water columns
// 0/0 (left) and 1/0 (right), each inside its container; levels 2 and 3 the cup rows 1
// (left, the bottle) and 2 (right, the kettle) of eight cups each.
#include <string>

#include "contents/clock_size/choice_exercise.h"
#include "contents/clock_size/typed_difference.h"
#include "contents/common/mode_button.h"

namespace sansu {

inline constexpr int kCupsPerRow = 8;

// The two question texts of level 3: the larger container is named first.
std::string CupQuestionText(int left, int right);

class CMenu13_2ContentsSceneEasyMode final : public CChoiceExercise {
public:
    CMenu13_2ContentsSceneEasyMode() : CChoiceExercise(ModeLevel::Easy, 2) {}
    // The amounts are drawn as the lengths of 13_1 level 1 (left 0 to 7 without repeat).
    void CrateQuestion() override;
    void DeclareContract(eng::SceneContract& contract) const override;

protected:
    void ShowFigures() override;
};

class CMenu13_2ContentsSceneNomalMode final : public CChoiceExercise {
public:
    CMenu13_2ContentsSceneNomalMode() : CChoiceExercise(ModeLevel::Nomal, 2) {}
    // Left 1 to 8 cups without repeat, right from the cup table.
    void CrateQuestion() override;
    void DeclareContract(eng::SceneContract& contract) const override;

protected:
    void ShowFigures() override;
};

class CMenu13_2ContentsSceneDifficultMode final : public CTypedDifferenceMode {
public:
    CMenu13_2ContentsSceneDifficultMode() : CTypedDifferenceMode(ModeLevel::Difficult, false) {}
    // The cups of level 2; the answer is their difference.
    void CrateQuestion() override;
    void DeclareContract(eng::SceneContract& contract) const override;

protected:
    std::string QuestionText() const override { return CupQuestionText(m_nLeftNumber, m_nRightNumber); }
    void ShowFigures() override;
};

class CMenu13_2ContentsSceneEasyModeButton final : public CModeButton<CMenu13_2ContentsSceneEasyModeButton> {
public:
    CMenu13_2ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

class CMenu13_2ContentsSceneNomalModeButton final : public CModeButton<CMenu13_2ContentsSceneNomalModeButton> {
public:
    CMenu13_2ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

class CMenu13_2ContentsSceneDifficultModeButton final
    : public CModeButton<CMenu13_2ContentsSceneDifficultModeButton> {
public:
    CMenu13_2ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}
};

} // namespace sansu
