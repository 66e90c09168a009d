/*
 * Turns taps on the number slots and sign buttons into an equation and judges it against the
 * current question. The numbers and the selection belong to the three-box base class, while the
 * sign lives only in its slot's text, which is written by a tap or the hint and read back by the
 * check. RefuseCheck deals with incomplete entries and CheckAnswer with the values. Scene objects
 * are looked up again at each use, and a missing one makes its step do nothing or the answer count
 * as not right.
 */
#include "contents/calc/four_slot_entry_mode.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "contents/common/answer_boxes.h"
#include "contents/common/number_text.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "shell/sound_maneger.h"

namespace sansu {
namespace {

constexpr float kCursorSeconds = 0.2f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 0.7f;
constexpr int kShakeVibrato = 20;
constexpr float kShakeRandomness = 90.0f;
// The sign buttons follow the keypad's timings: in over 0.2 s, out over 0.1 s.
constexpr float kSignButtonsInSeconds = 0.2f;
constexpr float kSignButtonsOutSeconds = 0.1f;

} // namespace

CFourSlotEntryMode::CFourSlotEntryMode(ModeLevel level) : CThreeBoxEntryMode(level, ThreeBoxRule::InOrder) {}

// Adds the two paths this class needs beyond the base's: the sign slot's text and the group of
// sign buttons. They must stay in step with SignSlot and SignButtons, which look up the same
// children.
void CFourSlotEntryMode::DeclareContract(eng::SceneContract& contract) const {
    CThreeBoxEntryMode::DeclareContract(contract);
    contract.ChildPath("#3/#3/#0");
    contract.ChildPath("#5");
}

eng::Text* CFourSlotEntryMode::SignText() {
    eng::GameObject* slot = SignSlot();
    return slot ? BoxText(slot, Who()) : nullptr;
}

void CFourSlotEntryMode::ResetFourSlotEntry() {
    if (eng::Text* sign = SignText()) sign->SetText("");
    ResetThreeBoxEntry();
    if (eng::GameObject* signs = SignButtons()) eng::tween::Scale(*signs, 1.0f, kSignButtonsInSeconds);
}

void CFourSlotEntryMode::MoveCursorTo(int slot) {
    eng::GameObject* cursor = Cursor();
    eng::GameObject* target = Box(slot);
    if (!cursor || !target) return;
    // A tap within 0.2 s of the last finds the cursor still moving; ending that move first keeps
    // two moves from pulling it towards different slots.
    eng::tween::Kill(*cursor);
    cursor->transform().SetSize(target->transform().size());
    const eng::Vec3 onSlot = target->transform().position();
    eng::tween::Move(*cursor, {onSlot.x, onSlot.y, 0.0f}, kCursorSeconds);
}

// --- buttons -----------------------------------------------------------------------------

bool CFourSlotEntryMode::HandleNamedButton(eng::GameObject& button) {
    // The position of a name in kThreeBoxNames is its slot number, so the order of that table
    // matters. A slot tap counts as handled even when the hint state keeps it from selecting;
    // other names return false.
    const auto slot = std::find(kThreeBoxNames.begin(), kThreeBoxNames.end(), button.name());
    if (slot != kThreeBoxNames.end()) {
        TapSlot(static_cast<int>(slot - kThreeBoxNames.begin()), button);
        return true;
    }
    if (button.name() == kPlusButtonName || button.name() == kMinusButtonName) {
        TapSign(button);
        return true;
    }
    return false;
}

void CFourSlotEntryMode::TapSlot(int slot, eng::GameObject& button) {
    // The slot says what it shows, whatever state the question is in.
    ReadAloudBox(button, Who());
    if (!m_bShowHint) SelectBox(slot);
}

void CFourSlotEntryMode::TapSign(eng::GameObject& button) {
    if (m_bShowHint) return;
    const eng::Text* label = BoxText(&button, Who());
    eng::Text* sign = SignText();
    // The label is copied as it stands and CheckAnswer compares it with kPlusSign, so the plus
    // button must carry exactly that full-width character.
    if (label && sign) sign->SetText(label->text());
}

// --- check and hint ----------------------------------------------------------------------

bool CFourSlotEntryMode::RefuseCheck() {
    CSoundManeger* sound = CSoundManeger::Instance();
    if (AnyBoxEmpty()) {
        if (sound) sound->PlayWrong1();
        return true;
    }
    const eng::Text* sign = SignText();
    if (sign && !sign->text().empty()) return false;
    if (sound) sound->PlayWarning();
    // A shake still running is left to finish: presses in a row do not stack shakes.
    if (eng::GameObject* slot = SignSlot(); slot && !eng::tween::IsTweening(*slot))
        eng::tween::ShakeScale(*slot, kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness, true);
    return true;
}

bool CFourSlotEntryMode::CheckAnswer() {
    std::array<int, kThreeBoxCount> numbers{};
    for (int slot = 0; slot < kThreeBoxCount; ++slot) {
        eng::Text* text = BoxTextAt(slot);
        const std::optional<int> number = text ? ParseDecimal(text->text()) : std::nullopt;
        // Text that does not parse as a number makes the whole answer wrong.
        if (!number) return false;
        numbers[slot] = *number;
    }
    const eng::Text* sign = SignText();
    if (!sign) return false;
    const bool plus = sign->text() == kPlusSign;
    // The three names compile only while kThreeBoxCount is 3.
    const auto [a, b, c] = numbers;
    if (IsAddition()) {
        // For 8 + 5, both 8 + 5 = 13 and 5 + 8 = 13 pass. Each pairing is tested whole, so 8 + 8 =
        // 13 fails.
        const bool addends = (a == m_nLeftNumber && b == m_nRightNumber) || (a == m_nRightNumber && b == m_nLeftNumber);
        return plus && c == m_nAnswerNumber && addends;
    }
    // Any sign text other than plus counts as minus here, an empty one included; RefuseCheck is
    // what turns an empty sign away. For 12 - 3, the entry 3 - 12 = 9 fails.
    return !plus && a == m_nLeftNumber && b == m_nRightNumber && c == m_nAnswerNumber;
}

void CFourSlotEntryMode::ClearWrongEntry() {
    for (int slot = 0; slot < kThreeBoxCount; ++slot)
        if (eng::Text* text = BoxTextAt(slot)) text->SetText("");
    if (eng::Text* sign = SignText()) sign->SetText("");
}

void CFourSlotEntryMode::ShowHintAnswer() {
    CThreeBoxEntryMode::ShowHintAnswer();
    if (eng::Text* sign = SignText()) sign->SetText(std::string(IsAddition() ? kPlusSign : kMinusSign));
    // Scaling to zero hides the buttons without deactivating them; ResetFourSlotEntry scales them
    // back to 1.
    if (eng::GameObject* signs = SignButtons()) eng::tween::Scale(*signs, 0.0f, kSignButtonsOutSeconds);
}

} // namespace sansu
