#pragma once
// The times the clock exercises ask: an hour drawn without repeating the previous one,
// then a minute by the level's rule, also without repeating the previous one. Both ends
// of every range are included.
namespace sansu {

struct ClockQuestionRule {
    int hourHi = 11;          // hours 1 to hourHi (11: twelve o'clock is never asked)
    // Minutes minuteStep * k with k from 1 to minuteStepsHi; a step of 0 asks whole hours
    // (the minute is always 0).
    int minuteStep = 0;
    int minuteStepsHi = 0;

    bool AsksMinutes() const { return minuteStep > 0; }
};

// The hour, 1 to rule.hourHi, differing from `memory` (the previous hour, 0 at first),
// which it then holds.
int DrawClockHour(const ClockQuestionRule& rule, int& memory);
// The minute by the rule, differing from `memory` (the previous minute, 0 at first),
// which it then holds; 0 for whole hours (the memory is left alone).
int DrawClockMinute(const ClockQuestionRule& rule, int& memory);

} // namespace sansu
