#pragma once
// The modes of "Menu13_3ContentsScene", comparing areas. Level 1 shows two squares, level
// 2 two figures made of unit squares; both are choice exercises ("a" left, "i" right).
// Level 3 shows the figures of level 2 with a question and asks by how many unit squares
// the one is larger (the typed difference); its hint also shows the cross.
#include <string>

#include "contents/clock_size/area_figures.h"
#include "contents/clock_size/choice_exercise.h"
#include "contents/clock_size/typed_difference.h"
#include "contents/common/mode_button.h"

namespace sansu {

// The two question texts of level 3: the larger figure is named first.
std::string AreaQuestionText(int left, int right);

// Two squares of side 50 v + 100, v two different values of 0 to 3 (a shuffle of the
// four, so every ordered pair occurs; nothing keeps a pair from coming again).
class CMenu13_3ContentsSceneEasyMode final : public CChoiceExercise {
public:
    CMenu13_3ContentsSceneEasyMode() : CChoiceExercise(ModeLevel::Easy, 2) {}
    void CrateQuestion() override;
    void DeclareContract(eng::SceneContract& contract) const override;

protected:
    void ShowFigures() override;
};

class CMenu13_3ContentsSceneNomalMode final : public CChoiceExercise, public AreaFigureTables {
public:
    CMenu13_3ContentsSceneNomalMode() : CChoiceExercise(ModeLevel::Nomal, 2) {}
    void CrateQuestion() override;
    void DeclareContract(eng::SceneContract& contract) const override;

protected:
    void BuildFigureTables() override { BuildAreaTables(); }
    void DropFigureTables() override { DropAreaTables(); }
    void ShowFigures() override;
    void ShowResultFigures() override;
};

class CMenu13_3ContentsSceneDifficultMode final : public CTypedDifferenceMode, public AreaFigureTables {
public:
    CMenu13_3ContentsSceneDifficultMode() : CTypedDifferenceMode(ModeLevel::Difficult, true) {}
    void CrateQuestion() override;
    void DeclareContract(eng::SceneContract& contract) const override;

protected:
    void BuildFigureTables() override { BuildAreaTables(); }
    void DropFigureTables() override { DropAreaTables(); }
    std::string QuestionText() const override { return AreaQuestionText(m_nLeftNumber, m_nRightNumber); }
    void ShowFigures() override;
    void ShowHintFigures() override;
};

class CMenu13_3ContentsSceneEasyModeButton final : public CModeButton<CMenu13_3ContentsSceneEasyModeButton> {
public:
    CMenu13_3ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

class CMenu13_3ContentsSceneNomalModeButton final : public CModeButton<CMenu13_3ContentsSceneNomalModeButton> {
public:
    CMenu13_3ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

class CMenu13_3ContentsSceneDifficultModeButton final
    : public CModeButton<CMenu13_3ContentsSceneDifficultModeButton> {
public:
    CMenu13_3ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}
};

} // namespace sansu
