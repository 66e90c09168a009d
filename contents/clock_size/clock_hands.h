#pragma once
// The clock's hand angles. A hand turns about the axis perpendicular to the screen: angle
// 0 (the same as 360) points at twelve and a smaller angle lies further clockwise, so
// hour h stands at 360 - 30h and minute m at 360 - 6m degrees. The scene draws each hand
// pointing at twelve at angle 0, pivoting at the clock's centre.
#include <optional>
#include <string_view>

namespace sansu {

inline constexpr float kDegreesPerHour = 30.0f;
inline constexpr float kDegreesPerMinute = 6.0f;
// Just before twelve, seen from the clockwise side: a turn from here towards an hour
// without wrap-around runs clockwise from twelve.
inline constexpr float kJustBeforeTwelve = 359.9f;

// 360 - 30h (hour 0 and 12 both point at twelve).
float HourAngle(int hour);
// 360 - 6m.
float MinuteAngle(int minute);
// The hour hand of h:m, moved on between the hour marks by half a degree a minute:
// 360 - 30h - m/2 (3:30 is 255).
float HourAngleAt(int hour, int minute);

// The four step buttons of the clock-setting exercise, by number.
enum class StepButton { HourForward = 0, HourBack = 1, MinuteForward = 2, MinuteBack = 3 };

// "PlusButton1" hour forward, "MinusButton1" hour back, "PlusButton2" minute forward,
// "MinusButton2" minute back; nothing for any other name.
std::optional<StepButton> StepButtonNamed(std::string_view name);
bool TurnsHourHand(StepButton button);

// The set value after one step: an hour 0 to 11 (0 stands for twelve) or a minute 0 to
// 59, wrapping round at both ends.
int SteppedValue(StepButton button, int value);

// How a hand turns to its new set value: first set at once to `preset` where the turn
// would otherwise take the long way round (across twelve), then turned to `target`
// without wrap-around. Forward steps thus always turn clockwise and back steps
// anticlockwise, by one mark.
struct HandStep {
    std::optional<float> preset;
    float target = 0;
};
HandStep StepTurn(StepButton button, int newValue);

} // namespace sansu
