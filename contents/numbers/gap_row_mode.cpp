/*
 * Runs a question in which cells of a counting row are left blank. The draw fixes a start number
 * and the gap cells, and from these follow what a cell shows, what counts as right and what the
 * hint writes. Typed numbers live only in the cells' text fields, where the check reads them back.
 * With two gaps, key presses and cell taps both move the selection, so each change is followed by
 * a repaint.
 */
#include "contents/numbers/gap_row_mode.h"

#include <optional>
#include <string>
#include <vector>

#include "contents/common/draws.h"
#include "contents/common/number_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/sound_maneger.h"

namespace sansu {
namespace {

constexpr int kGapLo = 0;
constexpr int kGapHi = kGapRowCells - 1;
constexpr eng::Color kGapTextColor{1, 0, 0, 1};
constexpr eng::Color kNumberTextColor{0, 0, 0, 1};
constexpr eng::Color kCellColor = eng::Color::White();
constexpr eng::Color kActiveGapColor = eng::Color::FromBytes(255, 167, 167, 255);
constexpr std::string_view kCellNamePrefix = "Mondai";
constexpr std::string_view kCheckText = "かくにん";
constexpr std::string_view kMoveOnText = "つぎへ";

} // namespace

CGapRowMode::CGapRowMode(ModeLevel level, GapRowLevel rule) : CAnswerMode(level), m_Rule(rule) {}

void CGapRowMode::DeclareContract(eng::SceneContract& contract) const {
    // Not the common layout: no answer row and no next button.
    contract.Object("EventScript");
    contract.Object("FreeDraw");
    // Asking for the last index covers the whole row: child 4 can exist only if children 0 to 3
    // do. The keypad path below does the same with child 8.
    contract.ChildPath("#1/#" + std::to_string(kGapRowCells - 1) + "/#0");
    contract.ChildPath("#2/#" + std::to_string(kGapRowKeys - 1) + "/#0");
    contract.ChildPath("#3/#0/#0");
}

// --- the question ------------------------------------------------------------------------

void CGapRowMode::CrateQuestion() {
    DrawNoRepeat(m_Rule.startLo, m_Rule.startHi, m_nStartNumber);
    DrawNoRepeat(kGapLo, kGapHi, m_nMondaiNumber1);
    if (m_Rule.twoGaps) {
        eng::Random& random = eng::Current().random();
        // The first gap must be drawn before this, because the loop rules out both it and the
        // previous second gap. That excludes at most two of the five cells, so at least three
        // remain to hit.
        int second = m_nMondaiNumber2;
        while (second == m_nMondaiNumber2 || second == m_nMondaiNumber1) second = random.Range(kGapLo, kGapHi + 1);
        m_nMondaiNumber2 = second;
    }
}

// The twoGaps test matters: with one gap the second number is never drawn and keeps its initial 0,
// which would otherwise make cell 0 a gap.
bool CGapRowMode::IsGap(int cell) const {
    return cell == m_nMondaiNumber1 || (m_Rule.twoGaps && cell == m_nMondaiNumber2);
}

int CGapRowMode::ActiveGap() const {
    return m_Rule.twoGaps && m_nSelectNumber == 1 ? m_nMondaiNumber2 : m_nMondaiNumber1;
}

void CGapRowMode::ShowQuestion() {
    for (int cell = 0; cell < kGapRowCells; ++cell) {
        eng::Text* text = CellText(cell);
        if (!text) continue;
        const bool gap = IsGap(cell);
        text->SetText(gap ? std::string() : std::to_string(CellNumber(cell)));
        text->SetColor(gap ? kGapTextColor : kNumberTextColor);
    }
    DealKeys();
    SetCheckButtonText(kCheckText);
    // Example: gaps 3 and 1 give selection 1, so ActiveGap returns cell 1. PaintCells reads the
    // selection and therefore comes after it.
    if (m_Rule.twoGaps) {
        // The gap further left is filled first.
        m_nSelectNumber = m_nMondaiNumber1 > m_nMondaiNumber2 ? 1 : 0;
        PaintCells();
    }
}

// Deals 1 to 9 over the keys in a new order. EnterKey reads the value from the object's name and
// the label only shows it, so both get the same number. A missing label is logged and the deal
// goes on; a missing key ends it.
void CGapRowMode::DealKeys() {
    std::vector<int> numbers;
    for (int n = 1; n <= kGapRowKeys; ++n) numbers.push_back(n);
    TimeSeededShuffle(numbers);
    eng::GameObject* keys = Part("#2");
    if (!keys) return;
    for (int i = 0; i < kGapRowKeys; ++i) {
        eng::GameObject* key = keys->ChildOrNull(i);
        if (!key) {
            eng::LogError(Who() + ": the keypad of '" + gameObject().name() + "' has no key " + std::to_string(i));
            return;
        }
        const std::string name = std::to_string(numbers[i]);
        key->SetName(name);
        eng::GameObject* label = key->ChildOrNull(0);
        if (auto* text = label ? label->GetComponent<eng::Text>() : nullptr)
            text->SetText(name);
        else
            eng::LogError(Who() + ": key " + std::to_string(i) + " of '" + gameObject().name() + "' has no label text");
    }
}

// Overwrites whatever the child typed in the gaps. The button is relabelled because it moves on
// from the hint; ShowQuestion restores the first label.
void CGapRowMode::ShowHintAnswer() {
    for (int cell = 0; cell < kGapRowCells; ++cell)
        if (IsGap(cell))
            if (eng::Text* text = CellText(cell)) text->SetText(std::to_string(CellNumber(cell)));
    SetCheckButtonText(kMoveOnText);
}

eng::Text* CGapRowMode::EntryText() { return CellText(ActiveGap()); }

// Stops at the first gap that fails; a missing text field or text that does not parse fails too.
// Example: start 8 and step -1 make cell 2 stand for 6.
bool CGapRowMode::CheckAnswer() {
    for (int cell = 0; cell < kGapRowCells; ++cell) {
        if (!IsGap(cell)) continue;
        eng::Text* text = CellText(cell);
        const std::optional<int> number = text ? ParseDecimal(text->text()) : std::nullopt;
        if (!number || *number != CellNumber(cell)) return false;
    }
    return true;
}

// --- keys and cells ----------------------------------------------------------------------

void CGapRowMode::EnterKey(const eng::GameObject& key) {
    // The keys stay on screen during the hint, so without this test a press would overwrite the
    // numbers just filled in.
    if (m_bShowHint) return;
    const std::optional<int> number = ParseDecimal(key.name());
    if (!number) {
        eng::LogWarning(Who() + ": the key '" + key.name() + "' is named by no number; the press does nothing");
        return;
    }
    SetText(*number);
    if (auto* sound = CSoundManeger::Instance()) sound->PlaySound(*number);
}

// Replaces the gap's number instead of adding a digit. With two gaps the selection flips 0, 1, 0,
// so a third press in a row writes over the first.
void CGapRowMode::SetText(int nNumber) {
    if (eng::Text* text = CellText(ActiveGap())) text->SetText(std::to_string(nNumber));
    if (!m_Rule.twoGaps) return;
    m_nSelectNumber = m_nSelectNumber == 0 ? 1 : 0;
    PaintCells();
}

bool CGapRowMode::HandleNamedButton(eng::GameObject& button) {
    const std::string_view name = button.name();
    // Must come before the substr below, which throws when the name is shorter than the prefix.
    // "Mondai3" gives 3 and so cell 2, as names count from 1.
    if (!name.starts_with(kCellNamePrefix)) return false;
    const std::optional<int> number = ParseDecimal(name.substr(kCellNamePrefix.size()));
    if (!number || *number < 1 || *number > kGapRowCells) return false;
    CheckSelectedNumber(*number - 1);
    return true;
}

void CGapRowMode::CheckSelectedNumber(int nNumber) {
    if (nNumber < 0 || nNumber >= kGapRowCells) return;
    if (!IsGap(nNumber)) {
        if (auto* sound = CSoundManeger::Instance()) sound->PlaySound(CellNumber(nNumber));
        return;
    }
    if (!m_Rule.twoGaps) return; // the one gap is always the active one
    m_nSelectNumber = nNumber == m_nMondaiNumber1 ? 0 : 1;
    PaintCells();
}

// Repaints all five cells, so the previously active gap loses its colour without having to be
// remembered.
void CGapRowMode::PaintCells() {
    const int active = ActiveGap();
    for (int cell = 0; cell < kGapRowCells; ++cell)
        if (eng::Image* image = CellImage(cell)) image->SetColor(cell == active ? kActiveGapColor : kCellColor);
}

// --- scene parts -------------------------------------------------------------------------

eng::GameObject* CGapRowMode::Cell(int cell) { return Part("#1/#" + std::to_string(cell)); }

// Gives null when the cell, its child 0 or the text component is missing, so callers test the
// pointer before writing or reading.
eng::Text* CGapRowMode::CellText(int cell) {
    eng::GameObject* object = Cell(cell);
    if (!object) return nullptr;
    eng::GameObject* child = object->ChildOrNull(0);
    auto* text = child ? child->GetComponent<eng::Text>() : nullptr;
    if (!text) eng::LogError(Who() + ": cell '" + object->name() + "' has no number text (child 0)");
    return text;
}

eng::Image* CGapRowMode::CellImage(int cell) {
    eng::GameObject* object = Cell(cell);
    if (!object) return nullptr;
    auto* image = object->GetComponent<eng::Image>();
    if (!image) eng::LogError(Who() + ": cell '" + object->name() + "' has no image");
    return image;
}

void CGapRowMode::SetCheckButtonText(std::string_view text) {
    if (eng::GameObject* label = Part("#3/#0/#0")) {
        if (auto* field = label->GetComponent<eng::Text>())
            field->SetText(std::string(text));
        else
            eng::LogError(Who() + ": the check button of '" + gameObject().name() + "' has no text (child 0)");
    }
}

} // namespace sansu
