#pragma once
// The modes of "Menu14_1ContentsScene": a short story with two numbers, answered by the
// whole equation in the four-slot entry. The story's operation picks the ranges of L and
// R; an addition is right with its addends in either order, a subtraction only as L - R.
//
// Mode object:
//   child 1.0.0   the story text (renders the colour tags)
//   child 2       the keypad; its children 0 to 9 are the number keys
//   child 3       the answer row: 3.0 "LeftText" (L), 3.1 "RightText" (R), 3.2
//                 "AnswerText" (the result), each with its text at child 0 and its counter
//                 row at child 1; 3.3 the sign slot (text at child 0); 3.5 the cursor
//   child 4       the <Mode>NextButton
// The counter rows (L: 10 images in level 1, 20 in levels 2 and 3; R: 10; the result: 20)
// stay hidden until the hint.
#include <string>
#include <vector>

#include "contents/calc/equation_stories.h"
#include "contents/calc/four_slot_entry_mode.h"

namespace sansu {

// The image counts of the three counter rows of a level.
struct EquationCounterRows {
    int left;
    int right;
    int answer;
};

class CEquationStoryMode : public CFourSlotEntryMode {
public:
    // The stories and their operations (0 addition, 1 subtraction), built at every start
    // of the level; the stories are dropped when the level menu comes back.
    std::vector<std::string> m_strReibun;
    std::vector<int> m_nIsPlusMinus;
    // The story of the current question, never the same twice in a row (-1 before the
    // first, so the first story of a visit is free).
    int m_nMondaiNumber = -1;

    void CrateQuestion() override;
    bool IsAddition() const override;
    void DeclareContract(eng::SceneContract& contract) const override;

    const EquationLevelRules& Rules() const { return m_Rules; }
    // The operation of the current story: kStoryAddition or kStorySubtraction.
    int Operation() const;

protected:
    CEquationStoryMode(ModeLevel level, EquationLevelRules rules, EquationCounterRows counterRows);

    void BuildTables() override;
    void DropTables() override;
    void ShowQuestion() override;
    void ShowHintAnswer() override;

private:
    void HideCounterRows();

    EquationLevelRules m_Rules;
    EquationCounterRows m_CounterRows;
};

} // namespace sansu
