#pragma once
// Borrowing subtraction (12_2 and 12_3: 13 - 9 = 4) on the teen answer row: a minuend from
// 11 to 18 whose ones are fewer than the subtrahend, a one-digit answer typed with one key
// press. Every counter is hidden until the hint, which shows the method by colour: red
// counters belong to the ten, blue ones to the ones.
//
//   12_2 (from the ten): 13 - 9 is 10 - 9 = 1, then 1 + 3 = 4; the answer's row shows
//        10 - s red counters (what is left of the ten) and then M - 10 blue ones.
//   12_3 (ones first):   12 - 3 is 12 - 2 = 10, then 10 - 1 = 9; the subtrahend's row
//        shows M - 10 blue counters (taken from the ones) and then red ones (from the ten).
//
// In both, the minuend's row has 10 red counters and M - 10 blue ones. The colours are set
// with the question; the rows the method does not colour keep the scene's colours.
#include "contents/common/teen_answer_row.h"
#include "engine/core/math.h"

namespace sansu {

enum class BorrowMethod {
    FromTheTen, // 12_2
    OnesFirst,  // 12_3
};

// Which number leads the question and is kept from repeating the previous one.
enum class BorrowDraw {
    MinuendFirst,    // M no-repeat from minuendLo to minuendHi, then s from subtrahendLo to subtrahendHi
    SubtrahendFirst, // s no-repeat from subtrahendLo to subtrahendHi, then M from minuendLo to s + 9
};

// Ranges include both ends.
struct BorrowLevel {
    BorrowMethod method = BorrowMethod::FromTheTen;
    BorrowDraw draw = BorrowDraw::MinuendFirst;
    int minuendLo = 0;
    int minuendHi = 0; // unused with SubtrahendFirst
    int subtrahendLo = 0;
    int subtrahendHi = 0;
};

inline constexpr eng::Color kTenCounterColor{1, 0, 0, 1};  // red
inline constexpr eng::Color kOnesCounterColor{0, 0, 1, 1}; // blue

class CBorrowingMode : public CTeenAnswerRowMode {
public:
    void CrateQuestion() override;
    const BorrowLevel& Rule() const { return m_Rule; }

protected:
    CBorrowingMode(ModeLevel level, BorrowLevel rule)
        : CTeenAnswerRowMode(level, false, TeenCounterRows{20, 10, 20}), m_Rule(rule) {}

    // The question's numbers, every counter hidden, and the counters coloured for the hint.
    void ShowQuestion() override;

private:
    void ColourCounters();

    BorrowLevel m_Rule;
};

} // namespace sansu
