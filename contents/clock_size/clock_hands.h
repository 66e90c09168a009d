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
// The hour hand moves on half a degree a minute.
inline constexpr float kHourHandDegreesPerMinute = 0.5f;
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

// How the minute hand turns to its new set minute after a step of a minute button: first
// set at once to `preset` where the turn would otherwise take the long way round (across
// twelve), then turned to `target` without wrap-around. Forward steps thus always turn
// clockwise and back steps anticlockwise, by one mark.
struct HandStep {
    std::optional<float> preset;
    float target = 0;
};
HandStep MinuteStepTurn(StepButton button, int newMinute);

// The end angle of a turn from `from` to the hand position `to` the short way round: `to`
// moved by whole turns to lie within half a turn of `from`, so that a turn without
// wrap-around runs straight there.
float ShortWayEnd(float from, float to);

// How far a turn of the hour hand of h:m (`minute` m) from `start` to `end` may swing
// past its end and still point into hour h: turning clockwise (end below start) up to a
// minute before the next hour's mark, turning anticlockwise back to the mark of h itself
// (at a whole hour that allows no swing at all). `bound` lies on the same side of the
// seam as `end`.
struct HourHandSwing {
    float start = 0;
    float end = 0;
    float bound = 0;
    bool clockwise = false;
};
HourHandSwing HourHandSwingOf(float start, float end, int minute);
// `angle` (as the hand shows it, in [0, 360)) held within the swing: an angle of the turn
// that lies beyond the bound becomes the bound.
float HeldWithinSwing(const HourHandSwing& swing, float angle);

} // namespace sansu
