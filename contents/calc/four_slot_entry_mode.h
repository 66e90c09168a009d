#pragma once
// The four-slot equation entry: the child builds a whole equation - first number, sign,
// second number, result - one press per slot. It is the three-box entry (the number slots
// "LeftText", "RightText", "AnswerText" at answer-row children 0, 1, 2 with the selection
// cursor at child 5) with a fourth slot for the sign (answer-row child 3, its text at
// child 0), filled by the sign buttons "PluseButton" and "MinuseButton" (mode object
// child 5).
//
//     a number key    outside the hint state: the selected slot takes the key's name,
//                     the number is spoken, the selection moves on 0 -> 1 -> 2 -> 0
//     a slot tap      speaks the number the slot shows (also in the hint state); outside
//                     the hint state it selects the slot
//     a sign button   outside the hint state: its label (child 0) goes into the sign slot
//     the check       a number slot empty: the wrong sound only; the sign slot empty: the
//                     warning sound and a shake of the sign slot; neither is counted. A
//                     wrong check empties all four slots and leaves the selection.
//     the hint        the whole equation with its sign
//
// The cursor takes the selected slot's size at once and moves onto it (x and y) in 0.2 s.
// The sign buttons are mode object child 5, apart from the keypad, so that relabelling
// the keys leaves them in place; they leave and come back with the keypad at the hint and
// at the next question.
#include <string_view>

#include "contents/common/three_box_entry.h"

namespace sansu {

inline constexpr std::string_view kPlusSign = "＋";
inline constexpr std::string_view kMinusSign = "－";
inline constexpr std::string_view kPlusButtonName = "PluseButton";
inline constexpr std::string_view kMinusButtonName = "MinuseButton";
inline constexpr int kSignSlot = 3;

class CFourSlotEntryMode : public CThreeBoxEntryMode {
public:
    bool HandleNamedButton(eng::GameObject& button) override;
    // Slots 0, 1, 2 read as numbers and the sign: an addition is right with its addends in
    // either order, a subtraction only in the story's order.
    bool CheckAnswer() override;
    void DeclareContract(eng::SceneContract& contract) const override;

    // True when the question is an addition (the hint writes "＋", else "－").
    virtual bool IsAddition() const = 0;

protected:
    explicit CFourSlotEntryMode(ModeLevel level);

    // The four slots emptied, slot 0 selected and the cursor sent there.
    void ResetFourSlotEntry();
    void MoveCursorTo(int slot) override;
    bool RefuseCheck() override;
    void ClearWrongEntry() override;
    void ShowHintAnswer() override;

    eng::GameObject* SignSlot() { return Part("#3/#3"); }
    eng::GameObject* SignButtons() { return Part("#5"); }
    eng::Text* SignText();

private:
    void TapSlot(int slot, eng::GameObject& button);
    void TapSign(eng::GameObject& button);
};

} // namespace sansu
