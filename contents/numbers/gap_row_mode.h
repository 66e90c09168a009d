#pragma once
// Gaps in a row of five: five cells show five consecutive numbers, counting up or down,
// with one gap (or two) left empty; the child fills the gaps with nine number keys whose
// order changes at every question and checks with "TugiheButton".
//
// Mode object: child 1 the row, cells "Mondai1" .. "Mondai5" (each an image with its
// number text as child 0, and the level's button class); child 2 the nine keys, renamed
// and relabelled at every question; child 3, child 0 "TugiheButton" with its text as
// child 0 ("かくにん", in the hint state "つぎへ"). The keys and the check button never
// scale away; there is no next button: in the hint state the check button moves on.
//
// Deviations from the common check step: an empty gap is a wrong answer and counts, wrong
// entries stay in the gaps, the hint fills every gap and speaks nothing.
#include <string_view>

#include "contents/common/answer_mode.h"

namespace eng {
class Image;
} // namespace eng

namespace sansu {

struct GapRowLevel {
    // The row's first number, drawn without repeating the previous one (both ends included).
    int startLo;
    int startHi;
    // +1: the row counts up from the start; -1: down.
    int step;
    // Two gaps filled in turn (the active one pink), or one.
    bool twoGaps;
};

inline constexpr int kGapRowCells = 5;
inline constexpr int kGapRowKeys = 9;

class CGapRowMode : public CAnswerMode {
public:
    // The first number of the row; -1 until the first question of the visit.
    int m_nStartNumber = -1;
    // The cell (0 to 4) of the gap, and of the second gap with two gaps. Both start at 0,
    // so the first question of a visit never has a gap in the first cell.
    int m_nMondaiNumber1 = 0;
    int m_nMondaiNumber2 = 0;
    // With two gaps: the active one, 0 the gap m_nMondaiNumber1, 1 the gap m_nMondaiNumber2.
    int m_nSelectNumber = 0;
    // This content's names of the wrong-check count and the hint state.
    int& m_nFalseeCount = m_nFalseCount;
    bool& m_bHintShow = m_bShowHint;

    void CrateQuestion() override;
    // True iff every gap holds its cell's number (an empty gap is wrong).
    bool CheckAnswer() override;
    // A number key: ignored in the hint state; else SetText and the number is spoken.
    void EnterKey(const eng::GameObject& key) override;
    // "Mondai1" .. "Mondai5": CheckSelectedNumber with the cell 0 to 4.
    bool HandleNamedButton(eng::GameObject& button) override;
    std::string_view CheckButtonName() const override { return "TugiheButton"; }

    // Writes the number into the active gap; with two gaps the other gap becomes active.
    void SetText(int nNumber);
    // A tap on cell 0 to 4: a number cell speaks its number; with two gaps a tap on a gap
    // makes it active. Also in the hint state.
    void CheckSelectedNumber(int nNumber);

    // The number cell 0 to 4 stands for in the current question.
    int CellNumber(int cell) const { return m_nStartNumber + m_Rule.step * cell; }
    bool IsGap(int cell) const;
    const GapRowLevel& Rule() const { return m_Rule; }

    void DeclareContract(eng::SceneContract& contract) const override;

protected:
    CGapRowMode(ModeLevel level, GapRowLevel rule);

    void ShowQuestion() override;
    void ShowHintAnswer() override;
    // The active gap's text.
    eng::Text* EntryText() override;
    bool EmptyEntryCountsAsWrong() const override { return true; }
    void ClearWrongEntry() override {}
    bool CheckButtonMovesOnFromHint() const override { return true; }
    // Nothing scales in or out with the questions and the hint.
    eng::GameObject* Keypad() override { return nullptr; }
    eng::GameObject* NextButton() override { return nullptr; }

private:
    int ActiveGap() const;
    eng::GameObject* Cell(int cell);
    eng::Text* CellText(int cell);
    eng::Image* CellImage(int cell);
    // With two gaps: every cell white, the active gap pink.
    void PaintCells();
    void DealKeys();
    void SetCheckButtonText(std::string_view text);

    GapRowLevel m_Rule;
};

} // namespace sansu
