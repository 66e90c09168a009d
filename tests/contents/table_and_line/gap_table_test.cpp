// The gap table, "Menu15_2ContentsScene": the question rules of its four levels, the
// cursor moving from gap to gap while the child types, the check that empties only the
// wrong gaps, the hint, the cell taps, the scene data and each scene level played to its
// end by reading the table off the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "contents/common/mode_button.h"
#include "contents/numbers/gap_table_mode.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "support/scene_validation.h"
#include "contents/table_and_line/table_and_line_fixture.h"

namespace {

using contentstest::ContentsScene;
using contentstest::Hidden;
using contentstest::Shown;
using tablelinetest::SamePlace;
using tablelinetest::SpokenSinceMark;
using tablelinetest::TextOf;

// The tests run the real scene through ContentsScene and look at one level's panel through
// GapPanel, which finds the parts by their place in the tree. Most pose a known table, press keys,
// cells or the check button, and compare the mode's fields with the texts and cursor on screen.
// Two numberings meet throughout: a cell index counts places in the table, a gap index counts
// entries in the mode's sorted list of empty cells. The question rules are tested by drawing many
// tables without starting a level, and the last tests play whole levels from what the screen
// shows.
const std::string kScene = "Menu15_2ContentsScene";
constexpr int kCells = sansu::kGapTableCells;
constexpr int kGaps = sansu::kGapTableGaps;

// The parts of one level's panel.
struct GapPanel {
    // The tests name a level from 1 to 4 for a panel whose level is not running and leave out the
    // argument after StartLevel. The view keeps references, so it must not outlive the scene.
    explicit GapPanel(ContentsScene& s, int level = 0) : scene(s), panel(s.Panel(level)) {}

    sansu::CGapTableMode& Mode() { return *panel.GetComponent<sansu::CGapTableMode>(); }
    // The table and the cursor are siblings found by position, as are the keypad and the next
    // button below, so reordering the panel's children breaks this view.
    eng::GameObject& Table() { return *panel.ResolvePath("#1/#0"); }
    eng::GameObject& Cursor() { return *panel.ResolvePath("#1/#1"); }
    eng::GameObject& Cell(int c) { return *Table().Child(c); }
    eng::Text& CellText(int c) { return TextOf(*Cell(c).Child(0)); }
    eng::Image& CellImage(int c) { return *Cell(c).GetComponent<eng::Image>(); }
    // Takes a gap index, not a cell index: with gaps {2, 5, 9, 13, 17}, gap 2 is the text of cell
    // 9.
    eng::Text& GapText(int gap) { return CellText(Mode().GapCell(gap)); }
    eng::GameObject& Keypad() { return *panel.Child(2); }
    eng::GameObject& Next() { return *panel.Child(3); }
    eng::GameObject& Check() { return *panel.FindInSubtree("KakuninnButton"); }

    bool CursorOnCell(int cell) {
        // Compares position() and not localPosition(), because the cells hang under the table
        // while the cursor is the table's sibling.
        return SamePlace(Cursor().transform().position(), Cell(cell).transform().position());
    }
    bool CursorOnGap(int gap) { return CursorOnCell(Mode().GapCell(gap)); }
    // Returns a copy, so a later question cannot change what a test has remembered. The list must
    // exist, which means the level is running or the test has created it.
    std::vector<int> Gaps() { return *Mode().m_nMondaiList; }
    std::vector<std::string> GapTexts() {
        std::vector<std::string> texts;
        for (int gap = 0; gap < kGaps; ++gap) texts.push_back(GapText(gap).text());
        return texts;
    }
    void SetGapTexts(const std::vector<std::string>& texts) {
        // Writes the texts directly and so skips the keys: the selection does not move and nothing
        // is spoken. The vector needs one entry per gap, in gap order.
        for (int gap = 0; gap < kGaps; ++gap) GapText(gap).SetText(texts[gap]);
    }
    // The expected text of a gap, worked out from the mode's start number: a table from 12 with
    // its first gap on cell 1 gives "13".
    std::string Right(int gap) { return std::to_string(Mode().CellNumber(Mode().GapCell(gap))); }

    // Poses a chosen table and waits until the cursor has reached gap 0.
    void Pose(int start, std::vector<int> gaps) {
        // Both values must be in place before ShowQuestion draws the table from them. The list is
        // assigned through the optional, so the level has to be started first.
        Mode().m_nStartNumber = start;
        *Mode().m_nMondaiList = std::move(gaps);
        Mode().ShowQuestion();
        scene.app().Wait(0.25f);
    }
    void PressCheck() { scene.Press(Check()); }
    // A press and the end of the cursor's glide it may start.
    void PressAndSettle(eng::GameObject& object) {
        scene.Press(object);
        // Without this wait a check of the cursor's place could catch it halfway between two gaps.
        scene.app().Wait(0.2f);
    }

    // The table read off the screen: the number of cell 0 (from any cell that shows one)
    // and the empty cells, in order.
    int ScreenStart() {
        // Any filled cell is enough, since the numbers rise by one per cell: if cells 0 and 1 are
        // empty and cell 2 shows 12, the start is 12 - 2 = 10. Call it before typing, because a
        // wrong number typed into a gap would be taken for part of the table.
        for (int c = 0; c < kCells; ++c)
            if (!CellText(c).text().empty()) return std::stoi(CellText(c).text()) - c;
        // ADD_FAILURE records the failure but does not leave the function, so a value must still
        // be returned.
        ADD_FAILURE() << "no cell shows a number";
        return 0;
    }
    std::vector<int> ScreenGaps() {
        std::vector<int> gaps;
        for (int c = 0; c < kCells; ++c)
            if (CellText(c).text().empty()) gaps.push_back(c);
        return gaps;
    }

    ContentsScene& scene;
    eng::GameObject& panel;
};

// --- the question rules ---------------------------------------------------------------------

struct StartCase {
    int level;
    // Both bounds are inclusive.
    int startLo;
    int startHi;
};

class GapTableQuestions : public ::testing::TestWithParam<StartCase> {};

TEST_P(GapTableQuestions, StartsStayInTheLevelsRangeNeverRepeatAndAnyFiveCellsCanBeGaps) {
    const StartCase c = GetParam();
    ContentsScene scene(kScene, 20 + c.level);
    scene.Enter();
    // The GapPanel is a temporary, but the reference stays good because it points to the component
    // in the scene.
    auto& mode = GapPanel(scene, c.level).Mode();
    EXPECT_EQ(mode.m_nStartNumber, 0) << "the first draw is free";
    // No level is started here, so the list is still unset and the test creates it before drawing
    // questions.
    mode.m_nMondaiList.emplace();
    std::set<int> starts, gapCells, firstGaps, lastGaps;
    // Starts as 0, which lies below every level's range, so the first comparison cannot fail.
    int previous = mode.m_nStartNumber;
    for (int i = 0; i < 1500; ++i) {
        mode.CrateQuestion();
        scene.app().Frame(); // the shuffle is seeded from the clock
        ASSERT_GE(mode.m_nStartNumber, c.startLo) << "question " << i;
        ASSERT_LE(mode.m_nStartNumber, c.startHi) << "question " << i;
        ASSERT_NE(mode.m_nStartNumber, previous) << "question " << i << " repeats the start number";
        previous = mode.m_nStartNumber;
        starts.insert(mode.m_nStartNumber);

        const std::vector<int>& gaps = *mode.m_nMondaiList;
        ASSERT_EQ(gaps.size(), static_cast<size_t>(kGaps));
        ASSERT_TRUE(std::is_sorted(gaps.begin(), gaps.end()));
        // A sorted list may still hold equal neighbours; the set drops them, so a smaller size
        // would reveal a cell drawn twice.
        ASSERT_EQ(std::set<int>(gaps.begin(), gaps.end()).size(), static_cast<size_t>(kGaps)) << "distinct cells";
        // As the list is sorted, checking its first and last entries bounds all of them.
        ASSERT_GE(gaps.front(), 0);
        ASSERT_LT(gaps.back(), kCells);
        gapCells.insert(gaps.begin(), gaps.end());
        firstGaps.insert(gaps.front());
        lastGaps.insert(gaps.back());
    }
    // With every draw already known to be in range, the count proves that no value is left out:
    // level 1 needs 21 - 10 + 1 = 12 different starts.
    EXPECT_EQ(static_cast<int>(starts.size()), c.startHi - c.startLo + 1) << "every start number comes";
    EXPECT_EQ(static_cast<int>(gapCells.size()), kCells) << "every cell can be a gap";
    EXPECT_TRUE(firstGaps.count(0) && lastGaps.count(kCells - 1));
}

// The last cell shows the start plus 19. Level 3 therefore ends at 80 + 19 = 99 at most and keeps
// to two digits, while level 4 runs from 100 up to 140 and has three digits in every cell.
INSTANTIATE_TEST_SUITE_P(Menu15_2, GapTableQuestions,
                         ::testing::Values(StartCase{1, 10, 21}, StartCase{2, 40, 51}, StartCase{3, 60, 80},
                                           StartCase{4, 100, 121}),
                         [](const auto& info) { return std::string(contentstest::ModeObjectOfLevel(info.param.level)); });

TEST(GapTableQuestions, TheTableShowsItsTwentyNumbersWithTheGapsEmptyAndRed) {
    ContentsScene scene(kScene, 3);
    tablelinetest::OpenAllLevels(scene, 2);
    scene.Enter();
    scene.StartLevel(3);
    GapPanel panel(scene);
    auto& mode = panel.Mode();
    ASSERT_TRUE(mode.m_nMondaiList.has_value());
    const std::vector<int> gaps = panel.Gaps();
    for (int c = 0; c < kCells; ++c) {
        SCOPED_TRACE("cell " + std::to_string(c));
        // Worked out from the list itself, so that IsGap is tested against an independent answer.
        const bool gap = std::count(gaps.begin(), gaps.end(), c) == 1;
        EXPECT_EQ(mode.IsGap(c), gap);
        if (gap) {
            EXPECT_EQ(panel.CellText(c).text(), "");
            // The colour is set while the text is still empty, so the digits typed later appear in
            // red. The opaque white image marks the gap; number cells have the same image with
            // alpha 0.
            EXPECT_EQ(panel.CellText(c).color(), (eng::Color{1, 0, 0, 1}));
            EXPECT_EQ(panel.CellImage(c).color(), (eng::Color{1, 1, 1, 1}));
        } else {
            EXPECT_EQ(panel.CellText(c).text(), std::to_string(mode.m_nStartNumber + c));
            EXPECT_EQ(panel.CellText(c).color(), (eng::Color{0, 0, 0, 1}));
            EXPECT_EQ(panel.CellImage(c).color(), (eng::Color{1, 1, 1, 0}));
        }
    }
    // The screen readers are checked against the mode here because the played-through levels rely
    // on them alone.
    EXPECT_EQ(panel.ScreenStart(), mode.m_nStartNumber);
    EXPECT_EQ(panel.ScreenGaps(), gaps);
    EXPECT_EQ(mode.m_nSelectNumber, 0);
    EXPECT_TRUE(panel.CursorOnGap(0));
    EXPECT_TRUE(Shown(panel.Keypad()));
    EXPECT_TRUE(Hidden(panel.Next()));
}

// --- the cursor while typing ------------------------------------------------------------------

class GapTableTyping : public ::testing::Test {
protected:
    // Call this first in a test: the panel view is empty until the level runs, and Key
    // dereferences it.
    GapPanel& Start(int level) {
        tablelinetest::OpenAllLevels(scene, 2);
        scene.Enter();
        scene.StartLevel(level);
        panel.emplace(scene);
        return *panel;
    }
    void Key(int digit) { panel->PressAndSettle(scene.Key(std::to_string(digit))); }

    // Declared before the panel view, so the view and its references are destroyed first.
    ContentsScene scene{kScene, 7};
    std::optional<GapPanel> panel;
};

TEST_F(GapTableTyping, TheFirstFiveCellsAsGapsAreFilledInOrderAndTheCursorWrapsAround) {
    GapPanel& p = Start(1);
    // With the first five cells as gaps, gap index and cell index are the same number, which is
    // why the loops below can use either.
    p.Pose(10, {0, 1, 2, 3, 4});
    for (int c = 0; c < 5; ++c) {
        EXPECT_TRUE(p.Mode().IsGap(c));
        EXPECT_EQ(p.CellText(c).text(), "");
    }
    const int typed[] = {10, 11, 12, 13, 14};
    for (int gap = 0; gap < kGaps; ++gap) {
        SCOPED_TRACE("gap " + std::to_string(gap));
        EXPECT_EQ(p.Mode().m_nSelectNumber, gap);
        EXPECT_TRUE(p.CursorOnCell(gap));
        tablelinetest::TypeNumber(scene, typed[gap]);
        scene.app().Wait(0.2f);
        EXPECT_EQ(p.CellText(gap).text(), std::to_string(typed[gap]));
    }
    // Five numbers of two digits each move the selection 0, 1, 2, 3, 4 and then back to 0.
    EXPECT_EQ(p.Mode().m_nSelectNumber, 0) << "after the fifth gap, back to the first";
    EXPECT_TRUE(p.CursorOnCell(0));
}

TEST_F(GapTableTyping, ASecondDigitMovesOnAndAFirstDigitOnAFullGapStays) {
    GapPanel& p = Start(1);
    // Gap 0 is cell 2, whose right number is 22. The 13 typed below is wrong and still moves the
    // selection on: typing counts digits, and just the check button judges them.
    p.Pose(20, {2, 5, 9, 13, 17});
    scene.MarkSounds();
    Key(1);
    EXPECT_EQ(p.GapText(0).text(), "1");
    EXPECT_EQ(p.Mode().m_nSelectNumber, 0) << "one digit: the gap stays selected";
    Key(3);
    EXPECT_EQ(p.GapText(0).text(), "13");
    EXPECT_EQ(p.Mode().m_nSelectNumber, 1);
    EXPECT_TRUE(p.CursorOnGap(1));
    scene.app().Wait(1.0f);
    // The first key is spoken as the number 1, the second as the whole number 13, made of a clip
    // for ten and one for 3.
    EXPECT_EQ(SpokenSinceMark(scene), (std::vector<std::string>{"Raw/1", "Raw/10_1", "Raw/3"}));

    // Back to gap 0, which shows two digits: a key replaces them and the selection stays.
    p.PressAndSettle(p.Cell(2));
    EXPECT_EQ(p.Mode().m_nSelectNumber, 0);
    Key(2);
    EXPECT_EQ(p.GapText(0).text(), "2");
    EXPECT_EQ(p.Mode().m_nSelectNumber, 0);
    EXPECT_TRUE(p.CursorOnGap(0));

    // A lone zero is replaced, and that still counts as the second key.
    p.PressAndSettle(p.Cell(9));
    // 0 then 7 leaves "7", not "07". If the mode counted the characters shown instead of the keys,
    // the selection would stay on gap 2.
    Key(0);
    Key(7);
    EXPECT_EQ(p.GapText(2).text(), "7");
    EXPECT_EQ(p.Mode().m_nSelectNumber, 3);

    // Gap 4 selected: its second digit selects gap 0 again.
    p.PressAndSettle(p.Cell(17));
    Key(3);
    Key(7);
    EXPECT_EQ(p.GapText(4).text(), "37");
    EXPECT_EQ(p.Mode().m_nSelectNumber, 0);
    EXPECT_TRUE(p.CursorOnGap(0));
}

TEST_F(GapTableTyping, LevelFourTakesThreeDigitsAndARejectedDigitStillMovesOn) {
    GapPanel& p = Start(4);
    p.Pose(110, {0, 4, 8, 12, 16});
    scene.MarkSounds();
    Key(1);
    Key(1);
    EXPECT_EQ(p.Mode().m_nSelectNumber, 0) << "two digits: the gap waits for the third";
    Key(5);
    // 115 is wrong for this gap, which needs 110, but it is accepted as a number, so the selection
    // moves on as usual.
    EXPECT_EQ(p.GapText(0).text(), "115");
    EXPECT_EQ(p.Mode().m_nSelectNumber, 1);
    EXPECT_TRUE(p.CursorOnGap(1));
    scene.app().Wait(1.5f);
    EXPECT_EQ(SpokenSinceMark(scene), (std::vector<std::string>{"Raw/100", "Raw/10_1", "Raw/5"}))
        << "only the completed number is spoken";

    scene.MarkSounds();
    Key(2);
    Key(5);
    Key(3);
    // Unlike 115 above, 253 is refused: the gap is emptied, the wrong sound plays, and the cursor
    // leaves the gap although it is empty again.
    EXPECT_EQ(p.GapText(1).text(), "") << "25 takes no third digit";
    EXPECT_EQ(p.Mode().m_nSelectNumber, 2);
    EXPECT_TRUE(p.CursorOnGap(2));
    EXPECT_EQ(SpokenSinceMark(scene), std::vector<std::string>{"Raw/wrong1"});
    EXPECT_EQ(p.Mode().m_nFalseCount, 0) << "a rejected digit is no wrong answer";
}

// --- the check ----------------------------------------------------------------------------------

TEST_F(GapTableTyping, ACheckWithEmptyGapsSoundsWrongCountsNothingAndSelectsTheFirstEmpty) {
    GapPanel& p = Start(1);
    p.Pose(12, {1, 3, 6, 10, 15});
    // Gaps 1 and 3 are empty and gap 4 is wrong, as 12 + 15 = 27 belongs there. The empty gaps
    // take precedence: the 99 stays and no mistake is counted.
    p.SetGapTexts({p.Right(0), "", p.Right(2), "", "99"});
    // Selecting another gap first shows that the check itself moves the selection to gap 1.
    p.PressAndSettle(p.Cell(15)); // gap 4 selected
    scene.MarkSounds();
    p.PressAndSettle(p.Check());
    EXPECT_EQ(SpokenSinceMark(scene), std::vector<std::string>{"Raw/wrong1"});
    EXPECT_EQ(p.Mode().m_nFalseCount, 0);
    EXPECT_EQ(p.Mode().m_nSelectNumber, 1);
    // Holds the gap index at which the check found its first problem, here the first empty gap;
    // after a wrong check it is the first wrong one.
    EXPECT_EQ(p.Mode().m_nFalseNumber, 1);
    EXPECT_TRUE(p.CursorOnGap(1));
    EXPECT_EQ(p.GapTexts(), (std::vector<std::string>{p.Right(0), "", p.Right(2), "", "99"})) << "nothing is emptied";
}

TEST_F(GapTableTyping, AWrongCheckEmptiesOnlyTheWrongGapsAndTheThirdShowsTheHint) {
    GapPanel& p = Start(2);
    p.Pose(45, {0, 7, 8, 14, 19});
    for (int check = 1; check <= 3; ++check) {
        SCOPED_TRACE("check " + std::to_string(check));
        // Set again in each round, because the check before has emptied gaps 2 and 4. The 65
        // misses the right number, 45 + 19 = 64, by just one.
        p.SetGapTexts({p.Right(0), p.Right(1), "1", p.Right(3), "65"});
        p.PressAndSettle(p.Cell(0)); // gap 0 selected
        scene.MarkSounds();
        p.PressAndSettle(p.Check());
        EXPECT_EQ(scene.CountSince("Raw/wrong1"), 1);
        EXPECT_EQ(p.Mode().m_nFalseCount, check);
        EXPECT_EQ(p.Mode().m_nFalseNumber, 2);
        EXPECT_EQ(p.Mode().m_nSelectNumber, 2) << "the first wrong gap is selected";
        EXPECT_TRUE(p.CursorOnGap(2));
        // The third wrong check leaves a different state, with the gaps filled in and the keypad
        // gone, so it is examined after the loop.
        if (check < 3) {
            EXPECT_EQ(p.GapTexts(), (std::vector<std::string>{p.Right(0), p.Right(1), "", p.Right(3), ""}));
            EXPECT_FALSE(p.Mode().m_bShowHint);
            EXPECT_TRUE(Shown(p.Keypad()));
        }
    }
    EXPECT_TRUE(p.Mode().m_bShowHint);
    // The start plus each gap's cell: 45 + 0, 45 + 7, 45 + 8, 45 + 14 and 45 + 19.
    EXPECT_EQ(p.GapTexts(), (std::vector<std::string>{"45", "52", "53", "59", "64"}));
    for (int gap = 0; gap < kGaps; ++gap) EXPECT_EQ(p.GapText(gap).color(), (eng::Color{1, 0, 0, 1}));
    EXPECT_TRUE(Hidden(p.Keypad()));
    EXPECT_TRUE(Shown(p.Next()));
    // The star key still reads -1, where a first right table would have made it 1.
    EXPECT_EQ(scene.Pref(sansu::StarCountKey(15, 2, 2)), -1);
}

TEST_F(GapTableTyping, TheHintSpeaksNothingAndItsNextButtonGrowsInAfterTheKeypadGoes) {
    GapPanel& p = Start(1);
    p.Pose(10, {0, 1, 2, 3, 4});
    // Wrong in each gap, which need 10 to 14. The texts are written anew before each check, since
    // a check on empty gaps would not count towards the three.
    p.SetGapTexts({"1", "1", "1", "1", "1"});
    p.PressAndSettle(p.Check());
    p.SetGapTexts({"1", "1", "1", "1", "1"});
    p.PressAndSettle(p.Check());
    p.SetGapTexts({"1", "1", "1", "1", "1"});
    scene.MarkSounds();
    // A bare tap with its own waits, because PressAndSettle would run past the moment to be looked
    // at.
    ASSERT_TRUE(scene.Tap(p.Check()));
    // The button acts 0.2 s after the tap, so this looks 0.05 s into the hint, before the next
    // button's 0.1 s are over.
    scene.app().Wait(0.25f);
    EXPECT_TRUE(p.Mode().m_bShowHint);
    EXPECT_TRUE(Hidden(p.Next())) << "the next button waits 0.1 s";
    scene.app().Wait(0.2f);
    EXPECT_TRUE(Hidden(p.Keypad()));
    EXPECT_TRUE(Shown(p.Next()));
    // Gives any speech time to start, so that its absence below means something.
    scene.app().Wait(1.0f);
    EXPECT_EQ(SpokenSinceMark(scene), std::vector<std::string>{"Raw/wrong1"}) << "no number is spoken";
}

TEST_F(GapTableTyping, InTheHintStateKeysDoNothingGapsStillSelectAndACheckMovesOnWithoutAStar) {
    GapPanel& p = Start(1);
    p.Pose(15, {2, 4, 6, 8, 10});
    for (int i = 0; i < 3; ++i) {
        p.SetGapTexts({"1", "2", "3", "4", "5"});
        p.PressAndSettle(p.Check());
    }
    ASSERT_TRUE(p.Mode().m_bShowHint);
    const std::vector<std::string> hint = p.GapTexts();

    // A key's action does nothing now (the keypad is away, too).
    EXPECT_TRUE(Hidden(p.Keypad()));
    // Calls the button's action directly, since a hidden key cannot be tapped; this tests the
    // mode's own guard and not just the missing keypad.
    scene.Key("3").GetComponent<sansu::CModeButtonBase>()->ClickAnimationComplete();
    EXPECT_EQ(p.GapTexts(), hint);

    p.PressAndSettle(p.Cell(8));
    EXPECT_EQ(p.Mode().m_nSelectNumber, 3);
    EXPECT_TRUE(p.CursorOnGap(3));

    const int start = p.Mode().m_nStartNumber;
    scene.MarkSounds();
    // In the hint state the gaps hold the right numbers, so the check sounds right; the unchanged
    // star key shows that it earns nothing.
    p.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/ok"), 1);
    EXPECT_EQ(scene.Pref(sansu::StarCountKey(15, 2, 1)), -1);
    EXPECT_FALSE(p.Mode().m_bShowHint);
    // Cannot fail by chance, because a new question does not repeat the start number before it.
    EXPECT_NE(p.Mode().m_nStartNumber, start) << "a new table";
    EXPECT_EQ(p.ScreenGaps(), p.Gaps());
}

TEST_F(GapTableTyping, TheNextButtonOfTheHintAsksANewTable) {
    GapPanel& p = Start(3);
    for (int i = 0; i < 3; ++i) {
        // No pose is needed: level 3 starts at 60 or more, so one-digit texts are wrong in
        // whatever gaps were drawn.
        p.SetGapTexts({"1", "2", "3", "4", "5"});
        p.PressAndSettle(p.Check());
    }
    ASSERT_TRUE(Shown(p.Next()));
    const int start = p.Mode().m_nStartNumber;
    p.PressAndSettle(p.Next());
    EXPECT_FALSE(p.Mode().m_bShowHint);
    EXPECT_NE(p.Mode().m_nStartNumber, start);
    EXPECT_TRUE(Hidden(p.Next()));
    EXPECT_TRUE(Shown(p.Keypad()));
    EXPECT_EQ(p.Mode().m_nFalseCount, 0);
    EXPECT_TRUE(p.CursorOnGap(0));
}

TEST_F(GapTableTyping, AllFiveRightEarnAStarAndANewTable) {
    GapPanel& p = Start(1);
    const int start = p.Mode().m_nStartNumber;
    // No cell is tapped in between. The selection begins at gap 0 and moves on after the second
    // digit, and level 1 has two-digit numbers throughout, from 10 to at most 21 + 19 = 40.
    for (int gap = 0; gap < kGaps; ++gap) tablelinetest::TypeNumber(scene, std::stoi(p.Right(gap)));
    scene.MarkSounds();
    p.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/ok"), 1);
    EXPECT_EQ(scene.Pref(sansu::StarCountKey(15, 2, 1)), 1);
    EXPECT_NE(p.Mode().m_nStartNumber, start);
    // GapText looks the cells up in the new list, so these are the gaps of the new table, not the
    // ones just filled.
    for (int gap = 0; gap < kGaps; ++gap) EXPECT_EQ(p.GapText(gap).text(), "");
}

// --- taps on the cells ----------------------------------------------------------------------

TEST_F(GapTableTyping, ANumberCellSpeaksItsNumberAndAGapIsSelectedSilently) {
    GapPanel& p = Start(1);
    p.Pose(20, {0, 1, 2, 3, 4});
    scene.MarkSounds();
    p.PressAndSettle(p.Cell(7)); // 27
    scene.app().Wait(1.0f);
    // Cell 7 shows 20 + 7 = 27, spoken as a clip for twenty and one for 7.
    EXPECT_EQ(SpokenSinceMark(scene), (std::vector<std::string>{"Raw/20_1", "Raw/7"}));
    EXPECT_EQ(p.Mode().m_nSelectNumber, 0) << "a number cell selects nothing";

    scene.MarkSounds();
    p.PressAndSettle(p.Cell(3));
    scene.app().Wait(1.0f);
    EXPECT_TRUE(SpokenSinceMark(scene).empty());
    EXPECT_EQ(p.Mode().m_nSelectNumber, 3);
    EXPECT_TRUE(p.CursorOnCell(3));
}

TEST_F(GapTableTyping, TheCursorGlidesToATappedGapInATwoTenthsSecondMove) {
    GapPanel& p = Start(1);
    // The selected gap and the tapped one are opposite corners of the grid, cells 0 and 19, so a
    // cursor in mid-glide is well away from both.
    p.Pose(10, {0, 6, 12, 13, 19});
    const eng::Vec3 from = p.Cursor().transform().position();
    const eng::Vec3 to = p.Cell(19).transform().position();
    ASSERT_TRUE(scene.Tap(p.Cell(19)));
    scene.app().Wait(0.3f); // the action at 0.2 s, then 0.1 s of the glide
    const eng::Vec3 midway = p.Cursor().transform().position();
    EXPECT_FALSE(SamePlace(midway, from));
    EXPECT_FALSE(SamePlace(midway, to));
    // Brings the time since the tap to 0.42 s, just past the 0.2 s before the action plus the 0.2
    // s of the glide.
    scene.app().Wait(0.12f);
    EXPECT_TRUE(SamePlace(p.Cursor().transform().position(), to));
}

TEST(GapTableCells, ACellNameThatCarriesNoCellIndexDoesNothingButLog) {
    ContentsScene scene(kScene, 5);
    scene.Enter();
    scene.StartLevel(1);
    GapPanel p(scene);
    const int selected = p.Mode().m_nSelectNumber;
    eng::GameObject& cell = p.Cell(5);
    // 25 is beyond the last cell, 19, and "Cellx" below has no number at all. Both return true:
    // the mode takes the name as its own although it selects nothing.
    cell.SetName("Cell25");
    EXPECT_TRUE(p.Mode().HandleNamedButton(cell));
    cell.SetName("Cellx");
    EXPECT_TRUE(p.Mode().HandleNamedButton(cell));
    EXPECT_TRUE(scene.app().LogContains("no table cell"));
    EXPECT_EQ(p.Mode().m_nSelectNumber, selected);
    cell.SetName("7");
    EXPECT_FALSE(p.Mode().HandleNamedButton(cell)) << "a short name is a number key";
}

// --- the run of a level -----------------------------------------------------------------------

TEST(GapTableLifecycle, TheListLivesFromStartModeToDestoryObjectAndTheStartNumberCarriesOver) {
    ContentsScene scene(kScene, 9);
    scene.Enter();
    // Looks at all four panels before any level starts, as the list is created by the start of a
    // level and not with the scene.
    for (int level = 1; level <= 4; ++level) {
        auto& mode = GapPanel(scene, level).Mode();
        EXPECT_FALSE(mode.m_nMondaiList.has_value());
        mode.DestoryObject(); // never started: harmless
        EXPECT_FALSE(mode.m_nMondaiList.has_value());
    }
    scene.StartLevel(1);
    GapPanel p(scene);
    // The start number must survive the way through the menu. If it were lost, a restart would
    // repeat the old number just now and then, so one round could miss it.
    for (int round = 0; round < 6; ++round) {
        ASSERT_TRUE(p.Mode().m_nMondaiList.has_value());
        const int start = p.Mode().m_nStartNumber;
        scene.ReturnToMenu();
        EXPECT_FALSE(p.Mode().m_nMondaiList.has_value()) << "dropped on the way back";
        scene.StartLevel(1);
        EXPECT_NE(p.Mode().m_nStartNumber, start) << "round " << round;
        EXPECT_EQ(p.ScreenStart(), p.Mode().m_nStartNumber);
    }
}

// --- scene data --------------------------------------------------------------------------------

TEST(GapTableSceneData, FourPanelsWithTwentyCellsInAGridKeysCheckAndNextButtons) {
    testsupport::ExpectSceneValid(kScene);
    ContentsScene scene(kScene);
    // The scene is loaded but no level is started, so the checks below see the data as stored,
    // before a mode has written numbers or moved the cursor.
    ASSERT_TRUE(scene.app().LoadScene(kScene));
    const std::string prefix = "CMenu15_2ContentsScene";
    for (int level = 1; level <= 4; ++level) {
        const std::string modeName = contentstest::ModeObjectOfLevel(level);
        SCOPED_TRACE(modeName);
        GapPanel p(scene, level);
        EXPECT_EQ(p.panel.SiblingIndex(), level - 1);
        auto* mode = p.panel.GetComponent<sansu::CAnswerMode>();
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->TypeName(), prefix + modeName);
        const std::string buttonClass = prefix + modeName + "Button";

        ASSERT_EQ(p.Table().childCount(), kCells);
        // Places are cut down to whole units, so cells less than one unit apart may count as the
        // same place.
        std::set<std::pair<int, int>> places;
        for (int c = 0; c < kCells; ++c) {
            eng::GameObject& cell = p.Cell(c);
            EXPECT_EQ(cell.name(), "Cell" + std::to_string(c));
            auto* button = cell.GetComponent<sansu::CModeButtonBase>();
            ASSERT_NE(button, nullptr) << cell.name();
            EXPECT_EQ(button->TypeName(), buttonClass);
            EXPECT_NE(cell.GetComponent<eng::Image>(), nullptr);
            EXPECT_NE(cell.Child(0)->GetComponent<eng::Text>(), nullptr);
            const eng::Vec3 at = cell.transform().localPosition();
            places.insert({static_cast<int>(at.x), static_cast<int>(at.y)});
            // Five to a row, in reading order.
            if (c % 5 != 0) {
                EXPECT_GT(at.x, p.Cell(c - 1).transform().localPosition().x);
            }
            if (c >= 5) {
                EXPECT_LT(at.y, p.Cell(c - 5).transform().localPosition().y);
            }
        }
        EXPECT_EQ(places.size(), static_cast<size_t>(kCells)) << "no two cells share a place";

        std::set<std::string> keys;
        for (const auto& key : p.Keypad().Children()) {
            auto* button = key->GetComponent<sansu::CModeButtonBase>();
            ASSERT_NE(button, nullptr) << key->name();
            EXPECT_EQ(button->TypeName(), buttonClass);
            // The mode tells the keys apart by object name while the child sees the label, so the
            // two must agree.
            EXPECT_EQ(key->Child(0)->GetComponent<eng::Text>()->text(), key->name());
            keys.insert(key->name());
        }
        EXPECT_EQ(keys, (std::set<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
        ASSERT_NE(p.panel.FindInSubtree("KakuninnButton"), nullptr);
        EXPECT_NE(p.Check().GetComponent<sansu::CModeButtonBase>(), nullptr);
        EXPECT_NE(p.Check().parent(), &p.Keypad()) << "the check button stays in the hint state";
        EXPECT_EQ(p.Next().name(), mode->NextButtonName());
        EXPECT_NE(p.Next().GetComponent<sansu::CModeButtonBase>(), nullptr);
        EXPECT_EQ(p.Cursor().GetComponent<sansu::CModeButtonBase>(), nullptr) << "the cursor takes no taps";
    }
}

// --- played to the end ----------------------------------------------------------------------

// Reads the table off the screen, types every gap's number (the cursor moves on by itself)
// and checks, five times.
void AnswerFiveRight(ContentsScene& scene, int level) {
    GapPanel p(scene);
    const std::string starKey = sansu::StarCountKey(15, 2, level);
    for (int star = 1; star <= 5; ++star) {
        // A failing ASSERT leaves just this helper, so the calling test still goes on to its own
        // checks.
        ASSERT_FALSE(scene.DialogOpen()) << "before star " << star;
        const int start = p.ScreenStart();
        // ScreenGaps runs once, before the first key, so filling the gaps does not shorten the
        // list being walked. The start is read beforehand for the same reason.
        for (int cell : p.ScreenGaps()) tablelinetest::TypeNumber(scene, start + cell);
        p.PressCheck();
        scene.app().Wait(1.4f);
        ASSERT_EQ(scene.Pref(starKey), star);
    }
}

TEST(Menu15_2Scene, FiveRightTablesOnLevelOneClearItAndTheContent) {
    ContentsScene scene(kScene, 152);
    scene.Enter();
    scene.StartLevel(1);
    AnswerFiveRight(scene, 1);
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.DialogMessage(), "次の練習ができるようになりました。");
    EXPECT_EQ(scene.Pref("Menu15_2_1_Unlock_Count"), 5);
    EXPECT_EQ(scene.Pref("Menu15_2_1_Unlock"), 1);
    EXPECT_EQ(scene.Pref("Menu15_2_Unlock"), 1);
    // Clearing level 1 writes its own key and the content's key; level 2's key stays unwritten.
    EXPECT_EQ(scene.Pref("Menu15_2_2_Unlock"), -1);
}

TEST(Menu15_2Scene, FiveRightTablesOnLevelFourClearTheLastLevel) {
    ContentsScene scene(kScene, 1524);
    tablelinetest::OpenAllLevels(scene, 2);
    scene.Enter();
    scene.StartLevel(4);
    EXPECT_EQ(scene.Object("ModeNameText").GetComponent<eng::Text>()->text(), "むずかしい2");
    AnswerFiveRight(scene, 4);
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.DialogMessage(), "すべてクリアーしました。");
    EXPECT_EQ(scene.Pref("Menu15_2_4_Unlock_Count"), 5);
    EXPECT_EQ(scene.Pref("Menu15_2_4_Unlock"), 1);
    // The stars went to level 4 alone; the level before it has no count although it was open.
    EXPECT_EQ(scene.Pref("Menu15_2_3_Unlock_Count"), -1);
}

} // namespace
