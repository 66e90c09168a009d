// "Menu9_1ContentsScene", the explanation of the clock's hands: its timeline from the
// start of the page (the hours: the short hand's twelve steps and the hour counter; the
// minutes: the long hand's full turn and the minute counter), the first-view clear at
// 36 s, a second visit, a leave before the end, and the page played to its end and left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contents/clock/clock_fixture.h"
#include "contents/clock_size/menu9_1_modes.h"
#include "contents/explanations/explanation_fixture.h"
#include "engine/ui/image.h"

namespace {

using explanationtest::ExplanationScene;
using explanationtest::kSlack;
using explanationtest::Probe;
using explanationtest::TimedStep;

// Plays the explanation page against its clock and looks at what is on screen at set moments.
// Times are counted from the start of the first page, and those of the minute part from a second
// origin 19 s later. The timeline tests compare scales, fades, texts and hand angles, while the
// clear tests watch the stored progress, the stars and the dialog just before and after the 36 s
// mark. The last test follows a whole visit and leaves by the button.
constexpr const char* kScene = "Menu9_1ContentsScene";
constexpr const char* kHourSentence = "みじかいはりは<color=#ff0000>「なんじ」</color>を";
constexpr const char* kMinuteSentence = "ながいはりは <color=#0000ff>「なんぶん」</color>をあらわす";
// From the start of the page: the minute part begins when its sentence has been typed.
constexpr double kMinutesStart = 19.0;
// 17 s into the minute part, when the leave button starts to scale in: 19 + 17 = 36 s.
constexpr double kClearAt = kMinutesStart + 17.0;

// The hands are addressed by child position, not by name, so a changed sibling order in the scene
// would make these helpers return another object.
eng::GameObject& ShortHand(ExplanationScene& scene) { return scene.At("#0/#1/#3"); }
eng::GameObject& LongHand(ExplanationScene& scene) { return scene.At("#0/#1/#2"); }
// The reference points at the component's own string; copy it if the old text is still needed
// after more frames have run.
const std::string& TextAt(ExplanationScene& scene, const std::string& path) {
    return scene.At(path).GetComponent<eng::Text>()->text();
}
float ImageAlpha(eng::GameObject& object) { return object.GetComponent<eng::Image>()->color().a; }

// The angle falls as the hand turns clockwise, at 6 degrees a minute: 354.4 is 5.6 degrees past
// twelve and already shows 1. Near the end of the turn 0.39 and 0 show 60, not 0, while 359.9 at
// its start shows 0.
TEST(ClockExplanationMinutes, TheCounterFollowsTheLongHandsAngle) {
    struct Case {
        float z;
        int minutes;
    };
    const Case cases[] = {{359.6f, 0}, {359.9f, 0}, {354.4f, 1}, {180.4f, 30}, {6.4f, 59}, {0.39f, 60}, {0, 60}};
    for (const Case& c : cases) EXPECT_EQ(sansu::MinutesShownAt(c.z), c.minutes) << "z " << c.z;
}

// Each step gives a path, what to measure, the start, the length and the value at the end; text
// steps add the sentence. The twelve numbers follow each other by 0.05 s, so the last starts at
// 3.55 s and is complete at 3.85 s, before the hand first moves at 4 s.
TEST(ClockExplanationTimeline, TheHourPartAppearsAndDimsOnTime) {
    ExplanationScene scene(kScene);
    scene.Enter();
    std::vector<TimedStep> steps = {{"#0/#0/#0", Probe::Text, 0, 2, 0, kHourSentence},
                                    {"#0/#0/#1", Probe::Scale, 2.5, 0.3, 1},
                                    {"#0/#0/#3", Probe::Text, 17, 2, 0, kMinuteSentence}};
    for (int i = 0; i < 12; ++i) {
        const std::string number = "#0/#1/#0/#" + std::to_string(i);
        steps.push_back({number, Probe::Scale, 3 + 0.05 * i, 0.3, 1});
        steps.push_back({number, Probe::TextAlpha, 16, 0.3, 0.3f});
    }
    explanationtest::ExpectTimeline(scene, scene.FirstPageStart(), steps);
    // Read after the timeline has run to about 19 s. The twelve hour steps ended at 15.3 s, so the
    // counter stands at 12 and the hand has dimmed along with the numbers.
    EXPECT_NEAR(ImageAlpha(ShortHand(scene)), 0.3f, 1e-3f);
    EXPECT_EQ(TextAt(scene, "#0/#0/#1/#0"), "12");
}

TEST(ClockExplanationTimeline, TheShortHandStepsThroughTheHoursWhileTheCounterCounts) {
    ExplanationScene scene(kScene);
    // Marked before Enter, so the silence checked at the end covers the page from its very
    // beginning.
    scene.MarkSounds();
    scene.Enter();
    const double page = scene.FirstPageStart();
    // The cast to a reference throws if the scene runs another mode, which fails the test at once.
    auto& mode = dynamic_cast<sansu::CMenu9_1ContentsSceneEasyMode&>(scene.Mode());
    EXPECT_EQ(mode.m_nCount, 0);
    scene.WaitUntil(page + 4 - kSlack);
    // Just short of a full turn instead of 0: going down from 359.9 to 330 is clockwise, while a
    // straight turn from 0 up to 330 would run the long way back.
    EXPECT_NEAR(clocktest::Angle(ShortHand(scene)), 359.9f, 1e-3f) << "the short hand waits at twelve";
    float standing = clocktest::Angle(ShortHand(scene));
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(testing::Message() << "hour step " << i);
        // The targets go 330, 300 and so on down to 0 for the twelfth step.
        const float target = eng::NormalizeDegrees(330.0f - 30.0f * i);
        // Early in its 0.3 s the hand has turned a little clockwise from where the last
        // step left it: each step is one hour clockwise.
        scene.WaitUntil(page + 4 + i + 0.05);
        const float turned = eng::NormalizeDegrees(standing - clocktest::Angle(ShortHand(scene)));
        // The difference is brought into one turn, so a hand moving 5 degrees the wrong way would
        // read 355 and break the upper limit. The lower limit shows that the step has begun.
        EXPECT_GT(turned, 1.0f);
        EXPECT_LT(turned, 31.0f);
        // During the turn the counter still shows the previous hour; it moves on only when the
        // hand has arrived.
        EXPECT_EQ(TextAt(scene, "#0/#0/#1/#0"), i == 0 ? "0" : std::to_string(i));
        scene.WaitUntil(page + 4 + i + 0.3 + kSlack);
        // Gap measures the shorter way round, so a hand at 359.9995 still counts as close to a
        // target of 0.
        EXPECT_NEAR(clocktest::Gap(clocktest::Angle(ShortHand(scene)), target), 0, 1e-3f);
        EXPECT_EQ(TextAt(scene, "#0/#0/#1/#0"), std::to_string(i + 1));
        EXPECT_EQ(mode.m_nCount, i + 1);
        standing = target;
    }
    EXPECT_NEAR(clocktest::Gap(clocktest::Angle(ShortHand(scene)), 0), 0, 1e-3f) << "the last step ends at twelve";
    for (int n = 0; n <= 12; ++n) EXPECT_EQ(scene.CountSince("Raw/" + std::to_string(n)), 0) << "nothing is spoken";
}

// Runs in three stages from the start of the minute part: the counter and the marks appear, the
// hand makes its turn, and the hour part fades back in.
TEST(ClockExplanationTimeline, TheLongHandMakesOneTurnWhileTheMinuteCounterRunsToSixty) {
    ExplanationScene scene(kScene);
    scene.Enter();
    const double minutes = scene.FirstPageStart() + kMinutesStart;
    scene.WaitUntil(minutes);
    EXPECT_NEAR(ImageAlpha(LongHand(scene)), 0, 1e-4f) << "the long hand waits faded out";
    std::vector<TimedStep> appear = {{"#0/#0/#2", Probe::Scale, 0.5, 0.3, 1}};
    for (int i = 0; i < 12; ++i) appear.push_back({"#0/#1/#1/#" + std::to_string(i), Probe::Scale, 1.5 + 0.05 * i, 0.3, 1});
    explanationtest::ExpectTimeline(scene, minutes, appear);
    scene.WaitUntil(minutes + 1.5 + 0.3 + kSlack);
    EXPECT_NEAR(ImageAlpha(LongHand(scene)), 1, 1e-3f);

    // The long hand and its counter, frame by frame.
    scene.WaitUntil(minutes + 3.5);
    EXPECT_EQ(TextAt(scene, "#0/#0/#2/#0"), "0");
    int last = 0;
    bool sawThirty = false;
    float lastAngle = clocktest::Angle(LongHand(scene));
    // The turn takes 12 s, which is 30 degrees or 5 minutes a second. It is followed frame by
    // frame because a few samples could miss a skipped minute or a jump of the hand.
    while (scene.Time() < minutes + 3.5 + 12 + kSlack) {
        scene.app().Frame();
        const int shown = std::stoi(TextAt(scene, "#0/#0/#2/#0"));
        ASSERT_GE(shown, last) << "the minutes only count up";
        ASSERT_LE(shown - last, 1);
        sawThirty = sawThirty || shown == 30;
        last = shown;
        const float angle = clocktest::Angle(LongHand(scene));
        const float turned = eng::NormalizeDegrees(lastAngle - angle);
        // A step backwards would wrap to nearly 360 and fail as well, so this one limit covers
        // both direction and speed.
        ASSERT_LT(turned, 1.0f) << "an even clockwise turn";
        lastAngle = angle;
    }
    EXPECT_TRUE(sawThirty);
    EXPECT_EQ(last, 60);
    EXPECT_NEAR(clocktest::Gap(clocktest::Angle(LongHand(scene)), 0), 0, 1e-3f);

    // The hour part comes back, then the leave button.
    std::vector<TimedStep> end = {{"#0/#2", Probe::Scale, 17, 0.4, 1}};
    // The same numbers that dimmed to 0.3 in the hour part return to full opacity, 16 s into the
    // minute part and 1 s before the leave button.
    for (int i = 0; i < 12; ++i) end.push_back({"#0/#1/#0/#" + std::to_string(i), Probe::TextAlpha, 16, 0.3, 1});
    explanationtest::ExpectTimeline(scene, minutes, end);
    EXPECT_NEAR(ImageAlpha(ShortHand(scene)), 1, 1e-3f);
}

// The moment is bracketed: nothing is stored a little before it, everything a little after.
TEST(ClockExplanationClear, TheFirstViewClearsTheContentWhenTheLeaveButtonPopsIn) {
    ExplanationScene scene(kScene);
    scene.Enter();
    EXPECT_EQ(scene.ShownStars(), 0);
    const double clear = scene.FirstPageStart() + kClearAt;
    scene.WaitUntil(clear - kSlack);
    EXPECT_EQ(scene.Pref("Menu9_1_1_Unlock"), -1);
    EXPECT_FALSE(scene.DialogOpen());
    // Marked just before the clear, so the count below belongs to this moment alone.
    scene.MarkSounds();
    scene.WaitUntil(clear + kSlack);
    EXPECT_EQ(scene.Pref("Menu9_1_1_Unlock"), 1);
    EXPECT_EQ(scene.Pref("Menu9_1_Unlock"), 1);
    // There are no questions on this page; watching it to the end gives all five stars at once.
    EXPECT_EQ(scene.Pref("Menu9_1_1_Unlock_Count"), 5);
    EXPECT_EQ(scene.ShownStars(), 5);
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_TRUE(scene.DialogSays("クリアーしました。"));
    EXPECT_EQ(scene.CountSince("Raw/next_stage"), 1);
}

// The progress is set before Enter, so the stars are already there on arrival. Waiting past the
// clear time shows that the button still comes, but without dialog or sound.
TEST(ClockExplanationClear, ASecondVisitShowsFiveStarsAndClearsNothing) {
    ExplanationScene scene(kScene);
    scene.SetPref("Menu9_1_1_Unlock", 1);
    scene.SetPref("Menu9_1_Unlock", 1);
    scene.SetPref("Menu9_1_1_Unlock_Count", 5);
    scene.Enter();
    EXPECT_EQ(scene.ShownStars(), 5);
    scene.MarkSounds();
    scene.WaitUntil(scene.FirstPageStart() + kClearAt + 0.5);
    EXPECT_TRUE(explanationtest::Shown(scene.OnPage(1, "NextButton1")));
    EXPECT_FALSE(scene.DialogOpen());
    EXPECT_EQ(scene.CountSince("Raw/next_stage"), 0);
}

TEST(ClockExplanationClear, LeavingBeforeTheEndClearsNothing) {
    ExplanationScene scene(kScene);
    scene.Enter();
    // 25 s lies inside the minute part, 11 s before the clear.
    scene.WaitUntil(scene.FirstPageStart() + 25);
    scene.Back();
    scene.app().Frame();
    EXPECT_TRUE(scene.Leaving());
    scene.app().Wait(2.5f);
    EXPECT_EQ(scene.runtime().ActiveSceneName(), "SubMenuScene");
    // All three keys stay unwritten, so a later visit still counts as the first.
    EXPECT_EQ(scene.Pref("Menu9_1_1_Unlock"), -1);
    EXPECT_EQ(scene.Pref("Menu9_1_Unlock"), -1);
    EXPECT_EQ(scene.Pref("Menu9_1_1_Unlock_Count"), -1);
}

TEST(ClockExplanationScene, WatchedToTheEndAndLeftByItsButton) {
    ExplanationScene scene(kScene);
    scene.SetPref("SelectMainMenuNumber", 9);
    scene.Enter();
    eng::GameObject& leave = scene.OnPage(1, "NextButton1");
    // Tap reports whether the button took it; a hidden one does not.
    EXPECT_FALSE(scene.Tap(leave)) << "the leave button waits hidden until the end";
    scene.WaitUntil(scene.FirstPageStart() + kClearAt + 0.5);
    ASSERT_TRUE(scene.DialogOpen());
    scene.Tap(leave);
    scene.app().Wait(0.4f);
    // The wait gives a tap that had got through time to start the leaving, so a false here really
    // means it was ignored.
    EXPECT_FALSE(scene.Leaving()) << "the open dialog holds the button";
    scene.Press("CloseButton");
    scene.app().Wait(0.4f);
    // The dialog has to be gone before the button is pressed again, or this press would be held
    // back like the tap before.
    ASSERT_FALSE(scene.DialogOpen());
    scene.Press(leave);
    EXPECT_TRUE(scene.Leaving());
    scene.app().Wait(2.0f);
    EXPECT_EQ(scene.runtime().ActiveSceneName(), "SubMenuScene");
    EXPECT_EQ(scene.Pref("Menu9_1_Unlock"), 1);
}

} // namespace
