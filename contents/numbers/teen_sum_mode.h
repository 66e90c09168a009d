#pragma once
// Teen sums without carrying (8_2: 13 + 4) and teen differences that stay at 10 or above
// (8_3: 17 - 5), on the teen answer row: the given numbers in "LeftText" and "RightText"
// with counter rows of 20 and 10 pictures, the answer typed with one key press ("10" to
// "19") into "AnswerText", whose row of 20 shows the answer.
#include "contents/common/teen_answer_row.h"

namespace sansu {

enum class TeenOperation { Addition, Subtraction };

// What tells the levels apart.
struct TeenSumLevel {
    TeenOperation operation;
    // The whole drawn without repeating the previous question's (both ends included): the
    // sum of an addition, the minuend of a subtraction. An addition's first number runs
    // from 10 to sum - 1; a subtraction's subtrahend from 1 to minuend - 10.
    int wholeLo;
    int wholeHi;
    bool countersFromStart;
};

class CTeenSumMode : public CTeenAnswerRowMode {
public:
    void CrateQuestion() override;
    const TeenSumLevel& Rule() const { return m_Rule; }

protected:
    CTeenSumMode(ModeLevel level, TeenSumLevel rule)
        : CTeenAnswerRowMode(level, rule.countersFromStart), m_Rule(rule) {}

private:
    TeenSumLevel m_Rule;
};

} // namespace sansu
