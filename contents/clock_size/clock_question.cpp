#include "contents/clock_size/clock_question.h"

#include "contents/common/draws.h"

namespace sansu {

int DrawClockHour(const ClockQuestionRule& rule, int& memory) { return DrawNoRepeat(1, rule.hourHi, memory); }

int DrawClockMinute(const ClockQuestionRule& rule, int& memory) {
    if (!rule.AsksMinutes()) return 0;
    // The memory only ever holds 0 or a drawn minute, a multiple of the step, so the
    // step count it stands for is exact.
    int steps = memory / rule.minuteStep;
    DrawNoRepeat(1, rule.minuteStepsHi, steps);
    memory = steps * rule.minuteStep;
    return memory;
}

} // namespace sansu
