/*
 * Draws the two addends of a carrying addition and stores their sum as the answer.
 */
#include "contents/calc/carry_addition_mode.h"

#include "contents/common/draws.h"
#include "engine/core/runtime.h"
#include "engine/services/random.h"

namespace sansu {

void CCarryAdditionMode::CrateQuestion() {
    m_nLeftNumber = DrawNoRepeat(m_Rule.leftLo, m_Rule.leftHi, m_nLeftNumber);
    // Range excludes its upper end; + 1 admits rightHi.
    m_nRightNumber = eng::Current().random().Range(m_Rule.rightLo, m_Rule.rightHi + 1);
    m_nAnswerNumber = m_nLeftNumber + m_nRightNumber;
}

} // namespace sansu
