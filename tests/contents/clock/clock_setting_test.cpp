// "Menu9_3ContentsScene", setting the clock: the asked times per level, the step buttons
// with their hold-to-repeat timing (press, hold, release, the return to the level menu
// killing the timer), the hands' turns, the check and the hint, and each level played to
// its end by reading the asked time off the screen and setting the hands to it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "contents/clock/clock_fixture.h"
#include "contents/clock_size/clock_hands.h"
#include "contents/clock_size/clock_setting_mode.h"
#include "contents/common/mode_button.h"
#include "support/scene_validation.h"

namespace {

using contentstest::ContentsScene;
using sansu::CClockSettingMode;

// Drives the clock exercise mostly the way a player does: taps go through the hit test, frames are
// advanced by hand, and the result is read from the mode's fields, the hands' rotations, the
// sounds and the stored progress. ClockSetting wraps the headless scene, and its helpers build on
// each other, from a single press up to setting a whole time. Set times are counted in steps from
// twelve o'clock, so the tests let the hands' swing back end before they begin a new setting.
// Where the screen cannot produce a wanted case, a test writes the mode's fields or calls its
// methods directly. Parameterized suites repeat one rule over levels, buttons or chosen times.
constexpr const char* kScene = "Menu9_3ContentsScene";

// Owns one running scene per instance, so tests share no clock state. The lookups dereference
// their result without a check, so a path or name must exist in the current level's panel.
class ClockSetting {
public:
    // A fixed seed makes the asked times repeatable. Levels are opened here, before Start enters
    // the scene and pages the menu to a level; a test that looks at the unlocking itself passes
    // false.
    explicit ClockSetting(uint64_t seed, bool allLevels = true) : m_scene(kScene, seed) {
        if (allLevels) clocktest::OpenAllLevels(m_scene, 3);
    }
    ContentsScene& scene() { return m_scene; }
    eng::HeadlessApp& app() { return m_scene.app(); }
    void Start(int level) {
        m_scene.Enter();
        m_scene.StartLevel(level);
    }
    // Level 0 means the level last started, or level 1 if none was. The cast is to a reference, so
    // a panel with another kind of mode throws instead of giving null.
    CClockSettingMode& Mode(int level = 0) { return dynamic_cast<CClockSettingMode&>(m_scene.Mode(level)); }
    eng::GameObject& Object(const std::string& path) { return *m_scene.Panel().ResolvePath(path); }
    eng::GameObject& Button(const std::string& name) { return *m_scene.Panel().FindInSubtree(name); }
    eng::GameObject& HourHand() { return Object("#1/#3"); }
    eng::GameObject& MinuteHand() { return Object("#1/#2"); }
    eng::GameObject& StepPanel() { return Object("#3"); }
    // Reads the number the player sees, not the mode's field, so a wrong text on the screen makes
    // the played levels fail. std::stoi ignores text after the digits and throws when there is no
    // number.
    int AskedHour() { return std::stoi(Object("#2/#0/#0").GetComponent<eng::Text>()->text()); }
    int AskedMinute() { return std::stoi(Object("#2/#1/#0").GetComponent<eng::Text>()->text()); }

    // A step button pressed and released one frame later.
    void TapStep(const std::string& name) { EXPECT_TRUE(m_scene.Tap(Button(name))) << name; }
    // Leaves the pointer down and advances no frame, so the caller can look at the state right
    // after the press. Each Hold needs a Release of the same button.
    void Hold(const std::string& name) { app().Press(app().CentreOf(Button(name))); }
    void Release(const std::string& name) { app().Release(app().CentreOf(Button(name))); }

    // Steps the hands from twelve o'clock to h:m the short way for the minutes.
    void SetHands(int hour, int minute) {
        // The steps are relative, so the hands must stand at 0:00 beforehand. Twelve needs no hour
        // step, since 12 % 12 is 0.
        for (int i = 0; i < hour % 12; ++i) TapStep("PlusButton1");
        // The minute wraps in both directions: 5:53 takes five hour steps and seven minute steps
        // back, not 53 forward. The hour and minute counts are independent, so crossing twelve
        // does not spoil the hour set before.
        if (minute <= 30)
            for (int i = 0; i < minute; ++i) TapStep("PlusButton2");
        else
            for (int i = 0; i < 60 - minute; ++i) TapStep("MinusButton2");
        app().Wait(0.15f); // the last turn ends
    }
    // Press also waits 0.25 s, longer than the 0.2 s delay of a button's action, so the check has
    // been judged when this returns.
    void PressCheck() { m_scene.Press(Button("KakuninnButton")); }

private:
    ContentsScene m_scene;
};

// --- the asked times ---------------------------------------------------------------------

struct QuestionCase {
    // One row of the rule table. The minute bounds are inclusive and are not read when minuteStep
    // is 0, which also keeps the modulus away from zero.
    int level;
    int minuteStep;  // 0: whole hours
    int minuteLo, minuteHi;
};

std::string LevelName(const ::testing::TestParamInfo<QuestionCase>& info) {
    return contentstest::ModeObjectOfLevel(info.param.level);
}

class ClockSettingQuestions : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(ClockSettingQuestions, FollowTheLevelsRule) {
    const QuestionCase c = GetParam();
    // The mode is asked for questions directly and no level is started, so the levels need not be
    // opened first.
    ContentsScene scene(kScene, 5);
    scene.Enter();
    auto& mode = dynamic_cast<CClockSettingMode&>(scene.Mode(c.level));
    EXPECT_EQ(mode.m_nJikanNumber, 0) << "the memories start at 0";
    EXPECT_EQ(mode.m_nBunNumber, 0);
    std::set<int> hours, minutes;
    // Matches the mode's memories, which start at 0. No valid hour is 0, and neither is a minute
    // in levels 2 and 3, so the first question passes the no-repeat checks like the later ones.
    int previousHour = 0, previousMinute = 0;
    // Many draws, so that every permitted hour and minute turns up at least once for the counts
    // after the loop. The fixed seed keeps the outcome the same on each run.
    for (int i = 0; i < 2000; ++i) {
        mode.CrateQuestion();
        const int h = mode.m_nJikanNumber, m = mode.m_nBunNumber;
        ASSERT_GE(h, 1);
        ASSERT_LE(h, 12);
        ASSERT_NE(h, previousHour) << "question " << i;
        if (c.minuteStep == 0) {
            ASSERT_EQ(m, 0);
        } else {
            ASSERT_GE(m, c.minuteLo);
            ASSERT_LE(m, c.minuteHi);
            ASSERT_EQ(m % c.minuteStep, 0);
            ASSERT_NE(m, previousMinute) << "question " << i;
        }
        hours.insert(h);
        minutes.insert(m);
        previousHour = h;
        previousMinute = m;
    }
    EXPECT_EQ(hours.size(), 12u) << "twelve o'clock is asked too";
    // Both ends count, hence the + 1: level 2 gives (55 - 5) / 5 + 1 = 11 minutes and level 3
    // gives 59. Whole hours know only the minute 0.
    const size_t expectedMinutes = c.minuteStep == 0 ? 1 : (c.minuteHi - c.minuteLo) / c.minuteStep + 1;
    EXPECT_EQ(minutes.size(), expectedMinutes);
}

INSTANTIATE_TEST_SUITE_P(Menu9_3, ClockSettingQuestions,
                         ::testing::Values(QuestionCase{1, 0, 0, 0}, QuestionCase{2, 5, 5, 55},
                                           QuestionCase{3, 1, 1, 59}),
                         LevelName);

TEST(ClockSettingCheck, JudgesTheSetTimeWithTwelveSetAsZero) {
    ContentsScene scene(kScene, 5);
    scene.Enter();
    auto& mode = dynamic_cast<CClockSettingMode&>(scene.Mode(3));
    struct Case {
        int askedHour, askedMinute, setHour, setMinute;
        bool right;
    };
    // Asked hours run from 1 to 12 but set hours from 0 to 11, so 12:30 must match 0:30. The wrong
    // rows miss by a single minute or a single hour, and 11:00 against 0:00 shows that 0 stands
    // for twelve alone.
    const Case cases[] = {{12, 0, 0, 0, true},   {12, 30, 0, 30, true}, {1, 5, 1, 5, true},  {1, 5, 1, 6, false},
                          {11, 0, 0, 0, false},  {3, 59, 3, 59, true},  {3, 59, 4, 59, false}};
    for (const Case& c : cases) {
        mode.m_nJikanNumber = c.askedHour;
        mode.m_nBunNumber = c.askedMinute;
        mode.m_nSelectJikan = c.setHour;
        mode.m_nSelectBun = c.setMinute;
        EXPECT_EQ(mode.CheckAnswer(), c.right)
            << c.askedHour << ":" << c.askedMinute << " set " << c.setHour << ":" << c.setMinute;
    }
}

// --- steps and turns ---------------------------------------------------------------------

TEST(ClockSettingSteps, TheHourHandStepsOneMarkEitherWayAcrossTwelve) {
    ClockSetting clock(21);
    clock.Start(1);
    auto& mode = clock.Mode();
    // Lets the 0.2 s swing of the hands back to twelve end, so that the angles below come from the
    // steps alone.
    clock.app().Wait(0.3f);
    clock.TapStep("MinusButton1");
    clock.app().Wait(0.2f);
    EXPECT_EQ(mode.m_nSelectJikan, 11) << "back from twelve is eleven";
    // Angles grow anticlockwise from twelve, 30 degrees an hour: eleven is 360 - 11 * 30 = 30.
    EXPECT_NEAR(clocktest::Angle(clock.HourHand()), 30, 0.01);
    clock.TapStep("PlusButton1");
    clock.app().Wait(0.2f);
    EXPECT_EQ(mode.m_nSelectJikan, 0) << "forward from eleven is twelve";
    // A hand at twelve may read as 0 or as just under 360. Gap measures round the circle, where a
    // plain difference could come out near 360.
    EXPECT_NEAR(clocktest::Gap(clocktest::Angle(clock.HourHand()), 0), 0, 0.01);
    EXPECT_EQ(mode.m_nSelectBun, 0) << "the hour buttons leave the minute";
    EXPECT_NEAR(clocktest::Gap(clocktest::Angle(clock.MinuteHand()), 0), 0, 0.01) << "and the minute hand";
}

// Every frame of a turn stays near the path of one mark: a hand that took the long way
// round would sweep most of the dial.
void ExpectShortTurns(ClockSetting& clock, eng::GameObject& hand, int frames, float maxPerFrame) {
    float last = clocktest::Angle(hand);
    for (int i = 0; i < frames; ++i) {
        clock.app().Frame();
        const float now = clocktest::Angle(hand);
        // A step is 6 degrees. Taken the long way in a six-frame turn, it would be 354 degrees,
        // about 59 a frame, far over the limit of 8 that the caller passes.
        ASSERT_LT(clocktest::Gap(now, last), maxPerFrame) << "frame " << i << ": " << last << " -> " << now;
        last = now;
    }
}

TEST(ClockSettingSteps, TheMinuteHandTurnsClockwiseFromTwelveToTheFirstMark) {
    ClockSetting clock(22);
    clock.Start(2);
    clock.app().Wait(0.3f);
    // Held for six frames only, far short of the half second before repeating, so the press gives
    // exactly one step.
    clock.Hold("PlusButton2");
    // The first frames of the turn: just under 360, on the way to 354, never round the dial.
    for (int i = 0; i < 6; ++i) {
        const float angle = clocktest::Angle(clock.MinuteHand());
        // Turning upwards from 0 to 354 would show angles such as 59 or 118 here. The exact 0 is
        // allowed because the first pass looks before any frame has run.
        EXPECT_TRUE(angle >= 350 || angle == 0) << "frame " << i << ": " << angle;
        clock.app().Frame();
    }
    clock.Release("PlusButton2");
    clock.app().Wait(0.2f);
    EXPECT_EQ(clock.Mode().m_nSelectBun, 1);
    EXPECT_NEAR(clocktest::Angle(clock.MinuteHand()), 354, 0.01);
}

TEST(ClockSettingSteps, AHeldMinuteButtonCrossesTwelveTheShortWay) {
    ClockSetting clock(23);
    clock.Start(2);
    clock.app().Wait(0.3f);
    // Three steps back from 0 go through 59 and 58 to 57, close enough to twelve for the hold
    // below to cross it.
    for (int i = 0; i < 3; ++i) clock.TapStep("MinusButton2");
    clock.app().Wait(0.2f);
    ASSERT_EQ(clock.Mode().m_nSelectBun, 57);
    // Held steps come every 4 frames while a turn lasts 6: each new turn starts while the
    // last one still runs, across twelve too.
    clock.Hold("PlusButton2");
    ExpectShortTurns(clock, clock.MinuteHand(), 70, 8);
    clock.Release("PlusButton2");
    // The press gives 58; the repeats start near frame 34 and come every 4 frames, about ten by
    // frame 70, so the minute ends near 8. The range leaves room for timer rounding and still
    // proves that the count wrapped at 60.
    EXPECT_GE(clock.Mode().m_nSelectBun, 2);
    EXPECT_LE(clock.Mode().m_nSelectBun, 10);
    clock.app().Wait(0.2f);
    // After overlapping turns the hand must rest exactly on the set minute. A turn measured from
    // wherever the hand happened to be would leave it off the mark.
    EXPECT_NEAR(clocktest::Angle(clock.MinuteHand()), sansu::MinuteAngle(clock.Mode().m_nSelectBun), 0.01);
}

TEST(ClockSettingSteps, AStepWhileTheHandsSwingBackToTwelveTurnsOnlyOneMark) {
    ClockSetting clock(24);
    clock.Start(2);
    clock.app().Wait(0.3f);
    // A new question swings the hands back to twelve over 0.2 s; the child steps at once.
    clock.MinuteHand().transform().SetLocalRotationZ(180);
    clock.Mode().SetQuestion();
    clock.app().Frame();
    clock.TapStep("PlusButton2");
    for (int i = 0; i < 20; ++i) {
        const float angle = clocktest::Angle(clock.MinuteHand());
        // Allows 351 through twelve to 3 degrees: the path from 0 to 354 with 3 degrees to spare
        // on each side. The step therefore has to begin at twelve's mark, not where the swing had
        // brought the hand.
        EXPECT_LT(clocktest::Gap(angle, 357), 6) << "frame " << i << ": " << angle;
        clock.app().Frame();
    }
    EXPECT_NEAR(clocktest::Angle(clock.MinuteHand()), 354, 0.01);
}

// --- hold to repeat ----------------------------------------------------------------------

// Frames after the press at which the set value changed, while the button is held.
std::vector<int> StepFramesWhileHeld(ClockSetting& clock, const std::string& button, int frames) {
    auto& mode = clock.Mode();
    // Picks which of the two set values to watch. The lookup result is dereferenced unchecked, so
    // the name must be that of a step button.
    const bool hour = sansu::TurnsHourHand(*sansu::StepButtonNamed(button));
    auto value = [&] { return hour ? mode.m_nSelectJikan : mode.m_nSelectBun; };
    std::vector<int> steps;
    int last = value();
    clock.Hold(button);
    // The press acts before any frame runs, so its step is noted as frame 0 and the loop counts
    // from 1.
    if (value() != last) steps.push_back(0);
    last = value();
    for (int f = 1; f <= frames; ++f) {
        clock.app().Frame();
        if (value() != last) steps.push_back(f);
        last = value();
    }
    clock.Release(button);
    return steps;
}

struct HoldCase {
    int level;
    const char* button;
    // Frames between two held steps once the repeat runs. The rows use 11 for the hour buttons;
    // the minute buttons repeat after 6 in level 1 and after 4 in levels 2 and 3.
    int repeatFrames;
};

class ClockSettingHold : public ::testing::TestWithParam<HoldCase> {};

TEST_P(ClockSettingHold, OneStepAtOnceThenOneEveryFewFramesAfterHalfASecond) {
    const HoldCase c = GetParam();
    ClockSetting clock(31);
    clock.Start(c.level);
    clock.app().Wait(0.3f);
    const std::vector<int> steps = StepFramesWhileHeld(clock, c.button, 120);
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps[0], 0) << "the press steps at once";
    // The 0.5 s timer ends after 30 frames; the count then runs up to the repeat.
    EXPECT_GE(steps[1], 30 + c.repeatFrames - 1);
    EXPECT_LE(steps[1], 30 + c.repeatFrames + 1);
    for (size_t i = 2; i < steps.size(); ++i) EXPECT_EQ(steps[i] - steps[i - 1], c.repeatFrames) << "step " << i;
    // Released: no further step.
    auto& mode = clock.Mode();
    // Taken after the release. The second of waiting that follows is longer than the timer and a
    // repeat together, so a hold left running would change one of the values.
    const int hour = mode.m_nSelectJikan, minute = mode.m_nSelectBun;
    clock.app().Wait(1.0f);
    EXPECT_EQ(mode.m_nSelectJikan, hour);
    EXPECT_EQ(mode.m_nSelectBun, minute);
    EXPECT_TRUE(mode.m_bMouseUp);
    EXPECT_FALSE(mode.m_bACStart);
}

INSTANTIATE_TEST_SUITE_P(Menu9_3, ClockSettingHold,
                         ::testing::Values(HoldCase{1, "PlusButton1", 11}, HoldCase{1, "MinusButton2", 6},
                                           HoldCase{2, "MinusButton1", 11}, HoldCase{2, "PlusButton2", 4},
                                           HoldCase{3, "MinusButton2", 4}),
                         [](const auto& info) {
                             // Levels occur more than once in the table, so the button name is
                             // added to keep test names unique, as in EasyModePlusButton1.
                             return std::string(contentstest::ModeObjectOfLevel(info.param.level)) + info.param.button;
                         });

TEST(ClockSettingHold, AReleaseBeforeHalfASecondGivesExactlyOneStep) {
    ClockSetting clock(32);
    clock.Start(2);
    clock.app().Wait(0.3f);
    clock.Hold("PlusButton1");
    // 0.45 s is 27 frames, just short of the 30 at which the timer ends. The later wait of 1 s
    // would let a surviving timer end and set m_bACStart.
    clock.app().Wait(0.45f);
    clock.Release("PlusButton1");
    clock.app().Wait(1.0f);
    EXPECT_EQ(clock.Mode().m_nSelectJikan, 1);
    EXPECT_FALSE(clock.Mode().m_bACStart);
    EXPECT_FALSE(clock.Mode().m_Tweener.IsActive()) << "the release kills the timer";
}

TEST(ClockSettingHold, TheStepButtonShrinksWhileHeldAndGrowsBackOnRelease) {
    ClockSetting clock(33);
    clock.Start(1);
    clock.app().Wait(0.3f);
    clock.scene().MarkSounds();
    clock.Hold("MinusButton1");
    // Long enough for the shrinking to finish, yet under the half second after which the held
    // button would start to repeat.
    clock.app().Wait(0.2f);
    EXPECT_NEAR(clock.Button("MinusButton1").transform().localScale().x, 0.9f, 0.001f);
    EXPECT_FALSE(clock.Mode().m_bMouseUp);
    clock.Release("MinusButton1");
    clock.app().Wait(0.2f);
    EXPECT_TRUE(contentstest::Shown(clock.Button("MinusButton1")));
    EXPECT_EQ(clock.scene().CountSince("Raw/click2"), 0) << "the step buttons play no click";
}

TEST(ClockSettingHold, TheReturnToTheLevelMenuKillsTheTimerAndTheTurnsInLevelsTwoAndThree) {
    ClockSetting clock(34);
    clock.Start(3);
    clock.app().Wait(0.3f);
    auto& mode = clock.Mode();
    clock.Hold("PlusButton2");
    // Both the timer and the turn must be seen running before the return, or the checks that they
    // have stopped would prove nothing.
    ASSERT_TRUE(mode.m_Tweener.IsActive());
    ASSERT_TRUE(eng::tween::IsTweening(clock.MinuteHand()));
    clock.app().Back();
    clock.app().Frame();
    EXPECT_FALSE(mode.IsRunning());
    EXPECT_FALSE(mode.m_Tweener.IsActive());
    EXPECT_FALSE(eng::tween::IsTweening(clock.MinuteHand())) << "the turn stops where it is";
    clock.app().Wait(1.5f); // still held, past the timer's end
    EXPECT_FALSE(mode.m_bACStart);
    // The step made by the press is kept: leaving the level stops the motion and the repeating but
    // does not take back the setting.
    EXPECT_EQ(mode.m_nSelectBun, 1);
    clock.Release("PlusButton2");
}

TEST(ClockSettingHold, DestoryObjectKillsTheTimerOnlyInLevelsTwoAndThree) {
    ClockSetting clock(35);
    clock.scene().Enter();
    for (int level = 1; level <= 3; ++level) {
        auto& mode = clock.Mode(level);
        mode.DestoryObject(); // harmless on a mode never started
        // Starts the timer without a button or a started level. This way each of the three modes
        // can be tried in one scene.
        mode.ChangeHari(0);
        ASSERT_TRUE(mode.m_Tweener.IsActive());
        mode.DestoryObject();
        // Level 1 alone still has its timer after the call, while the hour hand has no turn left
        // in any of the levels.
        EXPECT_EQ(mode.m_Tweener.IsActive(), level == 1) << "level " << level;
        EXPECT_FALSE(eng::tween::IsTweening(*clock.scene().Panel(level).ResolvePath("#1/#3"))) << "level " << level;
    }
}

TEST(ClockSettingHold, AHoldInLevelOneStepsNothingOnceTheLevelMenuIsBack) {
    ClockSetting clock(36);
    clock.Start(1);
    clock.app().Wait(0.3f);
    auto& mode = clock.Mode();
    clock.Hold("PlusButton1");
    clock.app().Back();
    clock.app().Wait(1.5f);
    // The timer's end sets the flag even though the menu is showing. Stepping therefore has to
    // depend on the level running as well, and the hour stays at the 1 from the first press.
    EXPECT_TRUE(mode.m_bACStart) << "level 1 keeps its timer, which ends with the button held";
    EXPECT_EQ(mode.m_nSelectJikan, 1) << "but no held step runs outside the level";
    clock.Release("PlusButton1");
    // The release still reaches the mode outside the level and clears the flag, so no repeat is
    // pending when the level is started again.
    EXPECT_FALSE(mode.m_bACStart);
}

TEST(ClockSettingHold, TheStepButtonsIgnoreTheSceneLock) {
    ClockSetting clock(37);
    clock.Start(1);
    clock.app().Wait(1.0f);
    clock.SetHands(clock.AskedHour(), clock.AskedMinute());
    clock.PressCheck();
    ASSERT_EQ(clock.scene().Pref("Menu9_3_1_Unlock_Count"), 1);
    ASSERT_TRUE(clock.scene().SceneLock()) << "the star flies in";
    clock.TapStep("PlusButton1");
    // A result of 1 means that the set hour stood at 0 before this tap, and that the step went
    // through while the lock was on.
    EXPECT_EQ(clock.Mode().m_nSelectJikan, 1);
    clock.scene().MarkSounds();
    // Only the effect matters, so the result of Tap is ignored. The wait covers the 0.2 s delay of
    // the button's action, after which either a right or a wrong sound would have been played.
    clock.scene().Tap(clock.Button("KakuninnButton"));
    clock.app().Wait(0.3f);
    EXPECT_EQ(clock.scene().CountSince("Raw/wrong1") + clock.scene().CountSince("Raw/ok"), 0)
        << "the check button respects the lock";
}

// --- the check and the hint ----------------------------------------------------------------

TEST(ClockSettingHint, TheThirdWrongCheckTurnsTheHandsToTheAskedTime) {
    for (int level : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        ClockSetting clock(40 + level);
        clock.Start(level);
        clock.app().Wait(0.3f);
        auto& mode = clock.Mode();
        const int hour = clock.AskedHour(), minute = clock.AskedMinute();
        // One hour off the asked time.
        clock.SetHands(hour % 12 + 1, minute);
        const int setHour = mode.m_nSelectJikan;
        clock.scene().MarkSounds();
        for (int i = 0; i < 2; ++i) {
            clock.PressCheck();
            EXPECT_FALSE(mode.m_bShowHint);
            EXPECT_EQ(mode.m_nSelectJikan, setHour) << "the hands stay as the child set them";
        }
        clock.PressCheck();
        EXPECT_EQ(clock.scene().CountSince("Raw/wrong1"), 3);
        ASSERT_TRUE(mode.m_bShowHint);
        clock.app().Wait(0.35f);
        // Level 1 asks whole hours, so the hour hand lands on its mark. In level 2 it also moves
        // half a degree a minute: for 3:40 it stands 90 + 20 = 110 degrees clockwise, an angle of
        // 250.
        const int hintMinute = level == 1 ? 0 : minute;
        EXPECT_NEAR(clocktest::Gap(clocktest::Angle(clock.HourHand()), sansu::HourAngleAt(hour, hintMinute)), 0, 0.01);
        const float minuteTarget = level == 1 ? sansu::kJustBeforeTwelve : sansu::MinuteAngle(minute);
        EXPECT_NEAR(clocktest::Gap(clocktest::Angle(clock.MinuteHand()), minuteTarget), 0, 0.01);
        EXPECT_TRUE(contentstest::Hidden(clock.StepPanel()));
        EXPECT_TRUE(contentstest::Shown(clock.scene().NextButton()));
        EXPECT_EQ(mode.m_nSelectJikan, setHour) << "the setting itself is not changed";

        // The step buttons are away and change nothing; the check still judges the
        // child's own setting.
        EXPECT_FALSE(clock.Button("MinusButton1").transform().VisibleByScale());
        // Called directly because the button is scaled to nothing and a tap could not reach it.
        // The refusal must come from the mode itself.
        EXPECT_FALSE(mode.StepButtonPressed(sansu::StepButton::HourForward));
        mode.StepButtonReleased();
        EXPECT_EQ(mode.m_nSelectJikan, setHour);
        clock.scene().MarkSounds();
        clock.PressCheck();
        EXPECT_EQ(clock.scene().CountSince("Raw/wrong1"), 1);
        EXPECT_TRUE(mode.m_bShowHint);
        // The hint does not end the counting: this fourth wrong check is added to the three that
        // led to it.
        EXPECT_EQ(mode.m_nFalseCount, 4);

        clock.scene().Press(clock.scene().NextButton());
        EXPECT_FALSE(mode.m_bShowHint);
        EXPECT_EQ(mode.m_nSelectJikan, 0) << "a new question starts at twelve o'clock";
        clock.app().Wait(0.25f);
        EXPECT_NEAR(clocktest::Gap(clocktest::Angle(clock.HourHand()), 0), 0, 0.01);
        EXPECT_NEAR(clocktest::Gap(clocktest::Angle(clock.MinuteHand()), 0), 0, 0.01);
        EXPECT_TRUE(contentstest::Shown(clock.StepPanel()));
        // Pref returns -1 for a key with no stored value, so not even a count of 0 was written for
        // a question answered by the hint.
        EXPECT_EQ(clock.scene().Pref(sansu::StarCountKey(9, 3, level)), -1) << "no star";
    }
}

// The hands show the child's setting as a real clock does: the hour hand half a degree a
// minute past its hour, also while the minute is set.
TEST(ClockSettingHands, TheHourHandFollowsTheSetMinute) {
    ClockSetting clock(45);
    clock.Start(3);
    clock.app().Wait(0.3f);
    clock.SetHands(5, 53);
    // The seven minute steps back from 0 crossed twelve, yet the hour is still 5 and not 4: the
    // minute never carries into the hour.
    ASSERT_EQ(clock.Mode().m_nSelectJikan, 5);
    ASSERT_EQ(clock.Mode().m_nSelectBun, 53);
    const float hour = clocktest::Angle(clock.HourHand());
    // 5 * 30 + 53 * 0.5 = 176.5 degrees clockwise, which is the angle 183.5. Five's own mark is at
    // 210.
    EXPECT_NEAR(hour, sansu::HourAngleAt(5, 53), 0.01) << "near six, not on five";
    EXPECT_EQ(clocktest::HourShown(hour), 5);
    EXPECT_EQ(clocktest::MinuteShown(clocktest::Angle(clock.MinuteHand())), 53);
    // A minute step back over twelve gives 5:00 again, as the hour buttons set it.
    for (int i = 0; i < 7; ++i) clock.TapStep("PlusButton2");
    clock.app().Wait(0.15f);
    EXPECT_EQ(clock.Mode().m_nSelectBun, 0);
    EXPECT_EQ(clock.Mode().m_nSelectJikan, 5);
    EXPECT_NEAR(clocktest::Angle(clock.HourHand()), sansu::HourAngle(5), 0.01);
}

// The hint turns each hand the short way to the asked time, and the hour hand's swing
// never shows a neighbouring hour.
struct HintTurnCase {
    const char* name;
    int level;
    // The asked time is written into the mode and the set time is stepped with the buttons, so a
    // set hour of 12 ends up as 0.
    int askedHour, askedMinute;
    int setHour, setMinute;
    std::set<int> hoursOnTheWay; // every hour the hour hand may show during the turn
};

class ClockSettingHintTurn : public ::testing::TestWithParam<HintTurnCase> {};

TEST_P(ClockSettingHintTurn, TheShortWayWithoutPassingTheAskedHour) {
    const HintTurnCase& c = GetParam();
    ClockSetting clock(46);
    clock.Start(c.level);
    clock.app().Wait(0.3f);
    auto& mode = clock.Mode();
    // Replaces the drawn question, so it has to follow the start of the level. The text on the
    // screen plays no part in this test.
    mode.m_nJikanNumber = c.askedHour;
    mode.m_nBunNumber = c.askedMinute;
    clock.SetHands(c.setHour, c.setMinute);
    // Two wrong checks leave the hands where they were set, so the angles measured next are the
    // true start of the hint's turn. The third check sets it off.
    clock.PressCheck();
    clock.PressCheck();
    eng::GameObject& hourHand = clock.HourHand();
    eng::GameObject& minuteHand = clock.MinuteHand();
    const float minuteEnd = c.level == 1 ? sansu::kJustBeforeTwelve : sansu::MinuteAngle(c.askedMinute);
    const float hourEnd = sansu::HourAngleAt(c.askedHour, c.level == 1 ? 0 : c.askedMinute);
    const float minuteWay = clocktest::Gap(clocktest::Angle(minuteHand), minuteEnd);
    const float hourWay = clocktest::Gap(clocktest::Angle(hourHand), hourEnd);
    float minuteTravel = 0, hourTravel = 0;
    float lastMinute = clocktest::Angle(minuteHand), lastHour = clocktest::Angle(hourHand);
    // Tap is used instead of Press because Press would wait 0.25 s and the first frames of the
    // turn would go unseen.
    ASSERT_TRUE(clock.scene().Tap(clock.Button("KakuninnButton")));
    // 40 frames are about 0.67 s, enough for the button's 0.2 s delay and the whole turn after it.
    for (int frame = 0; frame < 40; ++frame) {
        clock.app().Frame();
        const float minute = clocktest::Angle(minuteHand), hour = clocktest::Angle(hourHand);
        minuteTravel += clocktest::Gap(minute, lastMinute);
        hourTravel += clocktest::Gap(hour, lastHour);
        lastMinute = minute;
        lastHour = hour;
        // Frames before the turn begins are judged too, so each list has to contain the starting
        // hour as well as those passed.
        EXPECT_TRUE(c.hoursOnTheWay.count(clocktest::HourShown(hour)))
            << "frame " << frame << ": the hour hand at " << hour << " shows " << clocktest::HourShown(hour);
    }
    ASSERT_TRUE(mode.m_bShowHint);
    EXPECT_NEAR(clocktest::Gap(lastMinute, minuteEnd), 0, 0.01);
    EXPECT_NEAR(clocktest::Gap(lastHour, hourEnd), 0, 0.01);
    // Out there and back: no more than the way and twice its swing.
    EXPECT_LE(minuteTravel, minuteWay * 1.25f + 0.5f) << "the minute hand went " << minuteTravel;
    // Nine to five is 120 degrees, so 150.5 are allowed and the long way of 240 fails. From 12:05
    // to 5:55 the ways are 175 and 185, both under the limit of 219.25; there the list of hours
    // decides the direction. The added 0.5 serves a hand that has no way to go.
    EXPECT_LE(hourTravel, hourWay * 1.25f + 0.5f) << "the hour hand went " << hourTravel;
}

INSTANTIATE_TEST_SUITE_P(
    Menu9_3, ClockSettingHintTurn,
    ::testing::Values(
        // Twelve past to five to six: the hour hand clockwise, the minute hand back past twelve.
        HintTurnCase{"FiveToSixFromFivePastTwelve", 3, 5, 55, 12, 5, {12, 1, 2, 3, 4, 5}},
        // Nine back to five: the swing past five's mark would show four.
        HintTurnCase{"FiveFromNine", 3, 5, 0, 9, 0, {5, 6, 7, 8, 9}},
        // Eleven to one across twelve, not the long way round anticlockwise.
        HintTurnCase{"OneFromEleven", 1, 1, 0, 11, 0, {11, 12, 1}},
        // 10:50 back to twelve past ten: the minute hand the short way back.
        HintTurnCase{"TenPastTenFromTenToEleven", 2, 10, 10, 10, 50, {10}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- scene data and levels played to their end ----------------------------------------------

TEST(ClockSettingScene, PanelsCarryTheirModesAndButtons) {
    testsupport::ExpectSceneValid(kScene);
    ContentsScene scene(kScene);
    // Loading is enough: the panels of all three levels are in the scene at once, so no level has
    // to be started to inspect them.
    ASSERT_TRUE(scene.app().LoadScene(kScene));
    for (int level = 1; level <= 3; ++level) {
        eng::GameObject& panel = scene.Panel(level);
        const std::string prefix = std::string("CMenu9_3ContentsScene") + contentstest::ModeObjectOfLevel(level);
        SCOPED_TRACE(prefix);
        ASSERT_NE(panel.GetComponent<CClockSettingMode>(), nullptr);
        EXPECT_EQ(panel.GetComponent<CClockSettingMode>()->TypeName(), prefix);
        for (const char* name : {"PlusButton1", "MinusButton1", "PlusButton2", "MinusButton2"}) {
            eng::GameObject* button = panel.ResolvePath("#3")->FindChild(name);
            ASSERT_NE(button, nullptr) << name << " sits in the step panel";
            ASSERT_NE(button->GetComponent<sansu::CModeButtonBase>(), nullptr) << name;
            EXPECT_EQ(button->GetComponent<sansu::CModeButtonBase>()->TypeName(), prefix + "Button");
        }
        eng::GameObject* check = panel.FindInSubtree("KakuninnButton");
        ASSERT_NE(check, nullptr);
        EXPECT_NE(check->GetComponent<sansu::CModeButtonBase>(), nullptr);
        // The hint hides the step panel by its scale, which would take the check button away too
        // if it sat inside.
        EXPECT_NE(check->parent(), panel.ResolvePath("#3")) << "the check button stays in the hint state";
        // Swaps the last four letters of the mode object's name, so EasyMode gives EasyNextButton.
        // The child at index 4 is what the fixture's NextButton returns, so this order must be
        // kept.
        EXPECT_EQ(panel.Child(4)->name(), std::string(contentstest::ModeObjectOfLevel(level)).replace(
                                              std::string(contentstest::ModeObjectOfLevel(level)).size() - 4, 4,
                                              "NextButton"));
    }
}

class ClockSettingPlayed : public ::testing::TestWithParam<int> {};

TEST_P(ClockSettingPlayed, FiveRightSettingsClearTheLevel) {
    const int level = GetParam();
    ClockSetting clock(50 + level);
    clock.Start(level);
    const std::string starKey = sansu::StarCountKey(9, 3, level);
    for (int star = 1; star <= 5; ++star) {
        // The dialog may open only after the fifth star; an earlier one would mean that the level
        // was cleared too soon.
        ASSERT_FALSE(clock.scene().DialogOpen());
        clock.app().Wait(0.3f); // the hands are back at twelve
        clock.SetHands(clock.AskedHour(), clock.AskedMinute());
        clock.PressCheck();
        ASSERT_EQ(clock.scene().Pref(starKey), star);
        // Gives the star time to arrive and the next question time to appear. After the fifth star
        // it is the dialog that has to be open by then.
        clock.app().Wait(1.4f);
    }
    EXPECT_TRUE(clock.scene().DialogOpen());
    EXPECT_EQ(clock.scene().DialogMessage(),
              level == 3 ? "すべてクリアーしました。" : "次の練習ができるようになりました。");
    EXPECT_EQ(clock.scene().Pref(sansu::LevelClearedKey(9, 3, level)), 1);
}

INSTANTIATE_TEST_SUITE_P(Menu9_3, ClockSettingPlayed, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return std::string(contentstest::ModeObjectOfLevel(info.param)); });

TEST(ClockSettingScene, LevelOneClearedOpensTheNextContent) {
    // Levels are left unopened, so the unlock values read at the end come from playing and not
    // from the setup.
    ClockSetting clock(61, false);
    clock.Start(1);
    for (int star = 1; star <= 5; ++star) {
        clock.app().Wait(0.3f);
        clock.SetHands(clock.AskedHour(), clock.AskedMinute());
        clock.PressCheck();
        clock.app().Wait(1.4f);
    }
    EXPECT_EQ(clock.scene().Pref("Menu9_3_1_Unlock_Count"), 5);
    EXPECT_EQ(clock.scene().Pref("Menu9_3_1_Unlock"), 1);
    EXPECT_EQ(clock.scene().Pref("Menu9_3_Unlock"), 1);
    // Still without a stored value: clearing level 1 writes the entries checked above but none for
    // level 2.
    EXPECT_EQ(clock.scene().Pref("Menu9_3_2_Unlock"), -1);
}

} // namespace
