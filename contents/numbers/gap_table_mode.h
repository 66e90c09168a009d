#pragma once
// The gap table (15_2): a table of 20 consecutive numbers in which five cells are gaps.
// The child types the gaps' numbers digit by digit, the selection cursor moving on from
// gap to gap, and checks all five at once. A tap on a gap selects it; a tap on any other
// cell speaks its number.
//
// Mode object:
//   child 1.0  the table: cell c (0 to 19) is child c and stands for start + c; a cell has
//              a background image and, as child 0, its text. Cells are named by a
//              four-character prefix and their index ("Cell0" .. "Cell19") and carry the
//              level's button class.
//   child 1.1  the selection cursor, laid over the selected gap's cell
//   child 2    keypad (keys "0" to "9"), child 3 the next button; "KakuninnButton"
//              anywhere by name (outside the keypad: it keeps working in the hint state).
//
// Deviations from the common check step: an empty gap turns the check down (wrong sound,
// not counted, the first empty gap selected); a wrong check empties only the wrong gaps and
// selects the first of them, also after the hint fills every gap.
#include <optional>
#include <string_view>
#include <vector>

#include "contents/common/answer_mode.h"
#include "contents/common/multi_digit_entry.h"

namespace eng {
class Image;
} // namespace eng

namespace sansu {

struct GapTableLevel {
    // The number in cell 0, drawn without repeating the previous one (both ends included).
    int startLo;
    int startHi;
    MultiDigitEntry entry;
};

inline constexpr int kGapTableCells = 20;
inline constexpr int kGapTableGaps = 5;
// Cell names: this many characters, then the cell index.
inline constexpr size_t kGapTableCellPrefixLength = 4;

class CGapTableMode : public CAnswerMode {
public:
    // The number in cell 0; the next draw avoids it (0 before the first question).
    int m_nStartNumber = 0;
    // The five gap cells in ascending order (gap i is cell m_nMondaiList[i]); made empty by
    // StartMode, dropped by DestoryObject.
    std::optional<std::vector<int>> m_nMondaiList;
    // The gap (0 to 4) the number keys write into.
    int m_nSelectNumber = 0;
    // The gap selected after a failed check: the first empty gap, or the first wrong one.
    int m_nFalseNumber = 0;

    void CrateQuestion() override;
    // Lays the table out for the current start number and gaps and selects gap 0 (the
    // third step of SetQuestion; public so that a chosen table can be posed).
    void ShowQuestion() override;
    // True iff all five gaps hold their numbers; empties the wrong gaps and notes the first
    // of them in m_nFalseNumber. Meant for a table without empty gaps.
    bool CheckAnswer() override;
    // A number key: ignored in the hint state; else the multi-digit entry into the selected
    // gap, the selection moving on when the rule says so.
    void EnterKey(const eng::GameObject& key) override;
    // A table cell (a name of five characters or more), also in the hint state: a gap is
    // selected, another cell speaks its number.
    bool HandleNamedButton(eng::GameObject& button) override;

    // Selects gap 0 to 4 and glides the cursor to its cell.
    void SelectGap(int gap);
    // The cell of gap 0 to 4; -1 while there is no question.
    int GapCell(int gap) const;
    bool IsGap(int cell) const;
    int CellNumber(int cell) const { return m_nStartNumber + cell; }
    const GapTableLevel& Rule() const { return m_Rule; }

    void DeclareContract(eng::SceneContract& contract) const override;

protected:
    CGapTableMode(ModeLevel level, GapTableLevel rule) : CAnswerMode(level), m_Rule(rule) {}

    void BuildTables() override { m_nMondaiList.emplace(); }
    void DropTables() override;
    void ShowHintAnswer() override;
    // The selected gap's text.
    eng::Text* EntryText() override;
    // Every gap filled is the check's condition; an empty one turns the check down here.
    bool RefuseCheck() override;
    EntryState CheckedEntry() override { return EntryState::Given; }
    // CheckAnswer has already emptied the wrong gaps; the right ones keep their numbers.
    void ClearWrongEntry() override {}
    void AfterWrongCheck() override { SelectGap(m_nFalseNumber); }
    eng::GameObject* AnswerRow() override { return nullptr; }
    eng::GameObject* NextButton() override { return Part("#3"); }

private:
    eng::GameObject* Cell(int cell);
    eng::Text* CellText(int cell);
    eng::Image* CellImage(int cell);
    eng::Text* GapText(int gap);
    void OnCellTapped(int cell);

    GapTableLevel m_Rule;
};

} // namespace sansu
