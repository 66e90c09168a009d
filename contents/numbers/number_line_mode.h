#pragma once
// The number-line segment (15_3): a piece of the number line from a multiple of ten to the
// next one with its nine ticks between. The answer box stands above one tick and the child
// types the number at that tick digit by digit; the hint writes and speaks it.
//
// Mode object:
//   child 1.0      the segment
//   child 1.0.0    the answer box, moved along x to the asked tick; its child 0 the answer
//   child 1.0.1    the ticks: child k (0 to 10) stands at the point 10s + k
//   child 1.0.2.0  text: the left end's label (10s); child 1.0.3.0 the right end's (10s + 10)
//   child 2        keypad (keys "0" to "9"), child 3 the next button; "KakuninnButton"
//                  anywhere by name.
#include "contents/common/answer_mode.h"
#include "contents/common/multi_digit_entry.h"

namespace sansu {

struct NumberLineLevel {
    // The tens s of the segment's left end, drawn without repeating the previous one.
    int tensLo;
    int tensHi;
    MultiDigitEntry entry;
};

// The ticks between the ends that a question may ask.
inline constexpr int kNumberLineTickLo = 1;
inline constexpr int kNumberLineTickHi = 9;

class CNumberLineMode : public CAnswerMode {
public:
    // s: the segment runs from 10s to 10s + 10 (0 before the first question).
    int m_nStartNumber = 0;
    // The asked tick k, 1 to 9; -1 before the first question, so its first draw is free.
    int m_nSelectNumber = -1;

    void CrateQuestion() override;
    // A number key: ignored in the hint state; else the level's multi-digit entry.
    void EnterKey(const eng::GameObject& key) override;
    // The number at the asked tick: 10s + k.
    int NumberAsked() const { return 10 * m_nStartNumber + m_nSelectNumber; }
    const NumberLineLevel& Rule() const { return m_Rule; }

    void DeclareContract(eng::SceneContract& contract) const override;

protected:
    CNumberLineMode(ModeLevel level, NumberLineLevel rule) : CAnswerMode(level), m_Rule(rule) {}

    void ShowQuestion() override;
    void ShowHintAnswer() override;
    eng::Text* EntryText() override;
    int ExpectedAnswer() const override { return NumberAsked(); }
    eng::GameObject* AnswerRow() override { return nullptr; }
    eng::GameObject* NextButton() override { return Part("#3"); }

private:
    void WriteLabel(const char* path, int number);

    NumberLineLevel m_Rule;
};

} // namespace sansu
