#pragma once
// Carrying addition (11_2: 8 + 5 = 13) on the teen answer row: a first addend from 6 to 9
// that never repeats the previous question's, a second addend that takes the sum to 10 or
// more, and the sum typed with one key press. The counter rows hold 10 pictures for each
// addend and 20 for the sum.
#include "contents/common/teen_answer_row.h"

namespace sansu {

// What tells the levels apart; ranges include both ends.
struct CarryAdditionLevel {
    int leftLo;  // first addend, drawn without repeating the previous one
    int leftHi;
    int rightLo; // second addend, drawn freely
    int rightHi;
    bool countersFromStart;
};

inline constexpr TeenCounterRows kCarryAdditionRows{10, 10, 20};

class CCarryAdditionMode : public CTeenAnswerRowMode {
public:
    void CrateQuestion() override;
    const CarryAdditionLevel& Rule() const { return m_Rule; }

protected:
    CCarryAdditionMode(ModeLevel level, CarryAdditionLevel rule)
        : CTeenAnswerRowMode(level, rule.countersFromStart, kCarryAdditionRows), m_Rule(rule) {}

private:
    CarryAdditionLevel m_Rule;
};

} // namespace sansu
