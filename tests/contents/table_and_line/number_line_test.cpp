// The number-line segment, "Menu15_3ContentsScene": the question rules of its four levels,
// the ticks and the answer box that glides to the asked one, the end labels, typing, the
// hint, the scene data and each scene level played to its end by reading the segment off
// the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "contents/common/mode_button.h"
#include "contents/numbers/number_line_mode.h"
#include "support/scene_validation.h"
#include "contents/table_and_line/table_and_line_fixture.h"

namespace {

using contentstest::ContentsScene;
using contentstest::Hidden;
using contentstest::Shown;
using tablelinetest::SpokenSinceMark;
using tablelinetest::TextOf;
using tablelinetest::TypeNumber;

// Every test loads this scene by name, whether it enters it, starts a level or only reads its
// data.
const std::string kScene = "Menu15_3ContentsScene";

// The parts of one level's panel.
struct LinePanel {
    // Level 0, the default, is used once a level has been started. A test that looks at a panel
    // without starting it names the level from 1 to 4.
    explicit LinePanel(ContentsScene& s, int level = 0) : scene(s), panel(s.Panel(level)) {}

    // The accessors dereference whatever they find, so the panel must have the expected layout
    // before they are used.
    sansu::CNumberLineMode& Mode() { return *panel.GetComponent<sansu::CNumberLineMode>(); }
    // A path names children by index: "#1/#0" is the first child of the panel's second child.
    // Inside the segment, #0 is the box with the answer text, #1 holds the ticks, and #2 and #3
    // hold the end labels.
    eng::GameObject& Segment() { return *panel.ResolvePath("#1/#0"); }
    eng::GameObject& Box() { return *panel.ResolvePath("#1/#0/#0"); }
    eng::Text& Answer() { return TextOf(*panel.ResolvePath("#1/#0/#0/#0")); }
    eng::GameObject& Ticks() { return *panel.ResolvePath("#1/#0/#1"); }
    eng::GameObject& Tick(int k) { return *Ticks().Child(k); }
    eng::Text& LeftLabel() { return TextOf(*panel.ResolvePath("#1/#0/#2/#0")); }
    eng::Text& RightLabel() { return TextOf(*panel.ResolvePath("#1/#0/#3/#0")); }
    eng::GameObject& Keypad() { return *panel.Child(2); }
    eng::GameObject& Next() { return *panel.Child(3); }
    // Found by name anywhere below the panel, so this one does not depend on the order of the
    // children.
    eng::GameObject& Check() { return *panel.FindInSubtree("KakuninnButton"); }
    void PressCheck() { scene.Press(Check()); }

    // World positions are used because the box and the ticks have different parents, so their
    // local x values would not be comparable.
    float BoxX() { return Box().transform().position().x; }
    float TickX(int k) { return Tick(k).transform().position().x; }
    // The tick the box stands above, read off the screen; -1 when it stands above none.
    int ScreenTick() {
        // Half a unit is far below the distance between two ticks, which is tested to be above 40,
        // so at most one tick can match. While the box glides between ticks, none does.
        for (int k = 0; k < Ticks().childCount(); ++k)
            if (std::abs(BoxX() - TickX(k)) < 0.5f) return k;
        return -1;
    }
    // The number at the box, read off the screen: the left label and the box's tick.
    int ScreenNumber() { return std::stoi(LeftLabel().text()) + ScreenTick(); }
    // Asks new questions until the level asks s and k (the draws are random).
    bool AskUntil(int s, int k) {
        // Level 1 has 3 segments of 9 ticks, 27 pairs in all, so 3000 draws make a miss
        // practically impossible. A pair that is already asked is taken at once, without a new
        // question.
        for (int i = 0; i < 3000; ++i) {
            if (Mode().m_nStartNumber == s && Mode().m_nSelectNumber == k) {
                // The glide takes 0.2 s. Waiting slightly longer means the caller finds the box
                // standing above tick k.
                scene.app().Wait(0.25f);
                return true;
            }
            Mode().SetQuestion();
        }
        // The caller has to assert the result, since otherwise it would go on with some other
        // question.
        return false;
    }

    // Both members refer to objects owned elsewhere, so a LinePanel must not outlive its scene.
    ContentsScene& scene;
    eng::GameObject& panel;
};

// --- the question rules ---------------------------------------------------------------------

struct LevelCase {
    // Both bounds count tens and are inclusive: 6 and 9 stand for the segments from 60 to 90,
    // whose answers run from 61 to 99.
    int level;
    int tensLo;
    int tensHi;
};

// One run per level, with the bounds of its segments as the parameter.
class NumberLineQuestions : public ::testing::TestWithParam<LevelCase> {};

TEST_P(NumberLineQuestions, SegmentAndTickFollowTheLevelAndNeitherRepeats) {
    const LevelCase c = GetParam();
    ContentsScene scene(kScene, 30 + c.level);
    scene.Enter();
    auto& mode = LinePanel(scene, c.level).Mode();
    // Before the first question the start is 0, a segment that no level uses, so the first segment
    // is drawn freely too.
    EXPECT_EQ(mode.m_nStartNumber, 0);
    EXPECT_EQ(mode.m_nSelectNumber, -1) << "the first tick is drawn freely";
    std::set<int> segments, ticks, answers;
    // Seeding the previous values with 0 and -1, which no question can have, lets the repeat
    // checks below cover the first draw without a special case.
    int previousS = mode.m_nStartNumber, previousK = mode.m_nSelectNumber;
    // The sets checked after the loop need every value to turn up. The largest level has 4
    // segments of 9 ticks, so 1500 draws leave practically no chance of a gap.
    for (int i = 0; i < 1500; ++i) {
        // The level is entered but not started, so the draw has to work on a mode that is not
        // running.
        mode.CrateQuestion();
        const int s = mode.m_nStartNumber, k = mode.m_nSelectNumber;
        ASSERT_GE(s, c.tensLo);
        ASSERT_LE(s, c.tensHi);
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 9);
        ASSERT_NE(s, previousS) << "question " << i << " repeats the segment";
        ASSERT_NE(k, previousK) << "question " << i << " repeats the tick";
        // The start is kept in tens: start 10 and tick 7 ask for 107.
        ASSERT_EQ(mode.NumberAsked(), 10 * s + k);
        // A multiple of ten would be one of the end labels, and the answer could simply be copied
        // from the screen.
        ASSERT_NE(mode.NumberAsked() % 10, 0);
        previousS = s;
        previousK = k;
        segments.insert(s);
        ticks.insert(k);
        answers.insert(mode.NumberAsked());
    }
    // The checks in the loop only bound the draws. These show that the whole range is really used:
    // level 4 must reach 2 segments, 9 ticks, the lowest answer 101 and the highest 119.
    EXPECT_EQ(static_cast<int>(segments.size()), c.tensHi - c.tensLo + 1);
    EXPECT_EQ(ticks.size(), 9u);
    EXPECT_EQ(*answers.begin(), 10 * c.tensLo + 1);
    EXPECT_EQ(*answers.rbegin(), 10 * c.tensHi + 9);
}

// Levels 2 and 3 share the segment from 60 to 70. Level 4 is the one whose answers have three
// digits.
INSTANTIATE_TEST_SUITE_P(Menu15_3, NumberLineQuestions,
                         ::testing::Values(LevelCase{1, 1, 3}, LevelCase{2, 4, 6}, LevelCase{3, 6, 9},
                                           LevelCase{4, 10, 11}),
                         [](const auto& info) { return std::string(contentstest::ModeObjectOfLevel(info.param.level)); });

// With two segments and no repeats, each draw has only one choice left, so the random draw turns
// into a strict alternation.
TEST(NumberLineQuestions, LevelFourAlternatesBetweenItsTwoSegments) {
    ContentsScene scene(kScene, 34);
    scene.Enter();
    auto& mode = LinePanel(scene, 4).Mode();
    // The first draw replaces the initial 0 by 10 or 11. Without it the first comparison in the
    // loop would have no defined partner.
    mode.CrateQuestion();
    for (int i = 0; i < 20; ++i) {
        const int before = mode.m_nStartNumber;
        mode.CrateQuestion();
        EXPECT_EQ(mode.m_nStartNumber, before == 10 ? 11 : 10);
    }
}

TEST(NumberLineQuestions, SegmentAndTickDoNotRepeatAcrossAReturnToTheLevelMenu) {
    ContentsScene scene(kScene, 35);
    scene.Enter();
    scene.StartLevel(1);
    LinePanel p(scene);
    // A free draw from three segments would repeat one time in three, so a single round could
    // easily pass by luck.
    for (int round = 0; round < 6; ++round) {
        // Read while the level runs, to be compared with the first question after the next start.
        const int s = p.Mode().m_nStartNumber, k = p.Mode().m_nSelectNumber;
        scene.ReturnToMenu();
        EXPECT_FALSE(p.Mode().IsRunning());
        scene.StartLevel(1);
        // This holds only if the mode keeps its last question while stopped. Resetting the two
        // fields on the way to the menu would allow a repeat.
        EXPECT_NE(p.Mode().m_nStartNumber, s) << "round " << round;
        EXPECT_NE(p.Mode().m_nSelectNumber, k) << "round " << round;
    }
}

// --- the segment on the screen ---------------------------------------------------------------

TEST(NumberLineSegment, TheTicksStandEvenlyFromTheLeftLabelToTheRightOne) {
    ContentsScene scene(kScene);
    // The scene is loaded but no level is started, so the positions checked are those the panels
    // have before any question.
    ASSERT_TRUE(scene.app().LoadScene(kScene));
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(contentstest::ModeObjectOfLevel(level));
        LinePanel p(scene, level);
        ASSERT_EQ(p.Ticks().childCount(), 11) << "the two ends and the nine ticks between";
        // The distance between the first two ticks is the measure for all the others.
        const float step = p.Tick(1).transform().localPosition().x - p.Tick(0).transform().localPosition().x;
        EXPECT_GT(step, 40.0f) << "ticks far enough apart to tell them from one another";
        // Each tick is compared with its left neighbour, and its height with that of tick 0, so
        // the row must be both even and level.
        for (int k = 1; k <= 10; ++k) {
            const float x = p.Tick(k).transform().localPosition().x;
            EXPECT_NEAR(x - p.Tick(k - 1).transform().localPosition().x, step, 0.01f) << "tick " << k;
            EXPECT_EQ(p.Tick(k).transform().localPosition().y, p.Tick(0).transform().localPosition().y);
        }
        // The labels stand under the ends of the segment.
        EXPECT_NEAR(p.panel.ResolvePath("#1/#0/#2")->transform().localPosition().x,
                    p.Tick(0).transform().localPosition().x, 0.01f);
        // The labels are placed in the segment and the ticks in a parent of their own. Equal local
        // x values mean equal places only while that parent has no x offset or scale of its own.
        EXPECT_NEAR(p.panel.ResolvePath("#1/#0/#3")->transform().localPosition().x,
                    p.Tick(10).transform().localPosition().x, 0.01f);
    }
}

TEST(NumberLineSegment, EachQuestionWritesTheEndsAndGlidesTheEmptyBoxAboveItsTick) {
    ContentsScene scene(kScene, 36);
    scene.Enter();
    scene.StartLevel(1);
    LinePanel p(scene);
    // The height after the start is the reference for all twelve questions.
    const float boxY = p.Box().transform().position().y;
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE("question " + std::to_string(i));
        const int s = p.Mode().m_nStartNumber, k = p.Mode().m_nSelectNumber;
        EXPECT_EQ(p.LeftLabel().text(), std::to_string(10 * s));
        EXPECT_EQ(p.RightLabel().text(), std::to_string(10 * s + 10));
        EXPECT_EQ(p.Answer().text(), "");
        EXPECT_NEAR(p.BoxX(), p.TickX(k), 0.01f);
        // This ties the screen to the mode: with start 3 and tick 5 the left label reads 30, the
        // box stands above tick 5, and the sum is 35.
        EXPECT_EQ(p.ScreenNumber(), 10 * s + k);
        EXPECT_FLOAT_EQ(p.Box().transform().position().y, boxY) << "only x moves";

        // The next question: the box is on its way after 0.1 s and above the tick at 0.2 s.
        const float from = p.BoxX();
        // Called directly, without an answer, so only the change of question is under test.
        p.Mode().SetQuestion();
        scene.app().Wait(0.1f);
        const float midway = p.BoxX();
        const float to = p.TickX(p.Mode().m_nSelectNumber);
        // Both distances can be required because a tick never follows itself: the box has at least
        // one step of more than 40 to go. A repeated tick would leave it standing and fail here.
        EXPECT_GT(std::abs(midway - from), 0.5f);
        EXPECT_GT(std::abs(midway - to), 0.5f);
        // Together with the first 0.1 s this makes 0.22 s, just past the end of the glide, so the
        // next round starts with a settled box.
        scene.app().Wait(0.12f);
    }
}

// --- typing, the check and the hint ---------------------------------------------------------

class NumberLineTyping : public ::testing::Test {
protected:
    // The order matters: progress is stored before the scene is entered, and the panel is taken
    // after the start because it is that of the running level. The 3 is the content's number. The
    // returned reference stays valid until Start is called again.
    LinePanel& Start(int level) {
        tablelinetest::OpenAllLevels(scene, 3);
        scene.Enter();
        scene.StartLevel(level);
        panel.emplace(scene);
        return *panel;
    }
    // Declared before the panel, which refers to it, so that it is destroyed after it.
    ContentsScene scene{kScene, 37};
    // Optional because a LinePanel can only be built once a level has been started.
    std::optional<LinePanel> panel;
};

TEST_F(NumberLineTyping, TwoDigitsAreSpokenAsTheyGrow) {
    LinePanel& p = Start(2);
    scene.MarkSounds();
    scene.PressKey(4);
    scene.PressKey(7);
    EXPECT_EQ(p.Answer().text(), "47");
    // 47 is spoken in two parts, 40 and then 7. The wait gives the later clip time to start before
    // the list is read.
    scene.app().Wait(1.0f);
    EXPECT_EQ(SpokenSinceMark(scene), (std::vector<std::string>{"Raw/4", "Raw/40", "Raw/7"}));
    scene.PressKey(2);
    EXPECT_EQ(p.Answer().text(), "2") << "a third key starts a new number";
}

TEST_F(NumberLineTyping, LevelFourSpeaksOnlyTheCompletedNumberAndRejectsAfterTwenty) {
    LinePanel& p = Start(4);
    scene.MarkSounds();
    scene.PressKey(1);
    scene.PressKey(0);
    EXPECT_EQ(p.Answer().text(), "10");
    // No new mark is set after this, so a clip for 1 or 10 that came late would still show up in
    // the list compared below.
    EXPECT_TRUE(SpokenSinceMark(scene).empty()) << "1 and 10 are not spoken";
    scene.PressKey(7);
    // 10 is below 20, so a third digit is accepted.
    EXPECT_EQ(p.Answer().text(), "107");
    scene.app().Wait(1.0f);
    EXPECT_EQ(SpokenSinceMark(scene), (std::vector<std::string>{"Raw/100", "Raw/7"}));

    scene.MarkSounds();
    // The full field starts afresh with 2 and grows to 25. The 3 then meets a number of 20 or
    // more, which empties the field.
    TypeNumber(scene, 253);
    EXPECT_EQ(p.Answer().text(), "");
    // 2 and 25 are silent on this level, so the wrong sound is the only clip.
    EXPECT_EQ(SpokenSinceMark(scene), std::vector<std::string>{"Raw/wrong1"});
    EXPECT_EQ(p.Mode().m_nFalseCount, 0) << "a rejected digit is no wrong answer";
}

TEST_F(NumberLineTyping, AnEmptyCheckOnlySoundsWrongAndIsNotCounted) {
    LinePanel& p = Start(1);
    scene.MarkSounds();
    // Three presses, because three counted wrong answers would bring up the hint.
    for (int i = 0; i < 3; ++i) p.PressCheck();
    EXPECT_EQ(SpokenSinceMark(scene), (std::vector<std::string>{"Raw/wrong1", "Raw/wrong1", "Raw/wrong1"}));
    EXPECT_EQ(p.Mode().m_nFalseCount, 0);
    EXPECT_FALSE(p.Mode().m_bShowHint);
}

TEST_F(NumberLineTyping, AWrongAnswerEmptiesTheBoxWhichStaysAtItsTick) {
    LinePanel& p = Start(3);
    const int asked = p.Mode().NumberAsked();
    const int tick = p.ScreenTick();
    // The highest question of this level is 99. Adding one would give 100, which takes a third
    // key, so 98 is typed instead.
    TypeNumber(scene, asked == 99 ? 98 : asked + 1);
    scene.MarkSounds();
    p.PressCheck();
    // Longer than a glide: a box sent to another tick by mistake would have arrived there.
    scene.app().Wait(0.3f);
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 1);
    EXPECT_EQ(p.Answer().text(), "");
    EXPECT_EQ(p.Mode().m_nFalseCount, 1);
    EXPECT_EQ(p.ScreenTick(), tick);
    EXPECT_EQ(p.Mode().NumberAsked(), asked) << "the same question";
}

TEST_F(NumberLineTyping, TheThirdWrongCheckWritesAndSpeaksTheNumberAndACheckMovesOnWithoutAStar) {
    LinePanel& p = Start(1);
    // A fixed question allows literal numbers and clips below: 36 is wrong, and the hint must say
    // 30 and 5.
    ASSERT_TRUE(p.AskUntil(3, 5));
    for (int i = 0; i < 2; ++i) {
        TypeNumber(scene, 36);
        p.PressCheck();
        EXPECT_FALSE(p.Mode().m_bShowHint);
    }
    TypeNumber(scene, 36);
    // Marked after the typing, so the clips of the typed 36 are left out. The list compared below
    // is exact, so none of them may follow the check either.
    scene.MarkSounds();
    p.PressCheck();
    EXPECT_TRUE(p.Mode().m_bShowHint);
    EXPECT_EQ(p.Answer().text(), "35");
    scene.app().Wait(1.0f);
    EXPECT_EQ(SpokenSinceMark(scene), (std::vector<std::string>{"Raw/wrong1", "Raw/30", "Raw/5"}));
    EXPECT_TRUE(Hidden(p.Keypad()));
    EXPECT_TRUE(Shown(p.Next()));
    EXPECT_EQ(p.ScreenTick(), 5);

    // The keypad is hidden by now, so the key's click handler is called directly. The mode itself
    // has to ignore it.
    scene.Key("8").GetComponent<sansu::CModeButtonBase>()->ClickAnimationComplete();
    EXPECT_EQ(p.Answer().text(), "35") << "keys do nothing in the hint state";

    scene.MarkSounds();
    // The check button that judged the answers now leads to the next question.
    p.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/ok"), 1);
    // A first star would make this 1, so -1 shows that the "ok" sound came without one.
    EXPECT_EQ(scene.Pref(sansu::StarCountKey(15, 3, 1)), -1);
    EXPECT_FALSE(p.Mode().m_bShowHint);
    EXPECT_EQ(p.Answer().text(), "");
    EXPECT_TRUE(Hidden(p.Next()));
}

TEST_F(NumberLineTyping, TheRightNumberEarnsAStarAndANewSegmentAndTick) {
    LinePanel& p = Start(2);
    const int s = p.Mode().m_nStartNumber, k = p.Mode().m_nSelectNumber;
    // The number is read from the label and the box, as a player would, and not from the mode.
    TypeNumber(scene, p.ScreenNumber());
    scene.MarkSounds();
    p.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/ok"), 1);
    EXPECT_EQ(scene.Pref(sansu::StarCountKey(15, 3, 2)), 1);
    // There is no wait after the press, so the new question must be drawn within the check itself.
    EXPECT_NE(p.Mode().m_nStartNumber, s);
    EXPECT_NE(p.Mode().m_nSelectNumber, k);
}

TEST(NumberLineLifecycle, DestoryObjectLeavesEverythingAsItWas) {
    ContentsScene scene(kScene, 38);
    scene.Enter();
    // These modes still have start 0 and tick -1, so the call must cope with no question at all.
    for (int level = 1; level <= 4; ++level) LinePanel(scene, level).Mode().DestoryObject(); // never started
    scene.StartLevel(1);
    LinePanel p(scene);
    // The typed digit gives the box something to lose, so clearing it on the way to the menu would
    // be noticed.
    scene.PressKey(2);
    const std::string left = p.LeftLabel().text();
    // Local x ignores any movement of the panel as a whole.
    const float boxX = p.Box().transform().localPosition().x;
    scene.ReturnToMenu();
    EXPECT_EQ(p.LeftLabel().text(), left);
    EXPECT_EQ(p.Answer().text(), "2");
    EXPECT_FLOAT_EQ(p.Box().transform().localPosition().x, boxX);
}

// --- scene data --------------------------------------------------------------------------------

TEST(NumberLineSceneData, FourPanelsCarryTheirModesKeysCheckAndNextButtons) {
    testsupport::ExpectSceneValid(kScene);
    ContentsScene scene(kScene);
    ASSERT_TRUE(scene.app().LoadScene(kScene));
    const std::string prefix = "CMenu15_3ContentsScene";
    for (int level = 1; level <= 4; ++level) {
        const std::string modeName = contentstest::ModeObjectOfLevel(level);
        SCOPED_TRACE(modeName);
        LinePanel p(scene, level);
        EXPECT_EQ(p.panel.SiblingIndex(), level - 1);
        // Looked up by its base class, so the concrete type is checked by its name below.
        auto* mode = p.panel.GetComponent<sansu::CAnswerMode>();
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->TypeName(), prefix + modeName);
        std::set<std::string> keys;
        for (const auto& key : p.Keypad().Children()) {
            auto* button = key->GetComponent<sansu::CModeButtonBase>();
            ASSERT_NE(button, nullptr) << key->name();
            EXPECT_EQ(button->TypeName(), prefix + modeName + "Button");
            // Digit entry takes the digit from the key's name, so a different caption would show
            // one digit and type another.
            EXPECT_EQ(key->Child(0)->GetComponent<eng::Text>()->text(), key->name());
            keys.insert(key->name());
        }
        EXPECT_EQ(keys, (std::set<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
        EXPECT_NE(p.Check().GetComponent<sansu::CModeButtonBase>(), nullptr);
        EXPECT_NE(p.Check().parent(), &p.Keypad()) << "the check button stays in the hint state";
        EXPECT_EQ(p.Next().name(), mode->NextButtonName());
        EXPECT_NE(p.Next().GetComponent<sansu::CModeButtonBase>(), nullptr);
        EXPECT_EQ(p.Box().GetComponent<sansu::CModeButtonBase>(), nullptr) << "the box is no button";
    }
}

// --- played to the end ----------------------------------------------------------------------

void AnswerFiveRight(ContentsScene& scene, int level) {
    // The level must already be running. The argument only selects the star key, while the panel
    // is that of the started level. A failed ASSERT leaves just this helper, and the calling test
    // goes on.
    LinePanel p(scene);
    const std::string starKey = sansu::StarCountKey(15, 3, level);
    for (int star = 1; star <= 5; ++star) {
        // The dialog may open only after the fifth star.
        ASSERT_FALSE(scene.DialogOpen()) << "before star " << star;
        const int tick = p.ScreenTick();
        // -1 would mean that the box is still between two ticks.
        ASSERT_GE(tick, 1);
        ASSERT_LE(tick, 9);
        TypeNumber(scene, p.ScreenNumber());
        p.PressCheck();
        // Far longer than the glide, so the next round reads a settled box.
        scene.app().Wait(1.4f);
        ASSERT_EQ(scene.Pref(starKey), star);
    }
}

TEST(Menu15_3Scene, FiveRightAnswersOnLevelOneClearItAndTheContent) {
    ContentsScene scene(kScene, 153);
    scene.Enter();
    scene.StartLevel(1);
    AnswerFiveRight(scene, 1);
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.DialogMessage(), "次の練習ができるようになりました。");
    // The stored names are written out, so a change in how the keys are built would fail here.
    EXPECT_EQ(scene.Pref("Menu15_3_1_Unlock_Count"), 5);
    EXPECT_EQ(scene.Pref("Menu15_3_1_Unlock"), 1);
    EXPECT_EQ(scene.Pref("Menu15_3_Unlock"), 1);
    // Clearing level 1 writes nothing under level 2's own key.
    EXPECT_EQ(scene.Pref("Menu15_3_2_Unlock"), -1);
}

TEST(Menu15_3Scene, FiveRightAnswersOnLevelFourClearTheLastLevel) {
    ContentsScene scene(kScene, 1534);
    // Level 4 can be started only with the earlier levels stored as cleared, here without any
    // stars.
    tablelinetest::OpenAllLevels(scene, 3);
    scene.Enter();
    scene.StartLevel(4);
    EXPECT_EQ(scene.Object("ModeNameText").GetComponent<eng::Text>()->text(), "むずかしい2");
    AnswerFiveRight(scene, 4);
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.DialogMessage(), "すべてクリアーしました。");
    EXPECT_EQ(scene.Pref("Menu15_3_4_Unlock_Count"), 5);
    EXPECT_EQ(scene.Pref("Menu15_3_4_Unlock"), 1);
    // Level 3 was marked as cleared without a count, and the five stars of level 4 must not be
    // added to it.
    EXPECT_EQ(scene.Pref("Menu15_3_3_Unlock_Count"), -1);
}

} // namespace
