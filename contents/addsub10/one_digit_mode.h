#pragma once
// One-digit addition (a + b = ?) and subtraction (M - s = ?): the child sees the two
// given numbers in the left and right boxes, each with a counter row of ten pictures, and
// types the result into the answer box with one key press.
//
// Mode object: child 2 the keypad, child 3 the answer row (box 0 left, 1 right, 2 answer;
// each box: child 0 its text, child 1 its counter row of 10 images), child 4 the next
// button. The check button and the signs are scene data the mode does not touch.
#include "contents/common/answer_mode.h"

namespace sansu {

enum class OneDigitOperation { Addition, Subtraction };

// What tells the levels apart.
struct OneDigitLevel {
    OneDigitOperation operation;
    // The whole of the question, drawn without repeating the previous one (both ends
    // included): the sum of an addition, the minuend of a subtraction. The drawn part (the
    // first addend, the subtrahend) runs from partLo to whole - 1.
    int wholeLo;
    int wholeHi;
    // Counter rows shown from the question's start; otherwise they appear with the hint.
    bool countersFromStart;
    // The drawn part's lowest value (0 lets a subtraction take away nothing).
    int partLo = 1;
};

inline constexpr int kOneDigitCounterImages = 10;

class COneDigitMode : public CAnswerMode {
public:
    void CrateQuestion() override;
    void DeclareContract(eng::SceneContract& contract) const override;

    const OneDigitLevel& Rule() const { return m_Rule; }

protected:
    COneDigitMode(ModeLevel level, OneDigitLevel rule);

    void ShowQuestion() override;
    void ShowHintAnswer() override;
    eng::Text* EntryText() override;

private:
    void LayOutCounterRows();
    void HideCounterRows();

    OneDigitLevel m_Rule;
};

} // namespace sansu
