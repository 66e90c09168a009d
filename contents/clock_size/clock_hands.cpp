/*
 * Converts clock values to hand angles and works out the one-mark moves of the step buttons. A
 * button name becomes a StepButton, SteppedValue gives the new hour or minute, and StepTurn takes
 * that new value, not the old one, to find the angles. No state is kept here; the caller holds the
 * value and turns the hand.
 */
#include "contents/clock_size/clock_hands.h"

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

float HourAngleAt(int hour, int minute) { return HourAngle(hour) - static_cast<float>(minute) / 2.0f; }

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

HandStep StepTurn(StepButton button, int v) {
    // Only the step onto or off twelve crosses the 0/360 seam; the preset puts the hand on
    // the side of the seam the turn starts from.
    switch (button) {
    case StepButton::HourForward:
        // The hand leaves twelve, where it may stand at 0; from there 330 would be the long way
        // round, while from 359 it is a short clockwise turn.
        if (v == 1) return {359.0f, HourAngle(1)};
        if (v == 0) return {kDegreesPerHour, 0.0f};
        return {std::nullopt, HourAngle(v)};
    case StepButton::HourBack:
        // Stepping back from twelve to eleven runs from 0 up to 30; a hand left at 360 would
        // otherwise go the long way down.
        if (v == kHoursOnDial - 1) return {0.0f, kDegreesPerHour};
        if (v == 0) return {HourAngle(1), kFullTurn};
        return {std::nullopt, HourAngle(v)};
    case StepButton::MinuteForward:
        if (v == 1) return {359.0f, MinuteAngle(1)};
        if (v == 0) return {kDegreesPerMinute, 0.0f};
        return {std::nullopt, MinuteAngle(v)};
    case StepButton::MinuteBack:
        if (v == kMinutesOnDial - 1) return {0.0f, kDegreesPerMinute};
        // Stepping back from minute 1 ends at 360 rather than 0, so the angle keeps rising from
        // 354.
        if (v == 0) return {MinuteAngle(1), kFullTurn};
        return {std::nullopt, MinuteAngle(v)};
    }
    return {};
}

} // namespace sansu
