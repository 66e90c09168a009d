#include "contents/numbers/teen_sum_mode.h"

#include "contents/common/draws.h"
#include "engine/core/runtime.h"
#include "engine/services/random.h"

namespace sansu {
namespace {

constexpr int kTen = 10;
constexpr int kSubtrahendLo = 1;

} // namespace

void CTeenSumMode::CrateQuestion() {
    if (m_Rule.operation == TeenOperation::Addition) {
        // The sum must not repeat; the first number is 10 or more, so nothing carries.
        const Split split = DrawSplit(m_Rule.wholeLo, m_Rule.wholeHi, m_nAnswerNumber, kTen);
        m_nLeftNumber = split.part;
        m_nRightNumber = split.rest;
    } else {
        // The minuend must not repeat; the subtrahend leaves at least 10.
        const int minuend = DrawNoRepeat(m_Rule.wholeLo, m_Rule.wholeHi, m_nLeftNumber);
        m_nRightNumber = eng::Current().random().Range(kSubtrahendLo, minuend - kTen + 1);
        m_nAnswerNumber = minuend - m_nRightNumber;
    }
}

} // namespace sansu
