// The choice exercise shared by 13_1, 13_2 and 13_3 (levels 1 and 2, and 13_1 level 3):
// one tap answers, the result picture, and the scene lock held while the buttons and the
// result pop in, released on every path.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "contents/clock_size/area_modes.h"
#include "contents/clock_size/length_modes.h"
#include "contents/clock_size/volume_modes.h"
#include "engine/core/runtime.h"
#include "frame/exercise_event_script.h"
#include "contents/size_compare/size_compare_fixture.h"

namespace {

using contentstest::Hidden;
using contentstest::Shown;
using sizetest::SizeScene;

// One row of the table at the end of the choice tests. `choices` also bounds the button indices:
// with 4 of them they run from 0 to 3.
struct ChoiceLevel {
    int content;
    int level;
    int choices;
    int questionFrames; // how long SetQuestion holds the scene lock, in frames of 1/60 s
};

// Content 2, level 1 becomes Menu13_2_1. The names must differ from row to row, which the pair of
// content and level ensures.
std::string ChoiceLevelName(const ::testing::TestParamInfo<ChoiceLevel>& info) {
    return "Menu13_" + std::to_string(info.param.content) + "_" + std::to_string(info.param.level);
}

// Enters the level before each test, so a question is already up when the test body begins.
// Helpers read the mode anew at each call and so follow the current question.
class ChoiceLevels : public ::testing::TestWithParam<ChoiceLevel> {
protected:
    void SetUp() override { scene.EnterAt(GetParam().level); }
    // One past the right button, wrapping round: with 4 choices and answer 3 it gives 0. It cannot
    // hit the right one as long as there are at least two choices.
    int WrongChoice() { return (scene.Choice().m_nAnswerNumber + 1) % GetParam().choices; }
    int RightChoice() { return scene.Choice().m_nAnswerNumber; }
    std::string StarKey() { return sansu::StarCountKey(13, GetParam().content, GetParam().level); }
    sansu::CExerciseEventScript& Frame() {
        return *scene.Object("EventScript").GetComponent<sansu::CExerciseEventScript>();
    }

    // The parameter is set before the fixture is constructed, so it can be used here. The sum
    // gives each row a seed of its own: 44 for 13_1 level 1, 46 for its level 3, 47 for 13_2 level
    // 1.
    SizeScene scene{GetParam().content, 40 + static_cast<uint64_t>(GetParam().content * 3 + GetParam().level)};
};

TEST_P(ChoiceLevels, AWrongTapShowsTheCrossAndOffersOnlyTheNextButton) {
    for (int i = 0; i < GetParam().choices; ++i) EXPECT_TRUE(Shown(scene.ChoiceButton(i))) << "choice " << i;
    EXPECT_TRUE(Hidden(scene.Next()));
    EXPECT_TRUE(Hidden(scene.Result()));

    scene.MarkSounds();
    scene.PressAndSettle(scene.ChoiceButton(WrongChoice()));
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 1);
    EXPECT_EQ(scene.CountSince("Raw/ok"), 0);
    EXPECT_EQ(scene.Pref(StarKey()), -1) << "no star";
    EXPECT_EQ(scene.ResultPicture(), "Object/cross");
    EXPECT_TRUE(Shown(scene.Result()));
    // The mark stands where the chosen button was, under its figure, not over the figures.
    EXPECT_EQ(scene.Result().transform().position().xy(),
              scene.ChoiceButton(WrongChoice()).transform().position().xy());
    EXPECT_TRUE(Shown(scene.Next()));
    EXPECT_TRUE(scene.Choice().m_bShowHint);
    // The question stays until the next button is pressed, so WrongChoice() still names the button
    // that was tapped.
    EXPECT_EQ(scene.Choice().m_nSelectNumber, WrongChoice());
    // No second try: the buttons are gone.
    for (int i = 0; i < GetParam().choices; ++i) {
        EXPECT_TRUE(Hidden(scene.ChoiceButton(i))) << "choice " << i;
        // Being out of sight is not enough; the button must also be out of reach of a tap.
        EXPECT_FALSE(scene.Reachable(scene.ChoiceButton(i))) << "choice " << i;
    }
    // A little more time, in case a star were counted late.
    scene.app().Wait(0.3f);
    EXPECT_EQ(scene.Pref(StarKey()), -1);

    // The next button undoes all of the result state: hint flag, mark and next button go, the
    // choices come back and the lock ends off.
    scene.PressAndSettle(scene.Next());
    EXPECT_FALSE(scene.Choice().m_bShowHint);
    EXPECT_TRUE(Hidden(scene.Result()));
    EXPECT_TRUE(Hidden(scene.Next()));
    for (int i = 0; i < GetParam().choices; ++i) EXPECT_TRUE(Shown(scene.ChoiceButton(i))) << "choice " << i;
    EXPECT_FALSE(scene.SceneLock());
}

TEST_P(ChoiceLevels, ARightTapShowsTheCircleAndEarnsAStar) {
    scene.MarkSounds();
    scene.PressAndSettle(scene.ChoiceButton(RightChoice()));
    EXPECT_EQ(scene.CountSince("Raw/ok"), 1);
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 0);
    EXPECT_EQ(scene.Pref(StarKey()), 1);
    EXPECT_EQ(scene.ResultPicture(), "Object/circle");
    EXPECT_EQ(scene.Result().transform().position().xy(),
              scene.ChoiceButton(RightChoice()).transform().position().xy());
    EXPECT_TRUE(Shown(scene.Next()));
}

TEST_P(ChoiceLevels, TheSceneLockHoldsExactlyWhileTheButtonsAndTheResultPopIn) {
    auto& mode = scene.Choice();
    ASSERT_FALSE(scene.SceneLock());
    // Called directly, with no press animation in front, so that the frames are counted from the
    // moment the lock goes on.
    mode.SetQuestion();
    EXPECT_TRUE(scene.SceneLock());
    // One frame short of the end and then one more pins the release to a single frame. With 18
    // frames the lock is on after 17 and off after 18, which is 0.3 s.
    scene.app().RunFrames(GetParam().questionFrames - 1);
    EXPECT_TRUE(scene.SceneLock());
    scene.app().RunFrames(1);
    EXPECT_FALSE(scene.SceneLock()) << "off when the last button is in";

    mode.Choose(WrongChoice());
    EXPECT_TRUE(scene.SceneLock());
    // 29 frames and one more make the 30 frames, or 0.5 s, of the result's pop-in.
    scene.app().RunFrames(29);
    EXPECT_TRUE(scene.SceneLock());
    scene.app().RunFrames(1);
    EXPECT_FALSE(scene.SceneLock()) << "off when the next button is in, 0.5 s after the tap's action";
}

TEST_P(ChoiceLevels, ARightTapReleasesTheLockWithTheResultWhileTheStarStillFlies) {
    scene.Choice().Choose(RightChoice());
    // The star is stored at once by Choose(); only its flight takes time.
    ASSERT_EQ(scene.Pref(StarKey()), 1); // its fly-in takes 1.3 s
    scene.app().RunFrames(30);
    EXPECT_FALSE(scene.SceneLock()) << "the next button answers after 0.5 s";
    // 0.5 s and 1.0 s add up to more than the flight of 1.3 s, so this also shows that the landing
    // does not leave the lock on.
    scene.app().Wait(1.0f); // the star has landed
    EXPECT_FALSE(scene.SceneLock());
}

TEST_P(ChoiceLevels, EveryPressIsIgnoredWhileThingsPopInAlsoTheBackButtonAndTheBackKey) {
    auto& mode = scene.Choice();
    // Tries both ways out, the button and the back key. Tap() is still expected to return true,
    // because the button is hit; that the press is ignored shows in the missing sound. The frame
    // gives the back key a chance to act.
    const auto tryToLeaveTheLevel = [&] {
        scene.MarkSounds();
        EXPECT_TRUE(scene.Tap(scene.Object("ModeModoruButton")));
        scene.app().Back();
        scene.app().Frame();
        EXPECT_EQ(scene.SoundsSinceMark(), std::vector<std::string>{}) << "no press sound";
    };

    mode.Choose(WrongChoice()); // the result pops in for 0.5 s
    scene.app().RunFrames(3);
    tryToLeaveTheLevel();
    // With the 4 frames already run this makes about 0.42 s, long enough for a press to have acted
    // and still inside the 0.5 s of the lock.
    scene.app().Wait(0.35f); // a press taken would have acted by now
    EXPECT_TRUE(scene.SceneLock());
    // The screen number is the level plus one inside a level and 1 on the level menu, so level 2
    // reads 3.
    EXPECT_EQ(Frame().m_nScreenModeNumber, GetParam().level + 1) << "still in the level";

    // Brings the total just past 0.5 s, when the lock must be off.
    scene.app().Wait(0.1f);
    ASSERT_FALSE(scene.SceneLock());
    mode.SetQuestion(); // the buttons pop in
    scene.app().RunFrames(3);
    tryToLeaveTheLevel();
    // 4 frames into the pop-in, still locked even for the row with 12 frames.
    EXPECT_TRUE(scene.Tap(scene.ChoiceButton(0)));
    scene.app().Wait(0.3f);
    EXPECT_EQ(Frame().m_nScreenModeNumber, GetParam().level + 1) << "still in the level";
    EXPECT_FALSE(mode.m_bShowHint) << "the choice was not taken either";

    ASSERT_FALSE(scene.SceneLock());
    // The same key works once the lock is off, which shows that it was the lock that held it back
    // before.
    scene.app().Back(); // now the back key goes back to the level menu
    scene.app().Wait(0.7f);
    EXPECT_EQ(Frame().m_nScreenModeNumber, 1);
    EXPECT_FALSE(scene.SceneLock());
}

TEST_P(ChoiceLevels, GoingBackToTheMenuDuringAPopInEndsWithTheLockOff) {
    scene.Choice().SetQuestion();
    scene.app().RunFrames(2);
    // Calls the frame's own step, since the back button and the back key are ignored while the
    // buttons pop in.
    Frame().LevelSelectMenuAnimationStart(); // as the frame would, were it asked now
    scene.app().Wait(1.0f);
    // The pop-in was cut short by the return, yet the lock must not stay behind, or the level menu
    // would take no press.
    EXPECT_FALSE(scene.SceneLock());
    EXPECT_EQ(Frame().m_nScreenModeNumber, 1);
    EXPECT_EQ(scene.Choice().m_sprCircle, nullptr) << "the run ended";

    // The level starts again and answers.
    scene.StartLevel(GetParam().level);
    EXPECT_FALSE(scene.SceneLock());
    EXPECT_NE(scene.Choice().m_sprCircle, nullptr);
    scene.PressAndSettle(scene.ChoiceButton(RightChoice()));
    EXPECT_EQ(scene.Pref(StarKey()), 1);
}

TEST_P(ChoiceLevels, LeavingTheSceneDuringAPopInKeepsTheLockOnUntilTheSceneIsGone) {
    scene.Choice().Choose(WrongChoice());
    scene.app().RunFrames(2);
    // Two things now want the lock: the result's pop-in, which has 28 frames to go, and the change
    // of scene. The end of the first must not release it for the second.
    Frame().ChangeSceneFadeInAnimationStart();
    // Not one frame between the end of the result's pop-in and the next scene lets a
    // press through.
    for (int frame = 0; frame < 40; ++frame) {
        scene.app().Frame();
        ASSERT_TRUE(scene.SceneLock()) << "frame " << frame;
    }
    scene.app().Wait(2.0f);
    EXPECT_EQ(scene.runtime().ActiveSceneName(), "SubMenuScene");
}

TEST_P(ChoiceLevels, AMissingButtonStillReleasesTheLock) {
    const int last = GetParam().choices - 1;
    // Removes the last button, the one whose arrival normally marks the release. A lock waiting
    // for that button alone would never come off.
    scene.runtime().Destroy(scene.ChoiceButton(last));
    scene.Choice().SetQuestion();
    EXPECT_TRUE(scene.SceneLock());
    scene.app().RunFrames(GetParam().questionFrames);
    EXPECT_FALSE(scene.SceneLock());
    // The choices are the children of the panel's child 2, so with 4 of them the log names #2/#3.
    EXPECT_TRUE(scene.app().LogContains("has no child #2/#" + std::to_string(last)));
    // Button 0 exists in each row, as there are at least two choices. It may be right or wrong
    // here; the lock has to come off either way.
    scene.Choice().Choose(0);
    scene.app().RunFrames(30);
    EXPECT_FALSE(scene.SceneLock());
}

TEST_P(ChoiceLevels, TheResultPicturesLiveFromTheStartOfTheLevelToTheReturn) {
    auto& mode = scene.Choice();
    EXPECT_NE(mode.m_sprCircle, nullptr);
    EXPECT_NE(mode.m_sprCross, nullptr);
    // The return to the menu is what drops both pictures and ends the run, so the pointers must
    // not be used after it.
    scene.ReturnToMenu();
    EXPECT_EQ(mode.m_sprCircle, nullptr);
    EXPECT_EQ(mode.m_sprCross, nullptr);
    EXPECT_FALSE(mode.IsRunning());
}

// Two choices take 18 frames, or 0.3 s, and the four of 13_1 level 3 take 12, or 0.2 s. Level 3 of
// 13_2 and of 13_3 is absent, because it is not a choice exercise.
INSTANTIATE_TEST_SUITE_P(SizeCompare, ChoiceLevels,
                         ::testing::Values(ChoiceLevel{1, 1, 2, 18}, ChoiceLevel{1, 2, 2, 18}, ChoiceLevel{1, 3, 4, 12},
                                           ChoiceLevel{2, 1, 2, 18}, ChoiceLevel{2, 2, 2, 18},
                                           ChoiceLevel{3, 1, 2, 18}, ChoiceLevel{3, 2, 2, 18}),
                         ChoiceLevelName);

// --- modes never started -----------------------------------------------------------------------

TEST(SizeCompareModes, CleaningUpModesThatNeverStartedIsHarmless) {
    for (int content = 1; content <= 3; ++content) {
        SizeScene scene(content);
        scene.Enter();
        for (int level = 1; level <= 3; ++level) {
            // Fetched by the common base type, as the third levels of 13_2 and 13_3 are no choice
            // modes.
            auto* mode = scene.Panel(level).GetComponent<sansu::CAnswerMode>();
            ASSERT_NE(mode, nullptr) << content << "_" << level;
            // Twice in a row: the first call has nothing to free because no level was started, and
            // the second follows a clean-up that is already done.
            mode->DestoryObject();
            mode->DestoryObject();
        }
        EXPECT_FALSE(scene.SceneLock());
        // The clean-up must leave the mode able to start.
        scene.StartLevel(1);
        EXPECT_TRUE(scene.Mode().IsRunning());
        EXPECT_FALSE(scene.SceneLock());
    }
}

// --- the figures of single levels ------------------------------------------------------------------

// Draws questions until `found` holds, then waits for the figures to settle.
template <class Mode, class Found>
void AskUntil(SizeScene& scene, Mode& mode, Found found) {
    // The question already up is tried first. Redrawing runs no frames, so the pop-ins of skipped
    // questions are not played out. A failed assertion leaves only this helper, not the test.
    for (int i = 0; i < 2000 && !found(mode); ++i) mode.SetQuestion();
    ASSERT_TRUE(found(mode));
    scene.app().Wait(0.4f);
}

TEST(Menu13_1Figures, TheShortestRightBarAgainstALeftBarOfTwoSteps) {
    SizeScene scene(1);
    scene.EnterAt(1);
    auto& mode = dynamic_cast<sansu::CMenu13_1ContentsSceneEasyMode&>(scene.Choice());
    AskUntil(scene, mode, [](auto& m) { return m.m_nLeftNumber == 2 && m.m_nRightNumber == 0; });
    // No steps still leave a bar of 250; the two steps of the left bar add 100 to that. The height
    // is the same for both.
    EXPECT_EQ(scene.Figure("#0").transform().size(), (eng::Vec2{350, 173}));
    EXPECT_EQ(scene.Figure("#1").transform().size(), (eng::Vec2{250, 173}));
    EXPECT_EQ(mode.m_nAnswerNumber, 0);
    // Compares the sizes on the panel, apart from the mode's own answer.
    EXPECT_EQ(scene.LargestFigure(1), 0);
}

TEST(Menu13_1Figures, LevelThreeAsksForTheBarOfSevenOrEightStepsWhereverItStands) {
    SizeScene scene(1);
    scene.EnterAt(3);
    auto& mode = dynamic_cast<sansu::CMenu13_1ContentsSceneDifficultMode&>(scene.Choice());
    std::set<int> answers;
    for (int i = 0; i < 60; ++i) {
        mode.SetQuestion();
        // Longer than the 12 frames, or 0.2 s, that this level needs to show its question.
        scene.app().Wait(0.25f);
        ASSERT_EQ(mode.m_BarNumberList.size(), 4u);
        const int answer = mode.m_nAnswerNumber;
        answers.insert(answer);
        EXPECT_GE(mode.m_BarNumberList[answer], 7);
        std::multiset<int> ranges;
        for (int bar = 0; bar < 4; ++bar) {
            const int v = mode.m_BarNumberList[bar];
            // Sorts the values into 0 to 2, 3 and 4, 5 and 6, and 7 up. Bars of 1, 4, 5 and 8 give
            // 0, 1, 2 and 3. One bar per range means that a single bar has 7 or more, so the
            // answer is never in doubt.
            ranges.insert(v <= 2 ? 0 : v <= 4 ? 1 : v <= 6 ? 2 : 3);
            // Child 0 is not a bar: bar 0 is figure #1 and bar 3 is figure #4.
            eng::GameObject& figure = scene.Figure("#" + std::to_string(bar + 1));
            EXPECT_EQ(figure.transform().size(), (eng::Vec2{50.0f * v + 150, 80}));
            const float start = figure.transform().localPosition().y;
            EXPECT_GE(start, -300.0f);
            // The bar's length is its size in x, but it is laid upwards from its start in y. A bar
            // of 8 is 50 * 8 + 150 = 550 long and so fits only from -300, ending exactly at 250.
            EXPECT_LE(start + figure.transform().size().x, 250.0f) << "bar " << bar << " ends too high";
            EXPECT_EQ(static_cast<int>(start) % 50, 0);
        }
        EXPECT_EQ(ranges, (std::multiset<int>{0, 1, 2, 3})) << "one bar from each range";
        EXPECT_EQ(scene.LargestFigure(3), answer) << "the longest bar on the screen";
    }
    EXPECT_EQ(answers, (std::set<int>{0, 1, 2, 3})) << "the shuffle puts the longest bar anywhere";
}

TEST(Menu13_2Figures, SixCupsAgainstAFullRowOfEight) {
    SizeScene scene(2);
    scene.EnterAt(2);
    auto& mode = scene.Choice();
    AskUntil(scene, mode, [](auto& m) { return m.m_nLeftNumber == 6 && m.m_nRightNumber == 8; });
    // The number of cups in sight is the amount itself, and at 8 the row is full.
    EXPECT_EQ(scene.ShownCups("#1"), 6);
    EXPECT_EQ(scene.ShownCups("#2"), 8);
    EXPECT_EQ(mode.m_nAnswerNumber, 1);
}

TEST(Menu13_2Figures, WaterColumnsRiseWithTheirAmount) {
    SizeScene scene(2);
    scene.EnterAt(1);
    auto& mode = scene.Choice();
    for (int i = 0; i < 20; ++i) {
        mode.SetQuestion();
        scene.app().Wait(0.25f);
        // The width is fixed and the height grows by 40 for each unit: an amount of 3 gives 320.
        EXPECT_EQ(scene.Figure("#0/#0").transform().size(), (eng::Vec2{290, 40.0f * mode.m_nLeftNumber + 200}));
        EXPECT_EQ(scene.Figure("#1/#0").transform().size(), (eng::Vec2{290, 40.0f * mode.m_nRightNumber + 200}));
        EXPECT_EQ(scene.LargestFigure(1), mode.m_nAnswerNumber);
    }
}

TEST(Menu13_3Figures, TwoSquaresAreNeverEqualAndEveryOrderOccurs) {
    SizeScene scene(3);
    scene.EnterAt(1);
    auto& mode = scene.Choice();
    std::set<std::pair<int, int>> pairs;
    for (int i = 0; i < 400; ++i) {
        mode.SetQuestion();
        scene.app().RunFrames(3); // the shuffle is seeded from the clock
        ASSERT_NE(mode.m_nLeftNumber, mode.m_nRightNumber);
        // The right one wins a tie in this formula, which cannot matter as the line above rules
        // ties out.
        ASSERT_EQ(mode.m_nAnswerNumber, mode.m_nRightNumber >= mode.m_nLeftNumber ? 1 : 0);
        pairs.insert({mode.m_nLeftNumber, mode.m_nRightNumber});
    }
    // Four values for the left and three others for the right make 4 * 3 = 12 pairs, with left and
    // right counted apart.
    EXPECT_EQ(pairs.size(), 12u) << "every ordered pair of 0 to 3";
    scene.app().Wait(0.3f);
    // The side grows by 50 for each step from 100, so step 3 gives a square of 250 by 250.
    const float left = 50.0f * mode.m_nLeftNumber + 100, right = 50.0f * mode.m_nRightNumber + 100;
    EXPECT_EQ(scene.Figure("#0").transform().size(), (eng::Vec2{left, left}));
    EXPECT_EQ(scene.Figure("#1").transform().size(), (eng::Vec2{right, right}));
}

TEST(Menu13_3Figures, FigurePicturesShowTheirAreasAndTheLabelsComeWithTheResult) {
    SizeScene scene(3);
    scene.EnterAt(2);
    auto& mode = dynamic_cast<sansu::CMenu13_3ContentsSceneNomalMode&>(scene.Choice());
    ASSERT_EQ(mode.m_SprList.size(), 11u);
    for (int i = 0; i < 11; ++i) {
        ASSERT_NE(mode.m_SprList[i], nullptr);
        // The list counts from 0 and the pictures from 1, so entry 0 is Menseki_1_1.
        EXPECT_EQ(mode.m_SprList[i]->resourcePath, "Object/Menseki_1_" + std::to_string(i + 1));
    }
    // Compared as a sorted copy, so the order of the list does not matter: the 11 pictures have
    // the areas 6 to 16, each once.
    std::multiset<int> areas(mode.m_nMensekiList.begin(), mode.m_nMensekiList.end());
    EXPECT_EQ(areas, (std::multiset<int>{6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));

    EXPECT_EQ(scene.PictureArea("#0"), mode.m_nLeftNumber);
    EXPECT_EQ(scene.PictureArea("#1"), mode.m_nRightNumber);
    // The labels give the areas away, so they must be out of sight until an answer is chosen.
    EXPECT_TRUE(Hidden(scene.Figure("#2")));
    EXPECT_TRUE(Hidden(scene.Figure("#3")));
    scene.PressAndSettle(scene.ChoiceButton(mode.m_nAnswerNumber));
    EXPECT_TRUE(Shown(scene.Figure("#2")));
    EXPECT_TRUE(Shown(scene.Figure("#3")));
    // An area of 9 on the left reads "9ます".
    EXPECT_EQ(scene.Figure("#2/#1").GetComponent<eng::Text>()->text(), std::to_string(mode.m_nLeftNumber) + "ます");
    EXPECT_EQ(scene.Figure("#3/#1").GetComponent<eng::Text>()->text(), std::to_string(mode.m_nRightNumber) + "ます");

    scene.ReturnToMenu();
    // Both lists are emptied by the return, so their entries can be read only while the level
    // runs.
    EXPECT_TRUE(mode.m_SprList.empty());
    EXPECT_TRUE(mode.m_nMensekiList.empty());
}

TEST(Menu13_3Figures, LevelTwoMayAskThePreviousPairAgain) {
    SizeScene scene(3);
    scene.EnterAt(2);
    auto& mode = scene.Choice();
    bool repeated = false;
    for (int i = 0; i < 3000 && !repeated; ++i) {
        // Holds the pair in its order, so the same two figures with their sides swapped do not
        // count as a repeat.
        const std::pair<int, int> before{mode.m_nLeftNumber, mode.m_nRightNumber};
        mode.SetQuestion();
        // Runs a frame between draws, and the loop ends at the first pair that equals the one just
        // before it.
        scene.app().Frame();
        repeated = before == std::pair<int, int>{mode.m_nLeftNumber, mode.m_nRightNumber};
    }
    EXPECT_TRUE(repeated);
}

} // namespace
