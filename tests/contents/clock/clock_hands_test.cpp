// The clock's hand angles and the step rules of the clock setting, as tables: where each
// hour and minute stands, how each step button changes the set value, and how the hand
// turns for it, also across twelve.
#include <gtest/gtest.h>

#include <cmath>

#include "contents/clock_size/clock_hands.h"
#include "engine/core/transform.h"

namespace {

using sansu::HandStep;
using sansu::StepButton;

// Tests the arithmetic behind the clock with no scene loaded: angles for hours and minutes, the
// wrap of the set value, and the turn each step button asks for. Angles fall as the hand moves
// clockwise, so twelve is 360 at value 0 and 0 at hour 12, and results are not folded into one
// turn: hour 30 gives -540. The tables check single steps, and the last test chains the stepped
// value and its turn to walk the dial twice in each direction.
TEST(ClockHandAngles, HoursAndMinutesStandCountedClockwiseFromTwelve) {
    struct Case {
        int value;
        float hour, minute;
    };
    const Case cases[] = {{0, 360, 360}, {1, 330, 354}, {3, 270, 342}, {6, 180, 324},
                          {9, 90, 306},  {11, 30, 294}, {12, 0, 288},  {30, -540, 180}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(sansu::HourAngle(c.value), c.hour) << "hour " << c.value;
        EXPECT_FLOAT_EQ(sansu::MinuteAngle(c.value), c.minute) << "minute " << c.value;
    }
    EXPECT_FLOAT_EQ(sansu::MinuteAngle(59), 6);
}

// The angle is 360 less 30 for each hour and half a degree for each minute: 11:50 gives 360 - 330
// - 25 = 5, and 1:05 gives 327.5.
TEST(ClockHandAngles, TheHourHandMovesOnHalfADegreeAMinute) {
    struct Case {
        int hour, minute;
        float angle;
    };
    const Case cases[] = {{3, 30, 255}, {1, 5, 327.5f}, {11, 50, 5}, {11, 59, 0.5f}, {6, 1, 179.5f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(sansu::HourAngleAt(c.hour, c.minute), c.angle) << c.hour << ":" << c.minute;
}

TEST(ClockStepButtons, NamesAndHands) {
    // The lookup returns an optional, and an empty one equals no button, so a name that is not
    // recognised fails here. The two names further down have to come back empty.
    EXPECT_EQ(sansu::StepButtonNamed("PlusButton1"), StepButton::HourForward);
    EXPECT_EQ(sansu::StepButtonNamed("MinusButton1"), StepButton::HourBack);
    EXPECT_EQ(sansu::StepButtonNamed("PlusButton2"), StepButton::MinuteForward);
    EXPECT_EQ(sansu::StepButtonNamed("MinusButton2"), StepButton::MinuteBack);
    EXPECT_FALSE(sansu::StepButtonNamed("KakuninnButton"));
    EXPECT_FALSE(sansu::StepButtonNamed("PlusButton3"));
    EXPECT_TRUE(sansu::TurnsHourHand(StepButton::HourForward));
    EXPECT_TRUE(sansu::TurnsHourHand(StepButton::HourBack));
    EXPECT_FALSE(sansu::TurnsHourHand(StepButton::MinuteForward));
    EXPECT_FALSE(sansu::TurnsHourHand(StepButton::MinuteBack));
}

// Hours run from 0 to 11 and minutes from 0 to 59; twelve o'clock is stored as 0, never as 12.
TEST(ClockStepButtons, StepsWrapRoundAtBothEnds) {
    struct Case {
        StepButton button;
        int from, to;
    };
    const Case cases[] = {
        {StepButton::HourForward, 0, 1},     {StepButton::HourForward, 10, 11}, {StepButton::HourForward, 11, 0},
        {StepButton::HourBack, 0, 11},       {StepButton::HourBack, 1, 0},      {StepButton::HourBack, 11, 10},
        {StepButton::MinuteForward, 0, 1},   {StepButton::MinuteForward, 58, 59}, {StepButton::MinuteForward, 59, 0},
        {StepButton::MinuteBack, 0, 59},     {StepButton::MinuteBack, 1, 0},    {StepButton::MinuteBack, 30, 29},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sansu::SteppedValue(c.button, c.from), c.to) << static_cast<int>(c.button) << " from " << c.from;
}

TEST(ClockStepButtons, TheMinuteHandsTurnTable) {
    struct Case {
        StepButton button;
        int value;
        std::optional<float> preset;
        float target;
    };
    const Case cases[] = {
        {StepButton::MinuteForward, 1, 359, 354}, {StepButton::MinuteForward, 0, 6, 0},
        {StepButton::MinuteForward, 2, {}, 348},  {StepButton::MinuteForward, 59, {}, 6},
        {StepButton::MinuteBack, 59, 0, 6},       {StepButton::MinuteBack, 0, 354, 360},
        {StepButton::MinuteBack, 1, {}, 354},     {StepButton::MinuteBack, 58, {}, 12},
    };
    for (const Case& c : cases) {
        const HandStep step = sansu::MinuteStepTurn(c.button, c.value);
        SCOPED_TRACE(testing::Message() << "button " << static_cast<int>(c.button) << " to " << c.value);
        EXPECT_EQ(step.preset, c.preset);
        EXPECT_FLOAT_EQ(step.target, c.target);
    }
}

// The turn a step makes from where the hand stood after the step before (the hand keeps
// its angle in [0, 360) and a turn runs straight from there, without wrap-around): the
// minute hand by its table, the hour hand the short way to the set time.
float TurnOfStep(StepButton button, int newValue, float standing, float& endsAt) {
    standing = eng::NormalizeDegrees(standing);
    if (sansu::TurnsHourHand(button)) {
        endsAt = sansu::ShortWayEnd(standing, sansu::HourAngle(newValue));
        return endsAt - standing;
    }
    const HandStep step = sansu::MinuteStepTurn(button, newValue);
    endsAt = step.target;
    return step.target - eng::NormalizeDegrees(step.preset.value_or(standing));
}

TEST(ClockStepButtons, ForwardAlwaysTurnsClockwiseAndBackAnticlockwiseByOneMarkAllRound) {
    struct Case {
        StepButton button;
        int marks;
        float markDegrees;
        float direction; // -1 clockwise (smaller angles), +1 anticlockwise
    };
    const Case cases[] = {{StepButton::HourForward, 12, 30, -1},
                          {StepButton::HourBack, 12, 30, +1},
                          {StepButton::MinuteForward, 60, 6, -1},
                          {StepButton::MinuteBack, 60, 6, +1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << static_cast<int>(c.button));
        // Twice round the dial from twelve, each step starting where the last one ended.
        int value = 0;
        float standing = 0;
        for (int i = 0; i < 2 * c.marks; ++i) {
            value = sansu::SteppedValue(c.button, value);
            const float turn = TurnOfStep(c.button, value, standing, standing);
            EXPECT_GT(turn * c.direction, 0) << "to " << value;
            EXPECT_LE(std::fabs(turn), c.markDegrees + 0.001f) << "to " << value;
            EXPECT_GE(std::fabs(turn), c.markDegrees - 1.001f) << "to " << value;
        }
        EXPECT_EQ(value, 0);
    }
}

TEST(ClockHandTurns, TheShortWayRoundEndsWithinHalfATurn) {
    struct Case {
        float from, to, end;
    };
    const Case cases[] = {{0, 330, -30},  {0, 30, 30},     {350, 10, 370},  {10, 350, -10},
                          {354, 6, 366},  {180, 0, 0},   {90, 270, -90},  {300, 300, 300},
                          {0, 359.9f, -0.1f}, {6, 359.9f, -0.1f}, {200, -15, 345}};
    for (const Case& c : cases)
        EXPECT_NEAR(sansu::ShortWayEnd(c.from, c.to), c.end, 1e-3f) << c.from << " to " << c.to;
}

// The swing of an out-back turn of the hour hand stops before the hand points at another
// hour than the one it shows.
TEST(ClockHandTurns, TheHourHandsSwingStaysInItsHour) {
    struct Case {
        float start;
        int hour, minute;
        bool clockwise;
        float bound; // as the hand would show it
    };
    const Case cases[] = {
        {0, 5, 55, true, 180.5f},   // twelve to 5:55 (182.5): up to 5:59, a minute before six
        {0, 5, 0, true, 180.5f},    // twelve to five: up to 5:59
        {0, 1, 0, true, 300.5f},    // twelve to one, the short way round
        {200, 5, 0, false, 210},    // back to five: no swing past its mark
        {150, 5, 30, false, 210},   // on to 5:30 (195) anticlockwise: back to five's mark
        {250, 5, 59, true, 180.5f}, // to 5:59 clockwise: nothing to spare before six
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute << " from " << c.start);
        const float end = sansu::ShortWayEnd(c.start, sansu::HourAngleAt(c.hour, c.minute));
        const sansu::HourHandSwing swing = sansu::HourHandSwingOf(c.start, end, c.minute);
        EXPECT_EQ(swing.clockwise, c.clockwise);
        EXPECT_NEAR(eng::NormalizeDegrees(swing.bound), c.bound, 1e-3f);
        // Angles of the turn are kept; those beyond the bound are held at it.
        EXPECT_NEAR(sansu::HeldWithinSwing(swing, eng::NormalizeDegrees(end)), eng::NormalizeDegrees(end), 1e-3f);
        const float past = c.clockwise ? swing.bound - 3 : swing.bound + 3;
        EXPECT_NEAR(sansu::HeldWithinSwing(swing, eng::NormalizeDegrees(past)), swing.bound, 1e-3f);
        EXPECT_NEAR(sansu::HeldWithinSwing(swing, eng::NormalizeDegrees(c.start)), eng::NormalizeDegrees(c.start),
                    1e-3f);
    }
}

} // namespace
