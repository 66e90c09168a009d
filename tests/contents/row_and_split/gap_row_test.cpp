// "Menu1_4ContentsScene", gaps in a row of five: the question rules per level, the row on
// the screen, the shuffled keys, the active gap of level 2, the check button that keeps
// wrong entries and moves on from the hint, the cell taps, and each level played to its
// end by reading the row off the screen.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "contents/common/mode_button.h"
#include "contents/common/number_text.h"
#include "contents/contents_fixture.h"
#include "contents/numbers/gap_row_mode.h"
#include "engine/ui/image.h"
#include "shell/progress_keys.h"
#include "support/scene_validation.h"

namespace {

using contentstest::ContentsScene;

// The gap row content is tested from the drawn question up to the cleared level. Rule tests call a
// level's mode directly and compare successive draws; screen tests start a level, draw until a
// wanted question is shown, then press keys, cells and the check button. The fixture reads the row
// off the screen and works out the missing numbers itself, so played levels do not depend on the
// mode's own answer. Keys are looked up by name at each press, because their order changes with
// every question.
constexpr eng::Color kRed{1, 0, 0, 1};
constexpr eng::Color kBlack{0, 0, 0, 1};
constexpr eng::Color kWhite{1, 1, 1, 1};
// Background of the active gap's cell; the other cells are white. Colours are compared for
// equality, so a slightly different shade fails.
const eng::Color kPink = eng::Color::FromBytes(255, 167, 167, 255);

class GapRowScene : public ContentsScene {
public:
    explicit GapRowScene(uint64_t seed) : ContentsScene("Menu1_4ContentsScene", seed) {}

    void OpenAllLevels() {
        for (int level = 1; level <= 2; ++level) SetPref(sansu::LevelClearedKey(1, 4, level), 1);
    }
    // The cast is to a reference, so a mode of another type throws std::bad_cast instead of giving
    // null. Level 0 is handed on to Mode and is used for the level that is running.
    sansu::CGapRowMode& RowMode(int level = 0) { return dynamic_cast<sansu::CGapRowMode&>(Mode(level)); }
    // Cells are numbered 0 to 4 from the left and taken from the current panel, so a level must
    // have been started.
    eng::GameObject& Cell(int k) { return *Panel().Child(1)->Child(k); }
    eng::Text& CellText(int k) { return *Cell(k).Child(0)->GetComponent<eng::Text>(); }
    // This is the colour of the cell's image, which shows the active gap. The red or black of a
    // number belongs to the text and is read through CellText.
    eng::Color CellColor(int k) { return Cell(k).GetComponent<eng::Image>()->color(); }
    // A gap that is not yet filled appears as an empty string, so a row can be compared with a
    // plain list such as "3", "4", "", "6", "7".
    std::vector<std::string> Row() {
        std::vector<std::string> row;
        for (int k = 0; k < sansu::kGapRowCells; ++k) row.push_back(CellText(k).text());
        return row;
    }
    eng::GameObject& Tugihe() { return *Panel().FindInSubtree("TugiheButton"); }
    std::string TugiheText() { return Tugihe().Child(0)->GetComponent<eng::Text>()->text(); }
    void PressTugihe() { Press(Tugihe()); }
    // The key that now enters `number` (the keys are renamed at every question).
    void PressNumber(int number) { PressKey(number); }

    // The numbers the gaps stand for, worked out from the numbers the row shows.
    std::vector<std::pair<int, int>> ScreenGaps() {
        // Filled cells count as known, so this must run before a number is entered; a wrong entry
        // at either end would spoil the result. At least two cells must show a number, which holds
        // with at most two gaps in five cells.
        std::vector<int> known;
        for (int k = 0; k < sansu::kGapRowCells; ++k)
            if (!CellText(k).text().empty()) known.push_back(k);
        const int i = known.front(), j = known.back();
        const int ni = std::stoi(CellText(i).text()), nj = std::stoi(CellText(j).text());
        // The step comes from the outermost shown cells, so it may be negative. The row 2, gap, 4,
        // gap, 6 gives (6 - 2) / 4 = 1 and the gaps 3 and 5. The row 9, 8, 7, 6, gap gives (6 - 9)
        // / 3 = -1 and the gap 9 - 4 = 5.
        const int step = (nj - ni) / (j - i);
        std::vector<std::pair<int, int>> gaps;
        for (int k = 0; k < sansu::kGapRowCells; ++k)
            if (CellText(k).text().empty()) gaps.push_back({k, ni + step * (k - i)});
        return gaps;
    }
    // Fills the gaps from the left (the order the active gap takes) and checks.
    void AnswerRight() {
        // The gaps are worked out once, before the first press. Working them out again after a
        // press would leave out the gap just filled.
        for (const auto& [cell, number] : ScreenGaps()) PressNumber(number);
        PressTugihe();
        // Gives the game time to finish its reaction to a right answer, so the caller finds the
        // next question or the dialog.
        app().Wait(1.4f);
    }
};

// Poses questions until one fits; the last one is on the screen.
template <class Fits>
void AskUntil(sansu::CGapRowMode& mode, Fits fits) {
    // The question already shown is tested first and kept if it fits. SetQuestion is used and not
    // CrateQuestion, because the row on the screen has to change along with the numbers.
    for (int i = 0; i < 1000 && !fits(mode); ++i) mode.SetQuestion();
    ASSERT_TRUE(fits(mode)) << "no such question in 1000 draws";
}

// --- question rules ------------------------------------------------------------------------

struct GapRowCase {
    int level;
    // Range of the number in the first cell. Counting up from 1 to 5 ends at 5 to 9, and counting
    // down from 5 to 9 ends at 1 to 5, so the five cells stay within 1 to 9.
    int startLo, startHi;
    int step;
    bool twoGaps;
};

class GapRowLevel : public ::testing::TestWithParam<GapRowCase> {};

TEST_P(GapRowLevel, QuestionsFollowTheLevelsRule) {
    const GapRowCase c = GetParam();
    GapRowScene scene(5);
    scene.Enter();
    auto& mode = scene.RowMode(c.level);
    EXPECT_EQ(mode.m_nStartNumber, -1);
    // These start values match the mode's own memories on entry: -1 is no possible start, but 0 is
    // a real cell, so the first question cannot have its gap there.
    int previousStart = -1, previousGap1 = 0, previousGap2 = 0;
    std::set<int> starts, gaps1, gaps2;
    for (int i = 0; i < 1000; ++i) {
        mode.CrateQuestion();
        SCOPED_TRACE(i);
        ASSERT_NE(mode.m_nStartNumber, previousStart);
        ASSERT_GE(mode.m_nStartNumber, c.startLo);
        ASSERT_LE(mode.m_nStartNumber, c.startHi);
        // The gap is stored as a cell index from 0 to 4, not as the number that belongs in it.
        ASSERT_NE(mode.m_nMondaiNumber1, previousGap1);
        ASSERT_GE(mode.m_nMondaiNumber1, 0);
        ASSERT_LE(mode.m_nMondaiNumber1, 4);
        if (c.twoGaps) {
            // Each gap is compared with its own previous value and with the other gap of the same
            // question. The pair may still swap: after 3 and 1, the gaps 1 and 3 are allowed.
            ASSERT_NE(mode.m_nMondaiNumber2, previousGap2);
            ASSERT_NE(mode.m_nMondaiNumber2, mode.m_nMondaiNumber1);
            ASSERT_GE(mode.m_nMondaiNumber2, 0);
            ASSERT_LE(mode.m_nMondaiNumber2, 4);
        }
        for (int k = 0; k < sansu::kGapRowCells; ++k) {
            // Besides the step, this checks that CellNumber gives a number for the gap cells too,
            // not just for the shown ones.
            ASSERT_EQ(mode.CellNumber(k), mode.m_nStartNumber + c.step * k);
            ASSERT_GE(mode.CellNumber(k), 1);
            ASSERT_LE(mode.CellNumber(k), 9);
        }
        starts.insert(mode.m_nStartNumber);
        gaps1.insert(mode.m_nMondaiNumber1);
        gaps2.insert(mode.m_nMondaiNumber2);
        previousStart = mode.m_nStartNumber;
        previousGap1 = mode.m_nMondaiNumber1;
        previousGap2 = mode.m_nMondaiNumber2;
    }
    EXPECT_EQ(static_cast<int>(starts.size()), c.startHi - c.startLo + 1);
    // Cell 0 must turn up as well. It is barred only while the memory holds 0, so later questions
    // can use it.
    EXPECT_EQ(gaps1.size(), 5u);
    if (c.twoGaps) {
        EXPECT_EQ(gaps2.size(), 5u);
    }
}

TEST_P(GapRowLevel, TheFirstQuestionOfAVisitHasNoGapInTheFirstCell) {
    const GapRowCase c = GetParam();
    GapRowScene scene(6);
    scene.OpenAllLevels();
    scene.Enter();
    auto& mode = scene.RowMode(c.level);
    // The draw is random, so a single first question would prove little. Resetting the memories
    // repeats the first draw 300 times without loading the scene again.
    for (int visit = 0; visit < 300; ++visit) {
        // The memories as a new visit of the scene has them.
        mode.m_nStartNumber = -1;
        mode.m_nMondaiNumber1 = 0;
        mode.m_nMondaiNumber2 = 0;
        mode.CrateQuestion();
        ASSERT_NE(mode.m_nMondaiNumber1, 0);
        if (c.twoGaps) {
            ASSERT_NE(mode.m_nMondaiNumber2, 0);
        }
    }
    // Confirms on the screen of a newly entered scene what the loop showed with memories reset by
    // hand.
    GapRowScene fresh(7);
    fresh.OpenAllLevels();
    fresh.Enter();
    fresh.StartLevel(c.level);
    EXPECT_NE(fresh.CellText(0).text(), "");
}

INSTANTIATE_TEST_SUITE_P(Menu1_4, GapRowLevel,
                         ::testing::Values(GapRowCase{1, 1, 5, +1, false}, GapRowCase{2, 1, 5, +1, true},
                                           GapRowCase{3, 5, 9, -1, false}),
                         [](const auto& info) {
                             return std::string(contentstest::ModeObjectOfLevel(info.param.level));
                         });

// --- the row on the screen -----------------------------------------------------------------

TEST(GapRowScreen, LevelOneStartThreeGapTwoIsFilledByFive) {
    GapRowScene scene(11);
    scene.Enter();
    scene.StartLevel(1);
    auto& mode = scene.RowMode();
    // Start 3 with the gap in cell 2 leaves out 3 + 2 = 5.
    AskUntil(mode, [](auto& m) { return m.m_nStartNumber == 3 && m.m_nMondaiNumber1 == 2; });
    EXPECT_EQ(scene.Row(), (std::vector<std::string>{"3", "4", "", "6", "7"}));
    for (int k = 0; k < 5; ++k) EXPECT_EQ(scene.CellText(k).color(), k == 2 ? kRed : kBlack) << "cell " << k;
    EXPECT_EQ(scene.TugiheText(), "かくにん");
    // Marked after the drawing is done, so only the sounds of the presses below are counted.
    scene.MarkSounds();
    scene.PressNumber(5);
    EXPECT_EQ(scene.CellText(2).text(), "5");
    // An entered number stays red, which keeps it apart from the given black ones before it is
    // checked.
    EXPECT_EQ(scene.CellText(2).color(), kRed);
    EXPECT_EQ(scene.CountSince("Raw/5"), 1);
    scene.PressTugihe();
    EXPECT_EQ(scene.CountSince("Raw/ok"), 1);
    EXPECT_EQ(scene.Pref(sansu::StarCountKey(1, 4, 1)), 1);
}

TEST(GapRowScreen, LevelThreeCountsDown) {
    GapRowScene scene(12);
    scene.OpenAllLevels();
    scene.Enter();
    scene.StartLevel(3);
    auto& mode = scene.RowMode();
    // Counting down from 9, the last cell stands for 9 - 4 = 5.
    AskUntil(mode, [](auto& m) { return m.m_nStartNumber == 9 && m.m_nMondaiNumber1 == 4; });
    EXPECT_EQ(scene.Row(), (std::vector<std::string>{"9", "8", "7", "6", ""}));
    scene.PressNumber(5);
    scene.PressTugihe();
    EXPECT_EQ(scene.Pref(sansu::StarCountKey(1, 4, 3)), 1);
}

TEST(GapRowScreen, LevelTwoFillsTheTwoGapsInTurnFromTheLeft) {
    GapRowScene scene(13);
    scene.OpenAllLevels();
    scene.Enter();
    scene.StartLevel(2);
    auto& mode = scene.RowMode();
    // The first gap field holds the cell further right on purpose. If the mode went by field order
    // and not by position, cell 3 would be active and the check below would fail.
    AskUntil(mode, [](auto& m) { return m.m_nStartNumber == 2 && m.m_nMondaiNumber1 == 3 && m.m_nMondaiNumber2 == 1; });
    EXPECT_EQ(scene.Row(), (std::vector<std::string>{"2", "", "4", "", "6"}));
    EXPECT_EQ(mode.m_nSelectNumber, 1) << "the gap further left is active";
    for (int k = 0; k < 5; ++k) EXPECT_EQ(scene.CellColor(k), k == 1 ? kPink : kWhite) << "cell " << k;

    scene.PressNumber(3);
    EXPECT_EQ(scene.CellText(1).text(), "3");
    EXPECT_EQ(scene.CellColor(1), kWhite);
    EXPECT_EQ(scene.CellColor(3), kPink);
    scene.PressNumber(5);
    EXPECT_EQ(scene.CellText(3).text(), "5");
    // After the last gap has been filled, the first becomes active again, so a child can correct
    // an entry without tapping.
    EXPECT_EQ(scene.CellColor(1), kPink);
    scene.PressNumber(7);
    EXPECT_EQ(scene.Row(), (std::vector<std::string>{"2", "7", "4", "5", "6"}))
        << "a third key overwrites the first gap";

    // A tap on a gap makes it active.
    ASSERT_EQ(scene.CellColor(3), kPink);
    // Without this tap the next key would go to cell 3. With it, 3 goes to cell 1 and 5 to cell 3,
    // which repairs the wrong 7.
    scene.Press(scene.Cell(1));
    EXPECT_EQ(mode.m_nSelectNumber, 1);
    EXPECT_EQ(scene.CellColor(1), kPink);
    EXPECT_EQ(scene.CellColor(3), kWhite);
    scene.PressNumber(3);
    scene.PressNumber(5);
    EXPECT_EQ(scene.Row(), (std::vector<std::string>{"2", "3", "4", "5", "6"}));
    scene.PressTugihe();
    EXPECT_EQ(scene.Pref(sansu::StarCountKey(1, 4, 2)), 1);
}

TEST(GapRowScreen, WrongChecksKeepTheEntriesAndTheThirdShowsTheAnswers) {
    GapRowScene scene(14);
    scene.OpenAllLevels();
    scene.Enter();
    scene.StartLevel(2);
    auto& mode = scene.RowMode();
    // Read while both gaps are empty, because ScreenGaps would take a later entry for a given
    // number.
    const auto gaps = scene.ScreenGaps();
    ASSERT_EQ(gaps.size(), 2u);
    scene.MarkSounds();
    scene.PressTugihe(); // both gaps empty: a wrong check that counts
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 1);
    EXPECT_EQ(mode.m_nFalseeCount, 1);
    // Any number other than the first gap's own would do; 9 is taken unless it happens to be the
    // right one.
    const int wrong = gaps[0].second == 9 ? 8 : 9;
    scene.PressNumber(wrong); // one gap filled (wrongly), the other empty
    scene.PressTugihe();
    EXPECT_EQ(mode.m_nFalseeCount, 2);
    EXPECT_EQ(scene.CellText(gaps[0].first).text(), std::to_string(wrong)) << "the entry stays";
    EXPECT_FALSE(mode.m_bHintShow);
    scene.PressNumber(gaps[1].second); // the second gap right, the first still wrong
    // One right gap out of two still counts as a wrong check. It is the third, so the hint
    // appears.
    scene.PressTugihe();
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 3);
    EXPECT_EQ(scene.CountSince("Raw/ok"), 0);
    ASSERT_TRUE(mode.m_bHintShow);
    // The hint writes the right numbers over whatever was entered, so the wrong entry in the first
    // gap has to be gone.
    for (const auto& [cell, number] : gaps) {
        EXPECT_EQ(scene.CellText(cell).text(), std::to_string(number));
        EXPECT_EQ(scene.CellText(cell).color(), kRed);
    }
    EXPECT_EQ(scene.TugiheText(), "つぎへ");
    EXPECT_TRUE(contentstest::Shown(scene.Keypad())) << "the keys stay";

    // Keys do nothing in the hint state; the check button moves on without a check.
    const std::vector<std::string> hinted = scene.Row();
    scene.MarkSounds();
    // The entry is compared as a whole row, and the number must not be spoken either, so the key
    // has no effect beyond a possible click.
    scene.PressNumber(wrong);
    EXPECT_EQ(scene.Row(), hinted);
    EXPECT_EQ(scene.CountSince("Raw/" + std::to_string(wrong)), 0);
    const int startBefore = mode.m_nStartNumber;
    scene.PressTugihe();
    EXPECT_EQ(scene.CountSince("Raw/ok"), 0);
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 0);
    EXPECT_EQ(scene.Pref(sansu::StarCountKey(1, 4, 2)), -1);
    EXPECT_FALSE(mode.m_bHintShow);
    EXPECT_EQ(mode.m_nFalseeCount, 0);
    // The start does not repeat from one question to the next, so a different start proves that a
    // new question was posed.
    EXPECT_NE(mode.m_nStartNumber, startBefore);
    EXPECT_EQ(scene.TugiheText(), "かくにん");
    EXPECT_EQ(scene.ScreenGaps().size(), 2u);
}

TEST(GapRowScreen, ACellTapSpeaksItsNumberAlsoInTheHintStateAndTheGapIsSilent) {
    GapRowScene scene(15);
    scene.Enter();
    scene.StartLevel(1);
    auto& mode = scene.RowMode();
    const int gap = mode.m_nMondaiNumber1;
    // Picks a cell that shows a number: cell 0, or cell 1 if the gap is in cell 0.
    const int numberCell = gap == 0 ? 1 : 0;
    scene.MarkSounds();
    scene.Press(scene.Cell(numberCell));
    EXPECT_EQ(scene.CountSince("Raw/" + std::to_string(mode.CellNumber(numberCell))), 1);
    scene.MarkSounds();
    scene.Press(scene.Cell(gap));
    // The full list of sounds is compared, so the press click is the one sound allowed when an
    // empty gap is tapped.
    EXPECT_EQ(scene.SoundsSinceMark(), (std::vector<std::string>{"Raw/click2"}));
    EXPECT_EQ(scene.CellText(gap).text(), "");

    // Three checks with the gap still empty are enough to reach the hint state.
    for (int i = 0; i < 3; ++i) scene.PressTugihe();
    ASSERT_TRUE(mode.m_bHintShow);
    scene.MarkSounds();
    scene.Press(scene.Cell(numberCell));
    EXPECT_EQ(scene.CountSince("Raw/" + std::to_string(mode.CellNumber(numberCell))), 1);
}

TEST(GapRowScreen, EveryQuestionDealsTheKeysOneToNineInANewOrder) {
    GapRowScene scene(16);
    scene.Enter();
    scene.StartLevel(1);
    std::set<std::vector<std::string>> orders;
    // Four right answers stay below the five that clear the level, so no dialog gets in the way of
    // reading the keys.
    for (int question = 0; question < 4; ++question) {
        std::vector<std::string> order;
        std::set<std::string> names;
        for (const auto& key : scene.Keypad().Children()) {
            EXPECT_EQ(key->Child(0)->GetComponent<eng::Text>()->text(), key->name()) << "the label is the name";
            order.push_back(key->name());
            names.insert(key->name());
        }
        EXPECT_EQ(names, (std::set<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
        orders.insert(order);
        scene.AnswerRight();
    }
    // More than one order is asked for, not four, because a random order may come up again by
    // chance.
    EXPECT_GT(orders.size(), 1u) << "the order changes from question to question";
}

TEST(GapRowScreen, RestartingTheLevelKeepsTheNoRepeatMemories) {
    GapRowScene scene(17);
    scene.Enter();
    scene.StartLevel(1);
    for (int round = 0; round < 8; ++round) {
        // Copied before the level is left, as the restart overwrites both fields. A restart poses
        // a new question but must still avoid the last start and gap.
        const int start = scene.RowMode().m_nStartNumber, gap = scene.RowMode().m_nMondaiNumber1;
        scene.ReturnToMenu();
        scene.StartLevel(1);
        EXPECT_NE(scene.RowMode().m_nStartNumber, start) << "round " << round;
        EXPECT_NE(scene.RowMode().m_nMondaiNumber1, gap) << "round " << round;
    }
}

// --- scene data ----------------------------------------------------------------------------

TEST(GapRowSceneData, PanelsCarryCellsKeysAndTheCheckButton) {
    testsupport::ExpectSceneValid("Menu1_4ContentsScene");
    GapRowScene scene(1);
    ASSERT_TRUE(scene.app().LoadScene("Menu1_4ContentsScene"));
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        eng::GameObject& panel = scene.Panel(level);
        const std::string mode = std::string("CMenu1_4ContentsScene") + contentstest::ModeObjectOfLevel(level);
        ASSERT_NE(panel.GetComponent<sansu::CGapRowMode>(), nullptr);
        EXPECT_EQ(panel.GetComponent<sansu::CGapRowMode>()->TypeName(), mode);
        for (int k = 0; k < 5; ++k) {
            eng::GameObject& cell = *panel.Child(1)->Child(k);
            // Cell names count from 1 while child indices count from 0, so cell 0 is "Mondai1".
            EXPECT_EQ(cell.name(), "Mondai" + std::to_string(k + 1));
            ASSERT_NE(cell.GetComponent<sansu::CModeButtonBase>(), nullptr);
            // The cells carry the mode's own button type, which is what lets a tap on a cell reach
            // the mode.
            EXPECT_EQ(cell.GetComponent<sansu::CModeButtonBase>()->TypeName(), mode + "Button");
        }
        EXPECT_EQ(panel.Child(2)->childCount(), 9);
        for (const auto& key : panel.Child(2)->Children())
            EXPECT_NE(key->GetComponent<sansu::CModeButtonBase>(), nullptr);
        EXPECT_EQ(panel.ResolvePath("#3/#0")->name(), "TugiheButton");
        EXPECT_NE(panel.ResolvePath("#3/#0")->GetComponent<sansu::CModeButtonBase>(), nullptr);
        // The scene has no separate check button. "TugiheButton" does both jobs and changes its
        // label between checking and moving on.
        EXPECT_EQ(panel.FindInSubtree("KakuninnButton"), nullptr);
    }
}

// --- played to the end -----------------------------------------------------------------------

struct PlayCase {
    int level;
    std::string dialog;
};

class Menu1_4Scene : public ::testing::TestWithParam<PlayCase> {};

TEST_P(Menu1_4Scene, FiveRightAnswersReadOffTheRowClearTheLevel) {
    const PlayCase c = GetParam();
    // The seeds 41, 42 and 43 are fixed per level, so a failure comes back with the same
    // questions.
    GapRowScene scene(40 + c.level);
    // Level 1 runs with nothing saved, so its own mark and the content's mark can come only from
    // the five answers given here.
    if (c.level > 1) scene.OpenAllLevels();
    scene.Enter();
    scene.StartLevel(c.level);
    const std::string starKey = sansu::StarCountKey(1, 4, c.level);
    for (int star = 1; star <= 5; ++star) {
        ASSERT_FALSE(scene.DialogOpen()) << "before star " << star;
        scene.AnswerRight();
        ASSERT_EQ(scene.Pref(starKey), star);
    }
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.DialogMessage(), c.dialog);
    EXPECT_EQ(scene.Pref(sansu::LevelClearedKey(1, 4, c.level)), 1);
    // The content counts as cleared with level 1. Levels 2 and 3 do not write that mark, and
    // OpenAllLevels sets level marks only, so it still reads -1 there.
    EXPECT_EQ(scene.Pref(sansu::ContentClearedKey(1, 4)), c.level == 1 ? 1 : -1);
}

INSTANTIATE_TEST_SUITE_P(Levels, Menu1_4Scene,
                         ::testing::Values(PlayCase{1, "次の練習ができるようになりました。"},
                                           PlayCase{2, "次の練習ができるようになりました。"},
                                           PlayCase{3, "すべてクリアーしました。"}),
                         [](const auto& info) {
                             return std::string(contentstest::ModeObjectOfLevel(info.param.level));
                         });

} // namespace
