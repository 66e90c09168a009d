#include "contents/clock_size/clock_hands.h"

#include <cmath>

namespace sansu {
namespace {

constexpr int kHoursOnDial = 12;
constexpr int kMinutesOnDial = 60;
constexpr float kFullTurn = 360.0f;

// The % operator keeps the sign of a negative value, hence the added count: Wrap(-1, 12) goes from
// -1 to 11, and Wrap(12, 12) gives 0.
int Wrap(int value, int count) { return ((value % count) + count) % count; }

} // namespace

float HourAngle(int hour) { return kFullTurn - kDegreesPerHour * static_cast<float>(hour); }

float MinuteAngle(int minute) { return kFullTurn - kDegreesPerMinute * static_cast<float>(minute); }

float HourAngleAt(int hour, int minute) {
    return HourAngle(hour) - static_cast<float>(minute) * kHourHandDegreesPerMinute;
}

std::optional<StepButton> StepButtonNamed(std::string_view name) {
    if (name == "PlusButton1") return StepButton::HourForward;
    if (name == "MinusButton1") return StepButton::HourBack;
    if (name == "PlusButton2") return StepButton::MinuteForward;
    if (name == "MinusButton2") return StepButton::MinuteBack;
    return std::nullopt;
}

bool TurnsHourHand(StepButton button) { return button == StepButton::HourForward || button == StepButton::HourBack; }

int SteppedValue(StepButton button, int value) {
    switch (button) {
    case StepButton::HourForward: return Wrap(value + 1, kHoursOnDial);
    case StepButton::HourBack: return Wrap(value - 1, kHoursOnDial);
    case StepButton::MinuteForward: return Wrap(value + 1, kMinutesOnDial);
    case StepButton::MinuteBack: return Wrap(value - 1, kMinutesOnDial);
    }
    return value;
}

HandStep MinuteStepTurn(StepButton button, int v) {
    // Only the step onto or off twelve crosses the 0/360 seam; the preset puts the hand on
    // the side of the seam the turn starts from.
    switch (button) {
    case StepButton::MinuteForward:
        if (v == 1) return {359.0f, MinuteAngle(1)};
        if (v == 0) return {kDegreesPerMinute, 0.0f};
        return {std::nullopt, MinuteAngle(v)};
    case StepButton::MinuteBack:
        if (v == kMinutesOnDial - 1) return {0.0f, kDegreesPerMinute};
        if (v == 0) return {MinuteAngle(1), kFullTurn};
        return {std::nullopt, MinuteAngle(v)};
    case StepButton::HourForward:
    case StepButton::HourBack: break;
    }
    return {std::nullopt, MinuteAngle(v)};
}

float ShortWayEnd(float from, float to) {
    float delta = std::fmod(to - from, kFullTurn);
    if (delta < 0) delta += kFullTurn;
    if (delta >= kFullTurn / 2) delta -= kFullTurn;
    return from + delta;
}

HourHandSwing HourHandSwingOf(float start, float end, int minute) {
    const float intoHour = static_cast<float>(minute) * kHourHandDegreesPerMinute; // past the hour's mark
    // Clockwise it stops a minute short of the next mark, where the next hour would begin.
    if (end < start) return {start, end, end - (kDegreesPerHour - kHourHandDegreesPerMinute - intoHour), true};
    return {start, end, end + intoHour, false};
}

float HeldWithinSwing(const HourHandSwing& swing, float angle) {
    // The angles of the turn span at most half a turn and one hour: seen from their middle,
    // the reading (which drops whole turns) is unwrapped without doubt.
    const float middle = (swing.start + swing.bound) / 2.0f;
    const float unwrapped = ShortWayEnd(middle, angle);
    const bool beyond = swing.clockwise ? unwrapped < swing.bound : unwrapped > swing.bound;
    return beyond ? swing.bound : angle;
}

} // namespace sansu
