/*
 * Takes an answer of three numbers, one key press per box. m_nSelectNumber is the shared state: a
 * box tap sets it, a key writes into that box and moves it on, and the cursor follows. The box
 * texts are the only record of the entry, so RefuseCheck and CheckAnswer read them back, and
 * EntryMatches then applies the mode's rule.
 */
#include "contents/common/three_box_entry.h"

#include <algorithm>
#include <optional>
#include <string>

#include "contents/common/number_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "shell/sound_maneger.h"

namespace sansu {
namespace {

constexpr float kCursorSeconds = 0.1f;

} // namespace

CThreeBoxEntryMode::CThreeBoxEntryMode(ModeLevel level, ThreeBoxRule rule) : CAnswerMode(level), m_Rule(rule) {}

void CThreeBoxEntryMode::DeclareContract(eng::SceneContract& contract) const {
    CAnswerMode::DeclareContract(contract);
    for (int box = 0; box < kThreeBoxCount; ++box) contract.ChildPath("#3/#" + std::to_string(box) + "/#0");
    contract.ChildPath("#3/#5");
}

// Any index other than 0 or 1 yields the answer number, so callers must keep to 0 to 2.
int CThreeBoxEntryMode::RightNumberOfBox(int box) const {
    switch (box) {
    case 0: return m_nLeftNumber;
    case 1: return m_nRightNumber;
    default: return m_nAnswerNumber;
    }
}

// --- selection ---------------------------------------------------------------------------

void CThreeBoxEntryMode::ResetThreeBoxEntry() {
    for (int box = 0; box < kThreeBoxCount; ++box)
        if (eng::Text* text = BoxTextAt(box)) text->SetText("");
    SelectBox(0);
}

void CThreeBoxEntryMode::SelectBox(int box) {
    // The selection is stored before the cursor moves, so keys still reach the right box when the
    // cursor object is missing and MoveCursorTo returns early.
    m_nSelectNumber = box;
    MoveCursorTo(box);
}

void CThreeBoxEntryMode::MoveCursorTo(int box) {
    eng::GameObject* cursor = Cursor();
    eng::GameObject* target = Box(box);
    if (!cursor || !target) return;
    // One move at a time: a quick second key sends the cursor straight on.
    eng::tween::Kill(*cursor);
    // Only x changes, so the cursor keeps its own height while it slides along the boxes.
    eng::tween::MoveX(*cursor, target->transform().position().x, kCursorSeconds);
}

// --- buttons -----------------------------------------------------------------------------

void CThreeBoxEntryMode::EnterKey(const eng::GameObject& key) {
    // The hint has filled the boxes with the right numbers; a key must not overwrite them.
    if (m_bShowHint) return;
    const std::optional<int> number = ParseDecimal(key.name());
    if (!number) {
        eng::LogWarning(Who() + ": the key '" + key.name() + "' is named by no number; the press does nothing");
        return;
    }
    if (auto* sound = CSoundManeger::Instance()) sound->PlaySound(*number);
    // The key's name replaces the whole text and is not appended: a key "12" enters 12 in one
    // press, and a second press on the same box starts over.
    if (eng::Text* box = BoxTextAt(m_nSelectNumber)) box->SetText(key.name());
    // The selection runs 0, 1, 2 and back to 0, so a fourth key overwrites the first box.
    SelectBox((m_nSelectNumber + 1) % kThreeBoxCount);
}

bool CThreeBoxEntryMode::HandleNamedButton(eng::GameObject& button) {
    const auto found = std::find(kThreeBoxNames.begin(), kThreeBoxNames.end(), button.name());
    // False passes the button on, so that a number key can still reach EnterKey.
    if (found == kThreeBoxNames.end()) return false;
    // The position in the name list doubles as the box index, so the list must stay in child
    // order.
    const int box = static_cast<int>(found - kThreeBoxNames.begin());
    SelectBox(box);
    // Without the hint a tap only selects, since speaking the number would give the answer away.
    if (m_bShowHint)
        if (auto* sound = CSoundManeger::Instance()) sound->PlaySound(RightNumberOfBox(box));
    return true;
}

// --- check and hint ----------------------------------------------------------------------

bool CThreeBoxEntryMode::AnyBoxEmpty() {
    for (int box = 0; box < kThreeBoxCount; ++box) {
        eng::Text* text = BoxTextAt(box);
        // A box without a text counts as empty, so the check is refused and not judged.
        if (!text || text->text().empty()) return true;
    }
    return false;
}

bool CThreeBoxEntryMode::RefuseCheck() {
    if (!AnyBoxEmpty()) return false;
    if (auto* sound = CSoundManeger::Instance()) sound->PlayWrong1();
    return true;
}

bool CThreeBoxEntryMode::CheckAnswer() {
    std::array<int, kThreeBoxCount> numbers{};
    for (int box = 0; box < kThreeBoxCount; ++box) {
        eng::Text* text = BoxTextAt(box);
        const std::optional<int> number = text ? ParseDecimal(text->text()) : std::nullopt;
        // A text that is no whole number makes the entry wrong.
        if (!number) return false;
        numbers[box] = *number;
    }
    return EntryMatches(numbers[0], numbers[1], numbers[2]);
}

bool CThreeBoxEntryMode::EntryMatches(int box0, int box1, int box2) const {
    if (m_Rule == ThreeBoxRule::InOrder)
        return box0 == m_nLeftNumber && box1 == m_nRightNumber && box2 == m_nAnswerNumber;
    const bool inOrder = box0 == m_nLeftNumber && box1 == m_nRightNumber;
    const bool swapped = box0 == m_nRightNumber && box1 == m_nLeftNumber;
    // For 3, 5 and 8, the entry 5, 3, 8 passes here but fails under InOrder; 8, 3, 5 fails under
    // both, because the answer must stand in the last box.
    return box2 == m_nAnswerNumber && (inOrder || swapped);
}

void CThreeBoxEntryMode::ShowHintAnswer() {
    // Boxes are filled in left, right, answer order even if the child entered the first two
    // swapped, which matches what a tap then speaks.
    for (int box = 0; box < kThreeBoxCount; ++box)
        if (eng::Text* text = BoxTextAt(box)) text->SetText(std::to_string(RightNumberOfBox(box)));
}

} // namespace sansu
