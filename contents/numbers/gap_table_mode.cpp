/*
 * Runs a table of twenty consecutive numbers with five gaps: it draws the question, lays it out,
 * routes digit keys to the selected gap and checks all gaps together. Code works with two indexes,
 * the gap (0 to 4) and the cell (0 to 19), and GapCell translates the first into the second
 * through m_nMondaiList. Entries are kept only in the cells' text fields. RefuseCheck and
 * CheckAnswer both leave the gap to return to in m_nFalseNumber, and RefuseCheck belongs before
 * CheckAnswer.
 */
#include "contents/numbers/gap_table_mode.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>

#include "contents/common/draws.h"
#include "contents/common/number_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/sound_maneger.h"

namespace sansu {
namespace {

constexpr const char* kTablePath = "#1/#0";
constexpr const char* kCursorPath = "#1/#1";
constexpr eng::Color kGapBackground{1, 1, 1, 1};
// Alpha 0 makes a number cell's background invisible, so only the gaps stand out as white boxes.
constexpr eng::Color kNumberBackground{1, 1, 1, 0};
constexpr eng::Color kGapTextColor{1, 0, 0, 1};
constexpr eng::Color kNumberTextColor{0, 0, 0, 1};

} // namespace

void CGapTableMode::DeclareContract(eng::SceneContract& contract) const {
    // Not the common layout: the table and cursor at child 1, the next button at child 3.
    contract.Object("EventScript");
    contract.Object("FreeDraw");
    contract.ChildPath(std::string(kTablePath) + "/#" + std::to_string(kGapTableCells - 1) + "/#0");
    contract.ChildPath(kCursorPath);
    contract.ChildPath("#2");
    contract.ChildPath("#3");
}

// --- the question ------------------------------------------------------------------------

void CGapTableMode::CrateQuestion() {
    if (!m_nMondaiList) m_nMondaiList.emplace(); // asked outside a run: make the list here
    m_nMondaiList->clear();
    DrawNoRepeat(m_Rule.startLo, m_Rule.startHi, m_nStartNumber);
    // Any five distinct cells: the first five of a shuffled list of all twenty, in order.
    std::vector<int> cells(kGapTableCells);
    std::iota(cells.begin(), cells.end(), 0);
    TimeSeededShuffle(cells);
    m_nMondaiList->assign(cells.begin(), cells.begin() + kGapTableGaps);
    // Sorting makes the gap index follow the table, so the lowest gap index is also the earliest
    // cell. Cells 17, 3, 9, 0, 12 become 0, 3, 9, 12, 17, and gap 2 is cell 9.
    std::sort(m_nMondaiList->begin(), m_nMondaiList->end());
}

// Without the list GapCell gives -1 and Cell(-1) gives null, so a later SelectGap moves no cursor
// and a key finds no field.
void CGapTableMode::DropTables() {
    if (!m_nMondaiList) return;
    m_nMondaiList->clear();
    m_nMondaiList.reset();
}

int CGapTableMode::GapCell(int gap) const {
    if (!m_nMondaiList || gap < 0 || gap >= static_cast<int>(m_nMondaiList->size())) return -1;
    return (*m_nMondaiList)[gap];
}

bool CGapTableMode::IsGap(int cell) const {
    return m_nMondaiList && std::find(m_nMondaiList->begin(), m_nMondaiList->end(), cell) != m_nMondaiList->end();
}

void CGapTableMode::ShowQuestion() {
    for (int cell = 0; cell < kGapTableCells; ++cell) {
        const bool gap = IsGap(cell);
        if (eng::Image* image = CellImage(cell)) image->SetColor(gap ? kGapBackground : kNumberBackground);
        if (eng::Text* text = CellText(cell)) {
            text->SetText(gap ? std::string() : std::to_string(CellNumber(cell)));
            text->SetColor(gap ? kGapTextColor : kNumberTextColor);
        }
    }
    SelectGap(0);
}

void CGapTableMode::ShowHintAnswer() {
    // The numbers go in red, as the child's entries do; nothing is spoken.
    for (int gap = 0; gap < kGapTableGaps; ++gap)
        if (eng::Text* text = GapText(gap)) text->SetText(std::to_string(CellNumber(GapCell(gap))));
}

eng::Text* CGapTableMode::EntryText() { return GapText(m_nSelectNumber); }

// --- the check ---------------------------------------------------------------------------

bool CGapTableMode::RefuseCheck() {
    int firstEmpty = -1;
    // The loop stops at the first empty gap. A gap whose text field is missing is passed over here
    // and fails in CheckAnswer instead.
    for (int gap = 0; gap < kGapTableGaps && firstEmpty < 0; ++gap) {
        const eng::Text* text = GapText(gap);
        if (text && text->text().empty()) firstEmpty = gap;
    }
    if (firstEmpty < 0) return false;
    m_nFalseNumber = firstEmpty;
    if (auto* sound = CSoundManeger::Instance()) sound->PlayWrong1();
    SelectGap(m_nFalseNumber);
    return true;
}

bool CGapTableMode::CheckAnswer() {
    m_nFalseNumber = 0;
    bool allRight = true;
    for (int gap = 0; gap < kGapTableGaps; ++gap) {
        eng::Text* text = GapText(gap);
        if (!text) {
            allRight = false; // already logged; a table without its gap cannot be right
            continue;
        }
        const std::optional<int> number = ParseDecimal(text->text());
        if (number && *number == CellNumber(GapCell(gap))) continue;
        text->SetText("");
        // allRight is still true only at the first failure, so later wrong gaps do not replace the
        // noted one: with gaps 1 and 3 wrong, m_nFalseNumber is 1.
        if (allRight) m_nFalseNumber = gap;
        allRight = false;
    }
    return allRight;
}

// --- keys, cells and the cursor ----------------------------------------------------------

void CGapTableMode::EnterKey(const eng::GameObject& key) {
    if (m_bShowHint) return;
    // The field is fetched before the selection can move, so the digit goes into the gap selected
    // at the press.
    eng::Text* field = EntryText();
    if (!field) return;
    const std::optional<EntryKeyResult> result = EnterDigitKey(m_Rule.entry, *field, key, Who());
    if (result && result->advanceSelection) SelectGap(NextSelection(m_nSelectNumber, kGapTableGaps));
}

// Only the length of the name separates cells from keys: "7" is left to the key handling, "Cell7"
// gives cell 7. The prefix itself is not compared, and a longer name that fits no cell still
// counts as handled, so a button with another job must be recognised before this call.
bool CGapTableMode::HandleNamedButton(eng::GameObject& button) {
    const std::string_view name = button.name();
    if (name.size() <= kGapTableCellPrefixLength) return false; // a number key
    const std::optional<int> cell = ParseDecimal(name.substr(kGapTableCellPrefixLength));
    if (!cell || *cell < 0 || *cell >= kGapTableCells) {
        eng::LogWarning(Who() + ": '" + button.name() + "' is named as no table cell 0 to 19; the press does nothing");
        return true;
    }
    OnCellTapped(*cell);
    return true;
}

void CGapTableMode::OnCellTapped(int cell) {
    // Looks the cell up among the gaps to get its gap index, which SelectGap needs. Without a
    // question GapCell gives -1, which matches no table cell.
    for (int gap = 0; gap < kGapTableGaps; ++gap) {
        if (GapCell(gap) == cell) {
            SelectGap(gap);
            return;
        }
    }
    const eng::Text* text = CellText(cell);
    if (!text) return;
    // The spoken number is read from the text on show, not computed with CellNumber.
    const std::optional<int> number = ParseDecimal(text->text());
    if (!number) {
        eng::LogWarning(Who() + ": cell " + std::to_string(cell) + " shows no number ('" + text->text() +
                        "'); the tap says nothing");
        return;
    }
    if (auto* sound = CSoundManeger::Instance()) sound->PlaySound(*number);
}

// The selection is stored even when the cursor or cell is missing, so typing does not depend on
// the cursor. The gap is not range-checked: outside 0 to 4 GapCell gives -1, the cursor stays put
// and EntryText returns null.
void CGapTableMode::SelectGap(int gap) {
    m_nSelectNumber = gap;
    eng::GameObject* cursor = Part(kCursorPath);
    eng::GameObject* cell = Cell(GapCell(gap));
    if (cursor && cell) GlideCursorTo(*cursor, *cell);
}

// --- scene parts -------------------------------------------------------------------------

eng::GameObject* CGapTableMode::Cell(int cell) {
    if (cell < 0) return nullptr; // no question yet
    eng::GameObject* table = Part(kTablePath);
    if (!table) return nullptr;
    eng::GameObject* object = table->ChildOrNull(cell);
    if (!object) eng::LogError(Who() + ": the table of '" + gameObject().name() + "' has no cell " + std::to_string(cell));
    return object;
}

// Null when the cell, its child or the text component is missing, so callers have to test the
// result before using it.
eng::Text* CGapTableMode::CellText(int cell) {
    eng::GameObject* object = Cell(cell);
    if (!object) return nullptr;
    eng::GameObject* child = object->ChildOrNull(0);
    auto* text = child ? child->GetComponent<eng::Text>() : nullptr;
    if (!text) eng::LogError(Who() + ": cell '" + object->name() + "' has no number text (child 0)");
    return text;
}

eng::Image* CGapTableMode::CellImage(int cell) {
    eng::GameObject* object = Cell(cell);
    if (!object) return nullptr;
    auto* image = object->GetComponent<eng::Image>();
    if (!image) eng::LogError(Who() + ": cell '" + object->name() + "' has no background image");
    return image;
}

eng::Text* CGapTableMode::GapText(int gap) { return CellText(GapCell(gap)); }

} // namespace sansu
