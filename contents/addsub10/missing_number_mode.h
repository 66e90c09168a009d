#pragma once
// Missing-number addition (a + ? = S, ? + b = S) and subtraction (M - ? = d, ? - s = d):
// the one-digit exercise with the result given in the answer box and one operand box
// left blank. The blank changes sides with every question; the child types the missing
// number into it with one key press, in red.
//
// Same mode object layout as the one-digit modes (child 2 keypad, child 3 the boxes left,
// right, answer with their counter rows, child 4 the next button).
#include "contents/addsub10/one_digit_mode.h"

namespace sansu {

class CMissingNumberMode : public COneDigitMode {
public:
    // True: the left box is the blank of the current question; false: the right box.
    // Starts true and flips before every question, so the first question's blank is the
    // right box; the alternation runs on across hints, next buttons and level restarts.
    bool m_bLeft = true;

    void CrateQuestion() override;
    // The number the blank stands for.
    int MissingNumber() const { return m_bLeft ? m_nLeftNumber : m_nRightNumber; }

protected:
    using COneDigitMode::COneDigitMode;

    void ShowQuestion() override;
    eng::Text* EntryText() override;
    int ExpectedAnswer() const override { return MissingNumber(); }

private:
    // The blank box looks selected, the given one plain.
    void MarkBox(int box, bool blank);
};

} // namespace sansu
