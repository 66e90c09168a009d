#pragma once
// The three-box entry: the child writes a whole equation - first number, second number,
// result - into the boxes "LeftText", "RightText" and "AnswerText" (children 0, 1, 2 of
// the answer row, each with its text at child 0), one key press per box. A selection
// cursor (child 5 of the answer row) shows the box the next key writes into.
//
//     a number key    outside the hint state: the number is spoken, the selected box
//                     takes the key's name, the selection moves on 0 -> 1 -> 2 -> 0
//     a box press     selects that box (also in the hint state, where the box's right
//                     number is then spoken)
//     the check       any box empty: wrong sound only, not counted; else the content's
//                     rule (EntryMatches). A wrong check keeps the boxes and the selection.
//     the hint        the three right numbers in the boxes
//
// The cursor follows the selection: its world x is tweened to the box's over 0.1 s; its
// y stays. A family calls ResetThreeBoxEntry() from its ShowQuestion.
#include <array>
#include <string_view>

#include "contents/common/answer_mode.h"

namespace sansu {

// How the boxes must be filled to be right.
enum class ThreeBoxRule {
    AddendsEitherOrder, // result in box 2; boxes 0 and 1 hold the two numbers in either order
    InOrder,            // boxes 0, 1, 2 hold m_nLeftNumber, m_nRightNumber, m_nAnswerNumber
};

inline constexpr int kThreeBoxCount = 3;
inline constexpr std::array<std::string_view, kThreeBoxCount> kThreeBoxNames{"LeftText", "RightText", "AnswerText"};

class CThreeBoxEntryMode : public CAnswerMode {
public:
    int m_nSelectNumber = 0; // the box the next number key writes into: 0, 1 or 2

    void EnterKey(const eng::GameObject& key) override;
    bool HandleNamedButton(eng::GameObject& button) override;
    bool CheckAnswer() override;
    void DeclareContract(eng::SceneContract& contract) const override;

    ThreeBoxRule Rule() const { return m_Rule; }
    // The right number of box 0, 1 or 2.
    int RightNumberOfBox(int box) const;

protected:
    CThreeBoxEntryMode(ModeLevel level, ThreeBoxRule rule);

    // The boxes emptied, the cursor sent to box 0, the selection 0.
    void ResetThreeBoxEntry();
    // Selects a box and moves the cursor there.
    virtual void SelectBox(int box);
    virtual void MoveCursorTo(int box);
    // The content's rule for three filled boxes; the default applies Rule().
    virtual bool EntryMatches(int box0, int box1, int box2) const;

    eng::Text* EntryText() override { return BoxTextAt(2); }
    bool RefuseCheck() override;          // a box is empty: the wrong sound only
    void ShowHintAnswer() override;       // the three right numbers
    void ClearWrongEntry() override {}    // a wrong check keeps what the child wrote

    eng::GameObject* Cursor() { return Part("#3/#5"); }
    bool AnyBoxEmpty();

private:
    ThreeBoxRule m_Rule;
};

} // namespace sansu
