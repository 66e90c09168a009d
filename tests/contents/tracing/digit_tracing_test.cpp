// The digit tracing "Menu1_2ContentsScene": every digit traced by drags from checkpoint to
// checkpoint, the restarts (skipping ahead, going back, a drag begun off the checkpoint
// last reached), lifting the finger mid-stroke, the star rule once per digit, and what a
// level shows when it starts.
#include <gtest/gtest.h>

#include <string>

#include "contents/tracing/tracing_fixture.h"
#include "frame/exercise_event_script.h"

namespace tracingtest {
namespace {

// --- every digit -------------------------------------------------------------------------

struct LevelCase {
    // Level 1 to 10. DigitOfLevel maps it to the digit by taking it modulo 10, so level 3 traces
    // the 3 and level 10 traces the 0.
    int level;
    const char* dialogText;
};

class EveryDigitTest : public ::testing::TestWithParam<LevelCase> {};

// A digit traced once earns one star; with four stars stored it clears the level and the
// dialog shows the level's text.
TEST_P(EveryDigitTest, DragsAlongEveryStrokeClearTheDigit) {
    const LevelCase& c = GetParam();
    TracingScene scene;
    // With four stars already stored, a single traced digit brings the count to 5, which is what
    // opens the dialog and sets the level's "_Unlock" key. This way each case needs one digit
    // instead of five.
    scene.SetPref("Menu1_2_" + std::to_string(c.level) + "_Unlock_Count", 4);
    scene.EnterLevel(c.level);
    ASSERT_EQ(scene.Digit().name(), "Digit" + std::to_string(DigitOfLevel(c.level)));

    int checkpointsAfterStarts = 0;
    // The start point of a stroke makes no click, so a stroke of n checkpoints adds n - 1 to the
    // expected clicks. The digit 1, with its single stroke of seven checkpoints, gives 6.
    for (int stroke = 0; stroke < scene.StrokeCount(); ++stroke) checkpointsAfterStarts += scene.CheckpointCount(stroke) - 1;
    // The mark comes after EnterLevel, whose closing wait lets the digit spoken at the level's
    // start pass. Marked earlier, that speech would be counted together with the one at the
    // digit's end, and the check for exactly one would fail.
    scene.MarkSounds();
    for (int stroke = 0; stroke < scene.StrokeCount(); ++stroke) {
        ASSERT_TRUE(scene.StarNear(scene.At(stroke, 0))) << "stroke " << stroke << " starts at its first checkpoint";
        scene.TraceStrokeByDrags(stroke);
        // The last stroke is left out because finishing it ends the digit: the dialog opens and
        // the whole digit is soon set up again. Between strokes the wait gives the star time to
        // move to the next start point, which the assertion at the top of the loop needs.
        if (stroke + 1 < scene.StrokeCount()) {
            EXPECT_TRUE(scene.StrokeInked(stroke)) << "a finished stroke stays drawn";
            EXPECT_FALSE(scene.DialogOpen());
            scene.app().Wait(0.35f);
        }
    }
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 0);
    EXPECT_EQ(scene.CountSince("Raw/click3"), checkpointsAfterStarts);
    EXPECT_EQ(scene.CountSince("Raw/ok"), scene.StrokeCount());
    EXPECT_EQ(scene.CountSince("Raw/" + std::to_string(DigitOfLevel(c.level))), 1) << "the digit spoken at its end";
    EXPECT_EQ(scene.StoredStars(c.level), 5) << "one star for the digit";
    EXPECT_EQ(scene.Pref("Menu1_2_" + std::to_string(c.level) + "_Unlock"), 1);
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_TRUE(scene.DialogSays(c.dialogText));

    // 0.1 s after the end the digit is set up again.
    scene.app().Wait(0.35f);
    EXPECT_TRUE(scene.StarNear(scene.At(0, 0)));
    for (int stroke = 0; stroke < scene.StrokeCount(); ++stroke) EXPECT_TRUE(scene.StrokeUninked(stroke));
    // The finished digit's flag has to be down again as well, not just the ink and the star's
    // place.
    EXPECT_FALSE(scene.Star().m_bCleared);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryDigitTest,
                         ::testing::Values(LevelCase{1, "次の練習ができるようになりました。"},
                                           LevelCase{2, "次の練習ができるようになりました。"},
                                           LevelCase{3, "次の練習ができるようになりました。"},
                                           LevelCase{4, "次の練習ができるようになりました。"},
                                           LevelCase{5, "次の練習ができるようになりました。"},
                                           LevelCase{6, "次の練習ができるようになりました。"},
                                           LevelCase{7, "次の練習ができるようになりました。"},
                                           LevelCase{8, "次の練習ができるようになりました。"},
                                           LevelCase{9, "次の練習ができるようになりました。"},
                                           LevelCase{10, "すべてクリアーしました。"}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                             // The level goes into the test's name, so a failing case shows up as,
                             // for example, "Level10" instead of a bare index.
                             return "Level" + std::to_string(info.param.level);
                         });

// --- one digit, step by step -----------------------------------------------------------

class TracingTest : public ::testing::Test {
protected:
    // Level 1 (the digit 1: one stroke of seven checkpoints).
    void SetUp() override { scene.EnterLevel(1); }
    // GoogleTest builds a new fixture object for each test, so stars, prefs and tracing progress
    // never carry over from one test to the next.
    TracingScene scene;
};

TEST_F(TracingTest, OneDragThroughTheWholeStrokeFinishesIt) {
    // Guards the template's shape: the tests of this group address checkpoints up to index 3, so
    // the stroke needs at least four.
    ASSERT_GE(scene.CheckpointCount(0), 4);
    scene.MarkSounds();
    const int last = scene.CheckpointCount(0) - 1;
    scene.DragThrough(0, 0, last);
    // The pointer is never lifted, yet each checkpoint after the start clicks once. With seven
    // checkpoints, last is 6 and so is the number of clicks.
    EXPECT_EQ(scene.CountSince("Raw/click3"), last);
    EXPECT_EQ(scene.StoredStars(1), 1) << "one star, not one per checkpoint";
    EXPECT_EQ(scene.CountSince("Raw/1"), 1);
}

TEST_F(TracingTest, ReachingACheckpointInksItAndHidesItsMarker) {
    EXPECT_TRUE(scene.MarkerHidden(0, 0)) << "the start point has no marker";
    for (int c = 1; c < scene.CheckpointCount(0); ++c) EXPECT_TRUE(scene.MarkerShown(0, c)) << c;
    EXPECT_TRUE(scene.StrokeUninked(0));
    scene.Drag(scene.At(0, 0), scene.At(0, 1));
    // Inked accepts only an alpha within 0.001 of full, so the ink and the marker are given a
    // moment to settle before they are read.
    scene.app().Wait(0.25f);
    EXPECT_TRUE(scene.Inked(0, 0)) << "the drag begun on the start inks it";
    EXPECT_TRUE(scene.Inked(0, 1));
    EXPECT_TRUE(scene.MarkerHidden(0, 1));
    EXPECT_TRUE(scene.Uninked(0, 2));
    EXPECT_TRUE(scene.MarkerShown(0, 2));
    // Two checkpoints carry ink but the count is 1, because the start point isn't counted. The
    // count therefore equals the index of the checkpoint last reached.
    EXPECT_EQ(scene.Star().m_nClearedCount, 1);
}

TEST_F(TracingTest, LiftingMidStrokeAndDraggingOnFromTheLastCheckpointContinues) {
    scene.MarkSounds();
    scene.Drag(scene.At(0, 0), scene.At(0, 1));
    scene.Drag(scene.At(0, 1), scene.At(0, 2));
    // Releasing the pointer doesn't reset the progress: the first drag leaves the count at 1, and
    // the second, begun exactly on checkpoint 1, raises it to 2.
    EXPECT_EQ(scene.Star().m_nClearedCount, 2);
    scene.app().Wait(1.0f); // the finger rests
    scene.DragThrough(0, 2, scene.CheckpointCount(0) - 1);
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 0);
    EXPECT_EQ(scene.StoredStars(1), 1);
}

TEST_F(TracingTest, SkippingACheckpointRestartsTheStrokeWithTheWrongSound) {
    scene.MarkSounds();
    // The finger jumps from the start over checkpoint 1 onto checkpoint 2.
    const eng::Vec2 start = scene.At(0, 0);
    scene.app().Press(start);
    scene.app().MoveTo({start.x, start.y - 14});
    // MoveTo puts the pointer on checkpoint 2 in a single step. MoveAlong would pass through the
    // positions between and touch checkpoint 1 on the way, which would be a correct trace.
    scene.app().MoveTo(scene.At(0, 2));
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 1);
    EXPECT_TRUE(scene.Star().m_IsbCancel) << "the rest of the drag is ignored";
    scene.app().MoveTo(scene.At(0, 3));
    // The pointer is on checkpoint 3 by now, but the star stayed on checkpoint 2, where the
    // mistake happened. It returns to the start point only after the reset that the wait below
    // allows for.
    EXPECT_TRUE(scene.StarNear(scene.At(0, 2))) << "the star no longer follows";
    scene.app().Release(scene.At(0, 3));
    scene.app().Wait(0.35f);
    EXPECT_TRUE(scene.StarNear(scene.At(0, 0))) << "the stroke starts over from its start point";
    EXPECT_EQ(scene.Star().m_nClearedCount, 0);
    EXPECT_TRUE(scene.StrokeUninked(0));
    EXPECT_EQ(scene.CountSince("Raw/click3"), 0);
    // A pref that was never written reads as -1, so this shows that no star count was stored at
    // all, not that a zero was saved.
    EXPECT_EQ(scene.StoredStars(1), -1);
}

TEST_F(TracingTest, GoingBackOverAReachedCheckpointRestartsTheStroke) {
    scene.app().Press(scene.At(0, 0));
    scene.MoveAlong(scene.At(0, 0), scene.At(0, 1));
    scene.MoveAlong(scene.At(0, 1), scene.At(0, 2));
    ASSERT_EQ(scene.Star().m_nClearedCount, 2);
    // Marked only after two checkpoints are reached, so the sound counted below can come only from
    // the way back.
    scene.MarkSounds();
    scene.MoveAlong(scene.At(0, 2), scene.At(0, 1)); // back onto checkpoint 1
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 1);
    scene.app().Release(scene.At(0, 1));
    scene.app().Wait(0.8f);
    EXPECT_EQ(scene.Star().m_nClearedCount, 0);
    EXPECT_TRUE(scene.StarNear(scene.At(0, 0)));
    EXPECT_TRUE(scene.StrokeUninked(0));
    for (int c = 1; c < scene.CheckpointCount(0); ++c) EXPECT_TRUE(scene.MarkerShown(0, c)) << "markers pop in again";
}

TEST_F(TracingTest, ADragBegunOffTheLastReachedCheckpointRestartsTheDigit) {
    scene.Drag(scene.At(0, 0), scene.At(0, 1));
    // Lifted half way to checkpoint 2: the star rests between the two.
    const eng::Vec2 a = scene.At(0, 1), b = scene.At(0, 2);
    const eng::Vec2 between{(a.x + b.x) / 2, (a.y + b.y) / 2};
    scene.Drag(a, between);
    ASSERT_TRUE(scene.StarNear(between, 2.0f));
    ASSERT_EQ(scene.Star().m_nClearedCount, 1);
    scene.MarkSounds();
    // A new drag from where the star rests begins off checkpoint 1; it leaves the stroke
    // sideways, touching no checkpoint.
    const float along = std::hypot(b.x - a.x, b.y - a.y);
    // The direction from a to b is turned by a right angle and scaled to a length of 200. With a
    // at (0, 0) and b at (0, -100), along is 100 and aside lies 200 to the right of between, at
    // the same height. Dividing by along keeps the distance at 200 whatever the spacing of the
    // checkpoints.
    const eng::Vec2 aside{between.x - (b.y - a.y) / along * 200, between.y + (b.x - a.x) / along * 200};
    scene.Drag(between, aside);
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 1);
    // The count is back at 0 as soon as the drag is over, while the ink and the markers are read
    // only after a further wait.
    EXPECT_EQ(scene.Star().m_nClearedCount, 0) << "the digit starts over";
    scene.app().Wait(0.3f);
    EXPECT_TRUE(scene.StrokeUninked(0));
    EXPECT_TRUE(scene.MarkerShown(0, 1));
    EXPECT_EQ(scene.CountSince("Raw/click3"), 0);
}

// The star's touch area is larger than its checkpoint's: a press on its corner begins the
// drag off the start point. The digit restarts with the wrong sound, and the same drag,
// led along the stroke, traces the digit.
TEST_F(TracingTest, ADragBegunOnTheStarsCornerRestartsAndThenTracesOn) {
    const eng::Vec2 start = scene.At(0, 0);
    const eng::Vec2 corner{start.x + 60, start.y + 60};
    // The test makes sense only if the press misses the start point's hit area. If a template's
    // area grew to include this corner, the drag would be an ordinary start, so the test stops
    // here.
    ASSERT_FALSE(sansu::digit_template::HitAreaHolds(scene.Checkpoint(0, 0), corner));
    scene.MarkSounds();
    scene.app().Press(corner);
    scene.MoveAlong(corner, start);
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 1);
    // Unlike a skipped checkpoint, which cancels the rest of the drag, a bad beginning leaves the
    // drag alive. That is why the loop below can trace on without a release and a new press.
    EXPECT_FALSE(scene.Star().m_IsbCancel) << "the drag goes on";
    const int last = scene.CheckpointCount(0) - 1;
    for (int c = 0; c < last; ++c) scene.MoveAlong(scene.At(0, c), scene.At(0, c + 1));
    scene.app().Release(scene.At(0, last));
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 1);
    // Passing over the start point adds no click, so the total is the same as for a drag begun
    // properly.
    EXPECT_EQ(scene.CountSince("Raw/click3"), last);
    EXPECT_EQ(scene.StoredStars(1), 1) << "the traced digit earns its star";
}

TEST_F(TracingTest, OffTheStrokeTheStarStaysStillAndNothingSounds) {
    const eng::Vec2 start = scene.At(0, 0);
    scene.app().Press(start);
    scene.app().MoveTo({start.x, start.y - 20});
    // Taken after the first short move, because the star follows the pointer while it is on the
    // stroke. The start point itself would be the wrong place to compare with.
    const eng::Vec2 resting = scene.StarAt();
    scene.MarkSounds();
    // Off to the side in one move, then along beside the stroke.
    const eng::Vec2 aside{start.x + 200, start.y - 30};
    scene.app().MoveTo(aside);
    scene.MoveAlong(aside, {aside.x, aside.y - 200});
    EXPECT_TRUE(scene.StarNear(resting)) << "the star waits where it was";
    EXPECT_TRUE(scene.SoundsSinceMark().empty());
    EXPECT_EQ(scene.Star().m_nClearedCount, 0);
    // Back on the stroke the star follows again and reaches checkpoint 1.
    scene.MoveAlong({aside.x, aside.y - 200}, scene.At(0, 1));
    EXPECT_EQ(scene.Star().m_nClearedCount, 1);
    scene.app().Release(scene.At(0, 1));
}

TEST_F(TracingTest, TracingGoesOnWhileTheStarFliesIn) {
    scene.TraceDigit();
    ASSERT_EQ(scene.StoredStars(1), 1);
    // Confirms that the second digit really is traced during the flight. If the flight ended
    // sooner, the test would pass without showing anything about tracing under the lock.
    ASSERT_TRUE(scene.SceneLock()) << "the star of the first digit is still flying";
    scene.TraceDigit();
    EXPECT_EQ(scene.StoredStars(1), 2);
}

// --- two strokes -------------------------------------------------------------------------

class TwoStrokeTest : public ::testing::Test {
protected:
    // Level 4 (the digit 4: two strokes).
    void SetUp() override {
        scene.EnterLevel(4);
        // A fatal failure in SetUp keeps the test body from running, so no test here addresses a
        // second stroke that the template lacks.
        ASSERT_EQ(scene.StrokeCount(), 2);
    }
    TracingScene scene;
};

TEST_F(TwoStrokeTest, TheNextStrokeWaitsForANewDragOnItsStart) {
    const int last = scene.CheckpointCount(0) - 1;
    // One drag through stroke 1 that goes on towards stroke 2's start.
    scene.app().Press(scene.At(0, 0));
    for (int c = 0; c < last; ++c) scene.MoveAlong(scene.At(0, c), scene.At(0, c + 1));
    // m_nKakusuu is the zero-based index of the stroke being traced; it moves on to 1 as soon as
    // the last checkpoint of the first stroke is reached, with the pointer still down.
    EXPECT_EQ(scene.Star().m_nKakusuu, 1);
    // The flag is set at the end of a stroke as well as after a mistake. It keeps the same drag
    // from running on into the next stroke.
    EXPECT_TRUE(scene.Star().m_IsbCancel);
    scene.MoveAlong(scene.At(0, last), scene.At(1, 1));
    EXPECT_EQ(scene.Star().m_nClearedCount, 0) << "moves of the finished stroke's drag are ignored";
    scene.app().Release(scene.At(1, 1));
    scene.app().Wait(0.35f);
    EXPECT_TRUE(scene.StarNear(scene.At(1, 0))) << "the star waits on stroke 2's start";
    EXPECT_TRUE(scene.MarkerHidden(1, 0));
    EXPECT_TRUE(scene.MarkerShown(1, 1));
    EXPECT_TRUE(scene.StrokeInked(0));
    scene.TraceStrokeByDrags(1);
    EXPECT_EQ(scene.StoredStars(4), 1);
}

TEST_F(TwoStrokeTest, AWrongCheckpointInTheSecondStrokeKeepsTheFirstStrokesInk) {
    scene.TraceStrokeByDrags(0);
    scene.app().Wait(0.35f);
    scene.Drag(scene.At(1, 0), scene.At(1, 1));
    scene.MarkSounds();
    const eng::Vec2 one = scene.At(1, 1);
    scene.app().Press(one);
    scene.app().MoveTo({one.x, one.y - 14});
    scene.app().MoveTo(scene.At(1, 3)); // skips checkpoint 2
    scene.app().Release(scene.At(1, 3));
    scene.app().Wait(0.35f);
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 1);
    // A wrong checkpoint costs only the current stroke: the index stays at 1 and the first stroke
    // keeps its ink. A drag begun off the checkpoint, as in the next test, sends the index back to
    // 0 and clears both strokes.
    EXPECT_EQ(scene.Star().m_nKakusuu, 1) << "only the second stroke starts over";
    EXPECT_TRUE(scene.StrokeUninked(1));
    EXPECT_TRUE(scene.StrokeInked(0));
    EXPECT_TRUE(scene.StarNear(scene.At(1, 0)));
}

TEST_F(TwoStrokeTest, ADragBegunOffTheCheckpointInTheSecondStrokeRestartsTheWholeDigit) {
    scene.TraceStrokeByDrags(0);
    scene.app().Wait(0.35f);
    scene.MarkSounds();
    // Pressed on a corner of the star, the drag begins outside the start point's area.
    const eng::Vec2 start = scene.At(1, 0);
    const eng::Vec2 corner{start.x + 60, start.y + 60};
    scene.app().Press(corner);
    // The drag leads away from the start point, so it restarts the digit without then reaching a
    // checkpoint.
    scene.MoveAlong(corner, {corner.x + 20, corner.y + 30});
    scene.app().Release({corner.x + 20, corner.y + 30});
    scene.app().Wait(0.35f);
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 1);
    EXPECT_EQ(scene.Star().m_nKakusuu, 0);
    EXPECT_TRUE(scene.StrokeUninked(0)) << "the whole digit starts over";
    EXPECT_TRUE(scene.StarNear(scene.At(0, 0)));
    EXPECT_TRUE(scene.MarkerHidden(1, 1)) << "only the first stroke's markers show";
    EXPECT_TRUE(scene.MarkerShown(0, 1));
}

// --- what a level shows ------------------------------------------------------------------

struct ShownCase {
    int level;
    const char* digit;
    const char* reading;
    // Equals the digit, not the level: level 10 teaches 0 and shows no picture.
    int pictures;
};

class LevelStartTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(LevelStartTest, ShowsTheDigitItsReadingAndThatManyPictures) {
    const ShownCase& c = GetParam();
    TracingScene scene;
    for (int open = 1; open < c.level; ++open) scene.SetPref("Menu1_2_" + std::to_string(open) + "_Unlock", 1);
    scene.Enter();
    scene.StartLevel(c.level);
    // The pictures pop in a tenth of a second apart, so the ninth begins about 0.8 s after the
    // first. A shorter wait could miss the last ones on level 9.
    scene.app().Wait(1.0f);
    eng::GameObject& mode = scene.Object("EasyMode");
    EXPECT_EQ(mode.ResolvePath("#0/#0/#0")->GetComponent<eng::Text>()->text(), c.digit);
    EXPECT_EQ(mode.ResolvePath("#0/#0/#1")->GetComponent<eng::Text>()->text(), c.reading);
    int shown = 0;
    // All nine slots are looked at, so a picture too many fails the test just as a missing one
    // does.
    for (int i = 0; i < 9; ++i) shown += contentstest::Shown(*mode.ResolvePath("#0/#1/#" + std::to_string(i)));
    EXPECT_EQ(shown, c.pictures);
    EXPECT_EQ(scene.Digit().name(), std::string("Digit") + c.digit);
    EXPECT_EQ(scene.Holder().childCount(), 1) << "the previous level's template is gone";
    EXPECT_EQ(scene.Object("ModeNameText").GetComponent<eng::Text>()->text(), "かきかた れんしゅう");
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelStartTest,
                         ::testing::Values(ShownCase{1, "1", "いち", 1}, ShownCase{3, "3", "さん", 3},
                                           ShownCase{4, "4", "よん/し", 4}, ShownCase{7, "7", "なな/しち", 7},
                                           ShownCase{9, "9", "きゅう/く", 9}, ShownCase{10, "0", "れい/ぜろ", 0}),
                         [](const ::testing::TestParamInfo<ShownCase>& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

TEST(LevelStartTiming, Level3PopsItsPicturesInATenthApartAndSpeaksTheDigitAfterItsPopIn) {
    TracingScene scene;
    scene.SetPref("Menu1_2_1_Unlock", 1);
    scene.SetPref("Menu1_2_2_Unlock", 1);
    scene.Enter();
    auto* menu = scene.Object("LevelSelectMenu").GetComponent<sansu::CExerciseLevelSelectMenu>();
    // The menu is worked by hand instead of through StartLevel, because the test has to catch the
    // very frame in which the level starts.
    while (menu->m_nSelectMenu < 3) {
        ASSERT_TRUE(scene.app().Tap("NextButton"));
        scene.app().Wait(0.75f);
    }
    scene.MarkSounds();
    ASSERT_TRUE(scene.app().Tap("StartButton"));
    // The level starts when the press animation ends.
    double start = -1;
    // The negative start means "not seen yet". The limit of 30 frames turns a level that never
    // starts into a failed assertion instead of an endless loop.
    for (int frame = 0; frame < 30 && start < 0; ++frame) {
        scene.app().Frame();
        if (scene.Mode().m_nPracticeNumber == 3) start = scene.app().Time();
    }
    ASSERT_GE(start, 0);
    eng::GameObject& row = *scene.Object("EasyMode").ResolvePath("#0/#1");
    auto scaleOf = [&](int i) { return row.Child(i)->transform().localScale().x; };
    // Steps frame by frame to t seconds after the level's start. The small tolerance keeps
    // rounding in the clock from costing an extra frame. Time only moves forward, so the calls
    // have to come in rising order of t.
    auto waitUntil = [&](double t) {
        while (scene.app().Time() < start + t - 1e-6) scene.app().Frame();
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("picture " + std::to_string(i));
        if (i > 0) {
            // Each picture is checked two frames before and two frames after its due time: picture
            // 2 is still at scale 0 just before 0.2 s and has grown just after. Picture 0 is due
            // at the start itself, so it has no earlier check.
            waitUntil(0.1 * i - 2 * kFrame);
            EXPECT_EQ(scaleOf(i), 0.0f) << "waits 0.1 s after the one before";
        }
        waitUntil(0.1 * i + 2 * kFrame);
        EXPECT_GT(scaleOf(i), 0.0f);
    }
    waitUntil(0.4 - 2 * kFrame);
    EXPECT_EQ(scene.CountSince("Raw/3"), 0);
    waitUntil(0.4 + 2 * kFrame);
    EXPECT_EQ(scene.CountSince("Raw/3"), 1) << "spoken when the digit's pop-in ends";
    scene.app().Wait(1.0f);
    // The fourth slot is still at scale 0 long after its turn would have come, so the row stops at
    // three.
    EXPECT_EQ(scaleOf(3), 0.0f);
}

TEST(LevelStartEdges, ALevelOutsideOneToTenStartsNothing) {
    TracingScene scene;
    scene.Enter();
    sansu::CMenu1_2ContentsSceneEasyMode& mode = scene.Mode();
    mode.StartMode(11);
    mode.StartMode(0);
    // The numbers just outside both ends of the range are refused: no practice number is taken
    // over and no template is put under the holder.
    EXPECT_EQ(mode.m_nPracticeNumber, 0);
    EXPECT_EQ(scene.Holder().childCount(), 0);
    EXPECT_TRUE(scene.app().LogContains("there is no level 11"));
    mode.DestoryObject(); // a mode never started is left alone
}

TEST(LevelStartEdges, DragsBeforeAnyLevelStartedDoNothing) {
    TracingScene scene;
    scene.Enter();
    sansu::CMenu1_2ContentsSceneEasyModeButton& star = scene.Star();
    eng::PointerEvent e;
    // The handlers are called directly, in a state where no digit template exists yet. Each has to
    // return without touching one and leave the count at 0.
    star.OnBeginDrag(e);
    star.OnDrag(e);
    star.OnEndDrag(e);
    star.CheckCrash();
    star.NextKaku();
    EXPECT_EQ(star.m_nClearedCount, 0);
    EXPECT_TRUE(scene.app().LogContains("no digit template to trace"));
}

// --- the templates ------------------------------------------------------------------------

class DigitTemplateTest : public ::testing::TestWithParam<int> {};

// The structure the mode relies on: strokes of at least two checkpoints, each with a hit
// area, ink and a marker child; each checkpoint's centre lies on its stroke and in its own
// hit area only.
TEST_P(DigitTemplateTest, FitsTheTracingMode) {
    const int digit = GetParam();
    // No scene is entered here: the template is instantiated straight from its path, so a failure
    // points at the template's own structure and not at the tracing mode.
    eng::HeadlessApp app(testsupport::GameOptions());
    eng::GameObject* root = app.runtime().sceneLoader().Instantiate(parts::TemplatePath(digit));
    ASSERT_NE(root, nullptr);
    ASSERT_GE(parts::StrokeCount(*root), 1);
    for (int s = 0; s < parts::StrokeCount(*root); ++s) {
        eng::GameObject& stroke = *parts::Stroke(*root, s);
        SCOPED_TRACE("stroke " + std::to_string(s));
        // Tracing goes from one checkpoint to the next, so a stroke with a single checkpoint would
        // offer no step to drag and could not be finished.
        ASSERT_GE(parts::CheckpointCount(stroke), 2);
        for (int c = 0; c < parts::CheckpointCount(stroke); ++c) {
            eng::GameObject& checkpoint = *parts::Checkpoint(stroke, c);
            SCOPED_TRACE("checkpoint " + std::to_string(c));
            ASSERT_NE(parts::Marker(checkpoint), nullptr);
            EXPECT_EQ(parts::Marker(checkpoint)->name(), "Marker");
            EXPECT_GE(parts::Inks(checkpoint).size(), 2u) << "its own image and the ink along its part";
            for (eng::Image* ink : parts::Inks(checkpoint)) EXPECT_EQ(ink->color().a, 0.0f) << "transparent until reached";
            // A little off the exact centre, which lies on a seam of the band's pieces.
            const eng::Vec3 p = checkpoint.transform().position();
            const eng::Vec2 centre{p.x + 0.3f, p.y + 0.2f};
            EXPECT_TRUE(parts::HitAreaHolds(stroke, centre));
            // Tests the centre against every checkpoint of the stroke: for checkpoint 1 of three,
            // the areas must answer no, yes, no. If a neighbour's area also held the point,
            // reaching one checkpoint could count as touching the wrong one.
            for (int other = 0; other < parts::CheckpointCount(stroke); ++other)
                EXPECT_EQ(parts::HitAreaHolds(*parts::Checkpoint(stroke, other), centre), other == c) << other;
        }
    }
}

// Range leaves out its upper end, so this covers the digits 0 to 9.
INSTANTIATE_TEST_SUITE_P(Digits, DigitTemplateTest, ::testing::Range(0, 10));

} // namespace
} // namespace tracingtest
