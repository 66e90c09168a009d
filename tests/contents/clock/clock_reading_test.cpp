// "Menu9_2ContentsScene", reading the clock: the asked times per level, the hands' turns
// to the time and their stop on the return to the level menu, the silent two-digit entry
// into the hour and minute fields, the check with its hint, and each level played to its
// end by reading the time off the hands.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "contents/clock/clock_fixture.h"
#include "contents/clock_size/clock_hands.h"
#include "contents/clock_size/clock_reading_mode.h"
#include "contents/common/mode_button.h"
#include "support/scene_validation.h"

namespace {

using contentstest::ContentsScene;
using sansu::CClockReadingMode;

// The 9 and the 2 in the name come back as numbers in the preference keys, such as StarCountKey(9,
// 2, level), so a change of scene means changing those too.
constexpr const char* kScene = "Menu9_2ContentsScene";
// The longest turn to a new time: 0.2 s back to twelve, then 1.1 s (level 1) or 1 s.
constexpr float kTurnSeconds = 1.4f;

// Drives one scene the way a child would: it presses keys and buttons and reads the hands and
// fields off the screen. The level panels are addressed by child position, so their order in the
// scene data is part of what these helpers rely on.
class ClockReading {
public:
    // The preferences are written here, before Start enters the scene. With allLevels false they
    // stay as they are, for tests that look at what clearing a level stores.
    explicit ClockReading(uint64_t seed, bool allLevels = true) : m_scene(kScene, seed) {
        if (allLevels) clocktest::OpenAllLevels(m_scene, 2);
    }
    ContentsScene& scene() { return m_scene; }
    eng::HeadlessApp& app() { return m_scene.app(); }
    void Start(int level) {
        m_scene.Enter();
        m_scene.StartLevel(level);
    }
    // Without a level the mode of the started level is meant, so call it after Start; a number
    // reaches a mode that was not started. The cast to a reference throws if the panel carries
    // another mode type, which fails the test.
    CClockReadingMode& Mode(int level = 0) { return dynamic_cast<CClockReadingMode&>(m_scene.Mode(level)); }
    // In a path "#n" is the child at position n, counted from 0. The result is dereferenced
    // unchecked, so the path has to exist in the current panel.
    eng::GameObject& Object(const std::string& path) { return *m_scene.Panel().ResolvePath(path); }
    eng::GameObject& HourHand() { return Object("#1/#3"); }
    eng::GameObject& MinuteHand() { return Object("#1/#2"); }
    eng::GameObject& Keypad() { return Object("#3"); }
    // Index 0 is the hour and 1 the minute. Level 1 has just the one field, so index 1 and
    // Cursor() are for levels 2 and 3.
    eng::GameObject& Field(int index) { return Object("#2/#" + std::to_string(index)); }
    eng::GameObject& Cursor() { return Object("#2/#2"); }
    const std::string& FieldText(int index) { return Field(index).Child(0)->GetComponent<eng::Text>()->text(); }
    eng::GameObject& Named(const std::string& name) { return *m_scene.Panel().FindInSubtree(name); }

    // Keys are found by their object names, "0" to "9", so each character has to be a digit.
    void PressKey(char digit) { m_scene.Press(*Keypad().FindChild(std::string(1, digit))); }
    void Type(const std::string& digits) {
        for (char d : digits) PressKey(d);
    }
    void PressNamed(const std::string& name) { m_scene.Press(Named(name)); }
    void PressCheck() { PressNamed("KakuninnButton"); }

    // The time the hands show once they have stopped.
    int HourOnScreen() { return clocktest::HourShown(clocktest::Angle(HourHand())); }
    // Reads the nearest minute mark: an angle of 84 gives (360 - 84) / 6 = 46, and an angle of 0
    // gives 60, which wraps to 0.
    int MinuteOnScreen() { return clocktest::MinuteShown(clocktest::Angle(MinuteHand())); }
    // Two keys per field, as a child types a one-digit number: a lone 0 is replaced, and
    // the second key moves the selection on.
    static std::string TwoKeys(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

private:
    ContentsScene m_scene;
};

// --- the asked times ---------------------------------------------------------------------

struct QuestionCase {
    int level;
    int minuteStep; // 0: whole hours
    // Both ends are included; they are not looked at when minuteStep is 0.
    int minuteLo, minuteHi;
};

class ClockReadingQuestions : public ::testing::TestWithParam<QuestionCase> {};

// Draws question after question straight from the mode, with no level started, so no time has to
// pass for the hands. Ranges are checked on each draw, and the collected sets show afterwards that
// every allowed value turned up.
TEST_P(ClockReadingQuestions, FollowTheLevelsRule) {
    const QuestionCase c = GetParam();
    ContentsScene scene(kScene, 6);
    scene.Enter();
    auto& mode = dynamic_cast<CClockReadingMode&>(scene.Mode(c.level));
    std::set<int> hours, minutes;
    // 0 is neither an asked hour nor, in levels 2 and 3, an asked minute, so the first question
    // passes the comparison with its predecessor.
    int previousHour = 0, previousMinute = 0;
    for (int i = 0; i < 2000; ++i) {
        mode.CrateQuestion();
        const int h = mode.AskedHour(), m = mode.AskedMinute();
        // The whole-hour level keeps its hour in another member than the levels with minutes, and
        // AskedHour has to pick the right one.
        ASSERT_EQ(h, c.minuteStep == 0 ? mode.m_nAnswerNumber : mode.m_nJikanNumber);
        ASSERT_GE(h, 1);
        ASSERT_LE(h, 11) << "twelve o'clock is never asked";
        // The hour must change by itself, and so must the minute below: 3:10 followed by 3:25
        // would fail, although the time is a new one.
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
    // Each hour was held to 1 to 11 above, so eleven different ones mean that none is left out.
    EXPECT_EQ(hours.size(), 11u);
    // Level 2 gives (50 - 5) / 5 + 1 = 10 different minutes, level 3 gives (59 - 1) / 1 + 1 = 59,
    // and whole hours just the 0.
    const size_t expectedMinutes = c.minuteStep == 0 ? 1 : (c.minuteHi - c.minuteLo) / c.minuteStep + 1;
    EXPECT_EQ(minutes.size(), expectedMinutes);
}

// The values are level, step, lowest and highest minute: whole hours, then five-minute steps from
// 5 to 50, then any minute from 1 to 59. The generated names may hold only letters, digits and
// underscores, as googletest requires.
INSTANTIATE_TEST_SUITE_P(Menu9_2, ClockReadingQuestions,
                         ::testing::Values(QuestionCase{1, 0, 0, 0}, QuestionCase{2, 5, 5, 50},
                                           QuestionCase{3, 1, 1, 59}),
                         [](const auto& info) { return std::string(contentstest::ModeObjectOfLevel(info.param.level)); });

// --- the hands -----------------------------------------------------------------------------

TEST(ClockReadingHands, LevelOneSwingsToTwelveThenTurnsClockwiseToTheHour) {
    ClockReading clock(11);
    clock.Start(1);
    // Lets the turn of the level's first question finish, so that the next one starts from resting
    // hands and the frames can be counted from SetQuestion.
    clock.app().Wait(kTurnSeconds);
    auto& mode = clock.Mode();
    mode.SetQuestion();
    // Read after SetQuestion, which has drawn a new time.
    const int hour = mode.AskedHour();
    clock.app().RunFrames(14); // 0.2 s and the frame the turn waits to start
    EXPECT_NEAR(clocktest::Angle(clock.HourHand()), sansu::kJustBeforeTwelve, 0.01);
    // Steps into the turn before the first angle is taken. With the 14 frames before and the 62
    // below that makes 14 + 6 + 62 = 82 frames at 60 a second, past the 78 that 0.2 s and 1.1 s
    // need.
    clock.app().Wait(0.1f);
    float last = clocktest::Angle(clock.HourHand());
    for (int i = 0; i < 62; ++i) {
        clock.app().Frame();
        const float now = clocktest::Angle(clock.HourHand());
        // Clockwise means falling angles. Equal angles pass as well, since the hand stands still
        // in the last frames.
        ASSERT_LE(now, last + 0.001f) << "frame " << i << ": the hour hand turns clockwise only";
        last = now;
    }
    // The hand may be 0.01 degrees off here. HourShown forgives about 0.03 (0.001 of an hour's 30
    // degrees), so a hand just short of its mark still reads as the right hour below.
    EXPECT_NEAR(clocktest::Angle(clock.HourHand()), sansu::HourAngle(hour), 0.01);
    EXPECT_EQ(clock.HourOnScreen(), hour);
    // Gap is used because a hand at 359.9995 and one at 0 stand at the same place, while a plain
    // difference would be nearly 360.
    EXPECT_NEAR(clocktest::Gap(clocktest::Angle(clock.MinuteHand()), 0), 0, 0.001) << "the minute hand never moves";
}

TEST(ClockReadingHands, LevelsTwoAndThreeTurnTheHourThenBothHandsOnToTheMinutes) {
    for (int level : {2, 3}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        ClockReading clock(12 + level);
        clock.Start(level);
        clock.app().Wait(kTurnSeconds);
        auto& mode = clock.Mode();
        mode.SetQuestion();
        const int h = mode.AskedHour(), m = mode.AskedMinute();
        // Frames from the call: 0.2 s back to twelve (the hour hand 0.001 s later), 0.5 s
        // for the hour, 0.5 s for both.
        clock.app().RunFrames(12);
        EXPECT_NEAR(clocktest::Angle(clock.MinuteHand()), sansu::kJustBeforeTwelve, 0.01);
        EXPECT_NEAR(clocktest::Angle(clock.HourHand()), sansu::kJustBeforeTwelve, 0.01);
        // 12 + 31 = 43 frames are one more than the 42 that 0.2 s and 0.5 s take. The check has to
        // fall right here: a little later the hour hand moves on from its full hour, at 3:30 from
        // 270 towards 255.
        clock.app().RunFrames(31);
        EXPECT_NEAR(clocktest::Angle(clock.HourHand()), sansu::HourAngle(h), 0.01) << "the hour first";
        EXPECT_NEAR(clocktest::Angle(clock.MinuteHand()), sansu::kJustBeforeTwelve, 0.01);
        float lastMinute = clocktest::Angle(clock.MinuteHand());
        // Now 43 + 31 = 74 frames, past the 72 of the whole 1.2 s, so the loop follows the minute
        // hand until it has stopped.
        for (int i = 0; i < 31; ++i) {
            clock.app().Frame();
            const float now = clocktest::Angle(clock.MinuteHand());
            ASSERT_LE(now, lastMinute + 0.001f) << "frame " << i << ": the minute hand turns clockwise from twelve";
            lastMinute = now;
        }
        // The hour hand ends between two marks: for 3:30 it stands at 255 and the minute hand at
        // 180.
        EXPECT_NEAR(clocktest::Angle(clock.HourHand()), sansu::HourAngleAt(h, m), 0.01);
        EXPECT_NEAR(clocktest::Angle(clock.MinuteHand()), sansu::MinuteAngle(m), 0.01);
        EXPECT_EQ(clock.HourOnScreen(), h);
        EXPECT_EQ(clock.MinuteOnScreen(), m);
    }
}

TEST(ClockReadingHands, TheReturnToTheLevelMenuStopsThemAndTheNextStartTurnsOnFromThere) {
    ClockReading clock(15);
    clock.Start(2);
    clock.app().Wait(kTurnSeconds);
    clock.Mode().SetQuestion();
    clock.app().Wait(0.45f); // the hour hand is on its way to the hour
    clock.scene().ReturnToMenu();
    // The mode must have stopped before the hands are looked at, or a turn still running would be
    // no surprise.
    ASSERT_FALSE(clock.Mode().IsRunning());
    EXPECT_FALSE(eng::tween::IsTweening(clock.HourHand()));
    EXPECT_FALSE(eng::tween::IsTweening(clock.MinuteHand()));
    const float hourStop = clocktest::Angle(clock.HourHand());
    const float minuteStop = clocktest::Angle(clock.MinuteHand());
    // Longer than a whole turn of 1.2 s, so a later stage of the stopped turn, had one survived
    // with its delay, would move a hand in this time.
    clock.app().Wait(1.5f);
    EXPECT_FLOAT_EQ(clocktest::Angle(clock.HourHand()), hourStop);
    EXPECT_FLOAT_EQ(clocktest::Angle(clock.MinuteHand()), minuteStop);

    // The frame's StartButton presses a 0.2 s animation before it starts the level.
    clock.scene().StartLevel(2);
    clock.app().Wait(kTurnSeconds);
    auto& mode = clock.Mode();
    // The hands set off from wherever they were stopped, yet have to end exactly on the newly
    // asked time.
    EXPECT_EQ(clock.HourOnScreen(), mode.AskedHour());
    EXPECT_EQ(clock.MinuteOnScreen(), mode.AskedMinute());
}

// The call has to cope with modes that never set up a turn, and must leave level 1 able to start
// afterwards.
TEST(ClockReadingHands, DestoryObjectIsHarmlessOnModesNeverStarted) {
    ClockReading clock(16);
    clock.scene().Enter();
    for (int level = 1; level <= 3; ++level) clock.Mode(level).DestoryObject();
    clock.scene().StartLevel(1);
    EXPECT_TRUE(clock.Mode().IsRunning());
}

// --- the entry -----------------------------------------------------------------------------

TEST(ClockReadingEntry, ASecondDigitMovesTheSelectionToTheOtherField) {
    ClockReading clock(21);
    clock.Start(2);
    auto& mode = clock.Mode();
    clock.scene().MarkSounds();
    clock.Type("07");
    EXPECT_EQ(clock.FieldText(0), "7") << "a lone 0 is replaced";
    // What counts is the keys pressed, not the digits shown: "07" shows one digit and moves on,
    // while a lone "6" shows one digit and stays.
    EXPECT_EQ(mode.m_nSelectNumber, 1) << "as after two digits";
    // The selection changes with the key, but the cursor's place is compared only after 0.2 s, to
    // give it time to arrive.
    clock.app().Wait(0.2f);
    EXPECT_NEAR(clock.Cursor().transform().position().x, clock.Field(1).transform().position().x, 0.01);
    clock.Type("45");
    EXPECT_EQ(clock.FieldText(1), "45");
    EXPECT_EQ(mode.m_nSelectNumber, 0) << "the minute's second digit moves back to the hour";
    clock.app().Wait(0.2f);
    EXPECT_NEAR(clock.Cursor().transform().position().x, clock.Field(0).transform().position().x, 0.01);
    // The range covers every number the fields held on the way, single digits and full values
    // alike: 0, 7, 4 and 45.
    for (int n = 0; n <= 59; ++n) EXPECT_EQ(clock.scene().CountSince("Raw/" + std::to_string(n)), 0) << "silent";
}

TEST(ClockReadingEntry, AFullFieldIsReplacedByTheNextKeyAndTheSelectionStays) {
    ClockReading clock(22);
    clock.Start(3);
    auto& mode = clock.Mode();
    clock.Type("12");
    ASSERT_EQ(mode.m_nSelectNumber, 1);
    clock.PressNamed("LeftText");
    EXPECT_EQ(mode.m_nSelectNumber, 0);
    // The hour holds "12" and is full, so the 3 starts a new number instead of going to the
    // minute. Being a first digit, it leaves the selection on the hour.
    clock.Type("3");
    EXPECT_EQ(clock.FieldText(0), "3");
    EXPECT_EQ(mode.m_nSelectNumber, 0);
    clock.PressNamed("RightText");
    EXPECT_EQ(mode.m_nSelectNumber, 1);
    clock.Type("9");
    EXPECT_EQ(clock.FieldText(1), "9");
    EXPECT_EQ(mode.m_nSelectNumber, 1) << "a first digit leaves the selection";
}

TEST(ClockReadingEntry, TheEraserEmptiesBothFieldsAndSelectsTheHour) {
    ClockReading clock(23);
    clock.Start(2);
    auto& mode = clock.Mode();
    // "10" fills the hour and the 3 goes on to the minute, so both fields hold something and the
    // minute is selected when the eraser is pressed.
    clock.Type("103");
    ASSERT_EQ(clock.FieldText(0), "10");
    ASSERT_EQ(clock.FieldText(1), "3");
    ASSERT_EQ(mode.m_nSelectNumber, 1);
    clock.PressNamed("Answer_Eraser");
    EXPECT_EQ(clock.FieldText(0), "");
    EXPECT_EQ(clock.FieldText(1), "");
    EXPECT_EQ(mode.m_nSelectNumber, 0);
    clock.app().Wait(0.2f);
    EXPECT_NEAR(clock.Cursor().transform().position().x, clock.Field(0).transform().position().x, 0.01);
    clock.Type("6");
    EXPECT_EQ(clock.FieldText(0), "6") << "the next key is the hour's";
}

// With two fields the hour field never shows more than 12: a key that would make it 13
// or more is the minute's first digit.
struct HourEntryCase {
    // The keys typed into empty fields, the two texts they must leave, and the field selected
    // afterwards: 0 for the hour, 1 for the minute.
    const char* keys;
    const char* hour;
    const char* minute;
    int selected;
};

class ClockReadingHourEntry : public ::testing::TestWithParam<int> {};

TEST_P(ClockReadingHourEntry, TheHourNeverReadsAboveTwelve) {
    // In "640" the 4 would make the hour 64, so it opens the minute; the 0 completes "40" and the
    // selection returns to the hour. In "125" the hour 12 is allowed and full, so the 5 is the
    // minute's.
    const HourEntryCase cases[] = {
        {"640", "6", "40", 0}, {"13", "1", "3", 1},  {"125", "12", "5", 1}, {"99", "9", "9", 1},
        {"07", "7", "", 1},    {"6", "6", "", 0},    {"1", "1", "", 0},     {"105", "10", "5", 1},
        {"0", "0", "", 0},     {"09", "9", "", 1},
    };
    ClockReading clock(25);
    clock.Start(GetParam());
    auto& mode = clock.Mode();
    for (const HourEntryCase& c : cases) {
        SCOPED_TRACE(c.keys);
        // One clock serves all the cases, so each begins by emptying the fields and selecting the
        // hour; otherwise the minute of the case before would remain.
        clock.PressNamed("Answer_Eraser");
        clock.Type(c.keys);
        EXPECT_EQ(clock.FieldText(0), c.hour);
        EXPECT_EQ(clock.FieldText(1), c.minute);
        EXPECT_EQ(mode.m_nSelectNumber, c.selected);
    }
    // A full hour chosen again and replaced keeps to the rule too.
    clock.PressNamed("Answer_Eraser");
    clock.Type("11");
    clock.PressNamed("LeftText");
    // The hour "11" is full, so the 1 replaces it. The 7 would then make 17 and becomes the
    // minute's first digit.
    clock.Type("17");
    EXPECT_EQ(clock.FieldText(0), "1");
    EXPECT_EQ(clock.FieldText(1), "7");
    EXPECT_EQ(mode.m_nSelectNumber, 1);
}

// Level 1 is left out because it has no minute field to pass a digit on to.
INSTANTIATE_TEST_SUITE_P(Menu9_2, ClockReadingHourEntry, ::testing::Values(2, 3),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST(ClockReadingEntry, LevelOneHasOneFieldOfTwoDigitsAtMost) {
    ClockReading clock(24);
    clock.Start(1);
    struct Case {
        const char* keys;
        const char* shown;
    };
    // With no second field a full number is replaced in place: in "123" the 12 is full and the 3
    // starts anew. A leading 0 gives way to the next digit, so "07" shows 7 and "00" a single 0.
    const Case cases[] = {{"07", "7"}, {"00", "0"}, {"123", "3"}, {"11", "11"}, {"9", "9"}};
    for (const Case& c : cases) {
        clock.PressNamed("Answer_Eraser");
        clock.Type(c.keys);
        EXPECT_EQ(clock.FieldText(0), c.shown) << c.keys;
    }
}

// --- the check and the hint ----------------------------------------------------------------

TEST(ClockReadingCheck, AnEmptyFieldIsNotCountedAndTheSecondWrongCheckReselectsTheHour) {
    ClockReading clock(31);
    clock.Start(2);
    clock.app().Wait(kTurnSeconds);
    auto& mode = clock.Mode();
    // h % 11 + 1 is another hour than h and again within 1 to 11: 3 becomes 4 and 11 becomes 1.
    // Two keys fill the hour field, so the next key goes to the minute.
    const std::string wrongHour = ClockReading::TwoKeys(mode.AskedHour() % 11 + 1);
    clock.scene().MarkSounds();
    clock.Type(wrongHour);
    clock.PressCheck();
    // An incomplete entry sounds like a wrong answer but must not bring the hint nearer.
    EXPECT_EQ(clock.scene().CountSince("Raw/wrong1"), 1) << "the minute field is empty";
    EXPECT_EQ(mode.m_nFalseCount, 0);
    EXPECT_NE(clock.FieldText(0), "") << "and nothing is emptied";

    for (int wrong = 1; wrong <= 2; ++wrong) {
        // Needed in the first round, where the hour of the uncounted check is still in its field.
        clock.PressNamed("Answer_Eraser");
        clock.PressNamed("LeftText");
        // The minute is right and the hour wrong, so one wrong field has to be enough for a wrong
        // answer.
        clock.Type(wrongHour + ClockReading::TwoKeys(mode.AskedMinute()));
        // Four keys already bring the selection back to the hour. Moving it to the minute first
        // makes the check below show that the wrong answer itself selects the hour.
        clock.PressNamed("RightText");
        clock.PressCheck();
        EXPECT_EQ(mode.m_nFalseCount, wrong);
        EXPECT_FALSE(mode.m_bShowHint);
        EXPECT_EQ(clock.FieldText(0), "");
        EXPECT_EQ(clock.FieldText(1), "");
        EXPECT_EQ(mode.m_nSelectNumber, 0) << "the hour field is selected again";
        clock.app().Wait(0.2f);
        EXPECT_NEAR(clock.Cursor().transform().position().x, clock.Field(0).transform().position().x, 0.01);
    }
    // No eraser or field tap is needed here, because the second wrong check left the fields empty
    // and the hour selected.
    clock.Type(wrongHour + "00");
    clock.PressCheck();
    EXPECT_TRUE(mode.m_bShowHint) << "the third wrong check shows the hint";
}

TEST(ClockReadingCheck, TheHintShowsTheTimeAndTakesNoKeysButTheEraser) {
    ClockReading clock(32);
    clock.Start(2);
    clock.app().Wait(kTurnSeconds);
    auto& mode = clock.Mode();
    const int h = mode.AskedHour(), m = mode.AskedMinute();
    const std::string wrong = ClockReading::TwoKeys(h % 11 + 1) + ClockReading::TwoKeys(m);
    // Each wrong check empties the fields and selects the hour, so the same four keys can be typed
    // again; the third check brings up the hint.
    for (int i = 0; i < 3; ++i) {
        clock.Type(wrong);
        clock.PressCheck();
    }
    ASSERT_TRUE(mode.m_bShowHint);
    EXPECT_EQ(clock.FieldText(0), std::to_string(h));
    EXPECT_EQ(clock.FieldText(1), std::to_string(m)) << "no leading zero";
    // Gives the keypad time to go and the next button time to appear before both are looked at.
    clock.app().Wait(0.25f);
    EXPECT_TRUE(contentstest::Hidden(clock.Keypad()));
    EXPECT_TRUE(contentstest::Shown(clock.scene().NextButton()));
    EXPECT_EQ(clock.HourOnScreen(), h) << "the clock is not touched";

    // Keys (scaled away) and field taps do nothing.
    mode.EnterKey(*clock.Keypad().FindChild("4"));
    // In the running entry this tap would select the minute; here the selection has to stay at 0.
    clock.PressNamed("RightText");
    EXPECT_EQ(clock.FieldText(0), std::to_string(h));
    EXPECT_EQ(mode.m_nSelectNumber, 0);

    // Checking the hinted answer: the right sound and the next question, no star.
    clock.scene().MarkSounds();
    clock.PressCheck();
    EXPECT_EQ(clock.scene().CountSince("Raw/ok"), 1);
    EXPECT_FALSE(mode.m_bShowHint);
    EXPECT_EQ(clock.FieldText(0), "");
    // -1 is what an unset key reads as here: the hinted answer has not even written a count of 0.
    EXPECT_EQ(clock.scene().Pref(sansu::StarCountKey(9, 2, 2)), -1);
    EXPECT_FALSE(clock.scene().SceneLock());

    // The eraser still works in the hint state.
    clock.app().Wait(kTurnSeconds);
    // The hour is asked for again because the question has changed. The minute 00 is wrong as
    // well, since level 2 asks for 5 to 50.
    const std::string wrong2 = ClockReading::TwoKeys(mode.AskedHour() % 11 + 1) + "00";
    for (int i = 0; i < 3; ++i) {
        clock.Type(wrong2);
        clock.PressCheck();
    }
    ASSERT_TRUE(mode.m_bShowHint);
    // The fields hold the shown answer at this point, so the eraser removes the hint's own text,
    // and the check after it finds nothing entered.
    clock.PressNamed("Answer_Eraser");
    EXPECT_EQ(clock.FieldText(0), "");
    EXPECT_EQ(clock.FieldText(1), "");
    clock.scene().MarkSounds();
    clock.PressCheck();
    EXPECT_EQ(clock.scene().CountSince("Raw/wrong1"), 1) << "an empty entry, also in the hint state";
    // With the fields emptied the check no longer leads on, so the next button has to be able to
    // end the hint.
    clock.scene().Press(clock.scene().NextButton());
    EXPECT_FALSE(mode.m_bShowHint);
}

// --- scene data and levels played to their end ----------------------------------------------

TEST(ClockReadingScene, PanelsCarryTheirModesButtonsKeysAndFields) {
    testsupport::ExpectSceneValid(kScene);
    ContentsScene scene(kScene);
    // Loads the scene without entering a level, as only the objects and components in its data are
    // looked at.
    ASSERT_TRUE(scene.app().LoadScene(kScene));
    for (int level = 1; level <= 3; ++level) {
        eng::GameObject& panel = scene.Panel(level);
        const std::string modeName = contentstest::ModeObjectOfLevel(level);
        const std::string prefix = "CMenu9_2ContentsScene" + modeName;
        SCOPED_TRACE(prefix);
        // All three levels share this one class. They are told apart by the type name, which has
        // to be the level's own, and the key buttons carry the same name with "Button" added.
        auto* mode = panel.GetComponent<CClockReadingMode>();
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->TypeName(), prefix);
        for (int key = 0; key <= 9; ++key) {
            eng::GameObject* object = panel.ResolvePath("#3")->FindChild(std::to_string(key));
            ASSERT_NE(object, nullptr) << "key " << key;
            ASSERT_NE(object->GetComponent<sansu::CModeButtonBase>(), nullptr) << "key " << key;
            EXPECT_EQ(object->GetComponent<sansu::CModeButtonBase>()->TypeName(), prefix + "Button");
        }
        std::vector<std::string> buttons = {"KakuninnButton", "Answer_Eraser", mode->NextButtonName()};
        if (level > 1) buttons.insert(buttons.end(), {"LeftText", "RightText"});
        for (const std::string& name : buttons) {
            eng::GameObject* object = panel.FindInSubtree(name);
            ASSERT_NE(object, nullptr) << name;
            EXPECT_NE(object->GetComponent<sansu::CModeButtonBase>(), nullptr) << name;
        }
        EXPECT_EQ(panel.Child(4)->name(), mode->NextButtonName());
        // Level 1 has its single field; the others have hour, minute and cursor, in the order that
        // Field and Cursor count on.
        EXPECT_EQ(panel.ResolvePath("#2")->childCount(), level == 1 ? 1 : 3);
        // With one field there is nothing to select, so only the levels above 1 have a hour field
        // that can be pressed.
        EXPECT_EQ(panel.ResolvePath("#2/#0")->GetComponent<sansu::CModeButtonBase>() != nullptr, level > 1);
    }
}

class ClockReadingPlayed : public ::testing::TestWithParam<int> {};

// Plays by the screen alone: the answer comes from the angles of the hands, never from the mode,
// so a clock showing another time than the one asked would cost the star.
TEST_P(ClockReadingPlayed, FiveRightReadingsClearTheLevel) {
    const int level = GetParam();
    ClockReading clock(40 + level);
    clock.Start(level);
    const std::string starKey = sansu::StarCountKey(9, 2, level);
    for (int star = 1; star <= 5; ++star) {
        ASSERT_FALSE(clock.scene().DialogOpen());
        clock.app().Wait(kTurnSeconds);
        // Both numbers are typed with two keys so that the selection moves by itself: 7:05 is
        // typed as "0705".
        std::string keys = ClockReading::TwoKeys(clock.HourOnScreen());
        if (level > 1) keys += ClockReading::TwoKeys(clock.MinuteOnScreen());
        clock.Type(keys);
        clock.PressCheck();
        // The star has to be stored by the time the check has been pressed, before any waiting.
        ASSERT_EQ(clock.scene().Pref(starKey), star) << "keys " << keys;
        // Leaves time for what follows a right answer: the next question, or the dialog after the
        // fifth star.
        clock.app().Wait(1.4f);
    }
    EXPECT_TRUE(clock.scene().DialogOpen());
    // The last level has no further exercise to open, so its message differs from that of the
    // first two.
    EXPECT_EQ(clock.scene().DialogMessage(),
              level == 3 ? "すべてクリアーしました。" : "次の練習ができるようになりました。");
    EXPECT_EQ(clock.scene().Pref(sansu::LevelClearedKey(9, 2, level)), 1);
}

INSTANTIATE_TEST_SUITE_P(Menu9_2, ClockReadingPlayed, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return std::string(contentstest::ModeObjectOfLevel(info.param)); });

TEST(ClockReadingScene, LevelOneClearedOpensTheNextContent) {
    // The levels are not opened beforehand, so the values checked at the end can only come from
    // playing level 1.
    ClockReading clock(51, false);
    clock.Start(1);
    for (int star = 1; star <= 5; ++star) {
        clock.app().Wait(kTurnSeconds);
        clock.Type(ClockReading::TwoKeys(clock.HourOnScreen()));
        clock.PressCheck();
        clock.app().Wait(1.4f);
    }
    // The keys are written out here instead of built with the helpers, so a change in how the
    // helpers form them would show up.
    EXPECT_EQ(clock.scene().Pref("Menu9_2_1_Unlock_Count"), 5);
    EXPECT_EQ(clock.scene().Pref("Menu9_2_1_Unlock"), 1);
    EXPECT_EQ(clock.scene().Pref("Menu9_2_Unlock"), 1);
    // Clearing level 1 is enough for the content's own key above, while level 2 stays unset.
    EXPECT_EQ(clock.scene().Pref("Menu9_2_2_Unlock"), -1);
}

} // namespace
