// Counting tens and ones, "Menu15_1ContentsScene": the question rules of its four levels,
// the count texts, the ten-bundle hint, the digit-by-digit entry, its scene data and a level
// played to its end by reading the counts off the screen.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "contents/common/mode_button.h"
#include "contents/contents_fixture.h"
#include "contents/numbers/tens_and_ones_mode.h"
#include "shell/progress_keys.h"
#include "support/scene_validation.h"

namespace {

using contentstest::ContentsScene;
using contentstest::Hidden;
using contentstest::Shown;

const std::string kScene = "Menu15_1ContentsScene";

// Three flags open four levels; level 4's own flag is left for the test that clears it. The
// callers do this before Enter.
void OpenAllLevels(ContentsScene& scene) {
    for (int level = 1; level <= 3; ++level) scene.SetPref(sansu::LevelClearedKey(15, 1, level), 1);
}

// The scene's parts below a level's mode object.
struct TensOnesPanel {
    // Looks the panel up once, on construction. With level 0 it has to be built after StartLevel,
    // and it then stays on that level even after a return to the menu. It holds references, so the
    // scene must outlive it.
    explicit TensOnesPanel(ContentsScene& s, int level = 0) : scene(s), panel(s.Panel(level)) {}

    sansu::CTensAndOnesMode& Mode() { return *panel.GetComponent<sansu::CTensAndOnesMode>(); }
    // The paths go by position and not by name, so reordering the children of a panel breaks the
    // accessors below.
    eng::Text& TextAt(const char* path) { return *panel.ResolvePath(path)->GetComponent<eng::Text>(); }
    eng::Text& TensCount() { return TextAt("#1/#0/#0/#0"); }
    eng::Text& OnesCount() { return TextAt("#1/#0/#1/#0"); }
    eng::Text& Answer() { return TextAt("#3/#0/#0"); }
    eng::GameObject& Picture() { return *panel.ResolvePath("#1/#1"); }
    eng::GameObject& Group(int g) { return *Picture().Child(g); }
    int ShownItems(int g) {
        int shown = 0;
        // An item is hidden by scaling it to zero, and each visible one adds 1. Only the item's
        // own scale is read, so the count also works while its group or the whole picture is
        // hidden.
        for (const auto& item : Group(g).Children()) shown += item->transform().localScale().x != 0;
        return shown;
    }

    // The count a count text shows: "が 3こ" is 3.
    static int CountOf(const eng::Text& text) {
        const std::string& s = text.text();
        const std::string prefix = "が ", suffix = "こ";
        EXPECT_EQ(s.rfind(prefix, 0), 0u) << s;
        EXPECT_GE(s.size(), prefix.size() + suffix.size() + 1) << s;
        EXPECT_EQ(s.substr(s.size() - suffix.size()), suffix) << s;
        // The sizes are in bytes. In UTF-8 "が 3こ" has 8 bytes, 4 for the prefix and 3 for the
        // suffix, which leaves one for the digit.
        return std::stoi(s.substr(prefix.size(), s.size() - prefix.size() - suffix.size()));
    }
    // The number the question on the screen asks.
    int ScreenNumber(int level) {
        // Level 1 has no ones line on the screen, so its second count must not be read.
        if (level == 1) return 10 * CountOf(TensCount());
        const int number = 10 * CountOf(TensCount()) + CountOf(OnesCount());
        // The hundred of level 4 is not part of the two counts: 1 ten and 9 ones on the screen
        // mean 100 + 10 + 9 = 119.
        return level == 4 ? 100 + number : number;
    }
    // Asks new questions until the level asks `number` (the draws are random).
    bool AskUntil(int number) {
        // Looks at the question already asked before drawing another. It uses SetQuestion, not
        // CrateQuestion, because its callers go on to read the texts and the picture, which have
        // to match the new number.
        for (int i = 0; i < 3000; ++i) {
            if (Mode().NumberAsked() == number) return true;
            Mode().SetQuestion();
        }
        return false;
    }

    ContentsScene& scene;
    eng::GameObject& panel;
};

// Types a number digit by digit.
void TypeNumber(ContentsScene& scene, int number) {
    // Sends one key per character, so 115 becomes the keys 1, 1 and 5.
    for (char digit : std::to_string(number)) scene.PressKey(digit - '0');
}

// --- the question rules ---------------------------------------------------------------------

struct LevelCase {
    int level;
    std::vector<int> numbers; // every number the level can ask
};

// Both ends are included. Range(21, 59, 1, true) gives 36 numbers, since 30, 40 and 50 are left
// out; Range(10, 90, 10) gives the nine full tens.
std::vector<int> Range(int lo, int hi, int step = 1, bool skipTens = false) {
    std::vector<int> out;
    for (int n = lo; n <= hi; n += step)
        if (!skipTens || n % 10 != 0) out.push_back(n);
    return out;
}

class TensAndOnesLevel : public ::testing::TestWithParam<LevelCase> {};

// Checks each draw against the level's list and at the end compares the two sets, so a number
// outside the list and a number that never comes up both fail. The draws need no started level.
TEST_P(TensAndOnesLevel, QuestionsFollowTheLevelsRuleAndNeverRepeatTheTens) {
    const LevelCase c = GetParam();
    ContentsScene scene(kScene, 15);
    scene.Enter();
    TensOnesPanel panel(scene, c.level);
    auto& mode = panel.Mode();
    const std::set<int> allowed(c.numbers.begin(), c.numbers.end());
    std::set<int> asked;
    // No number has this tens digit, so the first question passes the repeat check.
    int previousTens = -1;
    for (int i = 0; i < 2000; ++i) {
        mode.CrateQuestion();
        const int number = mode.NumberAsked();
        ASSERT_TRUE(allowed.count(number)) << number << " on question " << i;
        // Takes off the hundred first, so that 119 counts as 1 ten and 101 as none; 35 gives 3.
        const int tens = (number % 100) / 10;
        ASSERT_NE(tens, previousTens) << number << " repeats the tens of the question before";
        previousTens = tens;
        asked.insert(number);
    }
    EXPECT_EQ(asked, allowed);
}

// Levels 2 to 4 leave out the full tens, so their ones count is never 0. That is why 110 is
// missing from level 4 although it lies inside the range.
INSTANTIATE_TEST_SUITE_P(Menu15_1, TensAndOnesLevel,
                         ::testing::Values(LevelCase{1, Range(10, 90, 10)}, LevelCase{2, Range(21, 59, 1, true)},
                                           LevelCase{3, Range(61, 99, 1, true)},
                                           LevelCase{4, Range(101, 119, 1, true)}),
                         [](const auto& info) { return std::string(contentstest::ModeObjectOfLevel(info.param.level)); });

// Level 4 has only the tens digits 0 and 1, so the rule against repeating the tens forces a strict
// alternation. Even draws give 111 to 119 and odd draws 101 to 109, beginning with the former.
TEST(TensAndOnesQuestions, LevelFourStartsAfterTheTenAndThenAlternates) {
    ContentsScene scene(kScene, 4);
    scene.Enter();
    auto& mode = TensOnesPanel(scene, 4).Mode();
    for (int i = 0; i < 20; ++i) {
        mode.CrateQuestion();
        const int number = mode.NumberAsked();
        if (i % 2 == 0) {
            EXPECT_TRUE(number >= 111 && number <= 119) << "question " << i << ": " << number;
        } else {
            EXPECT_TRUE(number >= 101 && number <= 109) << "question " << i << ": " << number;
        }
    }
}

TEST(TensAndOnesQuestions, TheTensDoNotRepeatAcrossAReturnToTheLevelMenu) {
    ContentsScene scene(kScene, 31);
    scene.Enter();
    scene.StartLevel(1);
    // Built once and kept through all rounds: the level's panel and mode survive the menu, and
    // with them the memory of the last tens.
    TensOnesPanel panel(scene);
    for (int round = 0; round < 8; ++round) {
        const int asked = panel.Mode().NumberAsked();
        scene.ReturnToMenu();
        scene.StartLevel(1);
        // Level 1 asks full tens only, so comparing whole numbers is the same as comparing their
        // tens.
        EXPECT_NE(panel.Mode().NumberAsked(), asked) << "round " << round;
        EXPECT_EQ(panel.ScreenNumber(1), panel.Mode().NumberAsked());
    }
}

// --- count texts and the ten-bundle picture ------------------------------------------------

struct PictureCase {
    int level;
    int number;
    const char* tensText;
    const char* onesText; // levels 2 to 4
    // Empty for level 1, whose branch in the test does not read it.
    std::vector<int> itemsPerGroup; // levels 2 to 4: shown items of groups 0 to 11
    int shownGroups;                // level 1: groups 0 to shownGroups - 1 shown
};

// Builds the expected picture. Items(3, 5) is 10, 10, 10, 5 and then eight zeros, which makes 35.
std::vector<int> Items(int full, int last) {
    std::vector<int> items(12, 0);
    for (int g = 0; g < full; ++g) items[g] = 10;
    // A full count of 12 leaves no group for a remainder, and writing one would go past the end of
    // the vector.
    if (full < 12) items[full] = last;
    return items;
}

class TensAndOnesPicture : public ::testing::TestWithParam<PictureCase> {};

// The picture is prepared with the question while it is still hidden, so its contents can be
// checked before any hint. Level 1 switches whole groups; the other levels switch single items
// inside the groups.
TEST_P(TensAndOnesPicture, CountsAndTheHiddenPictureFitTheNumber) {
    const PictureCase c = GetParam();
    ContentsScene scene(kScene, 6);
    OpenAllLevels(scene);
    scene.Enter();
    scene.StartLevel(c.level);
    TensOnesPanel panel(scene);
    ASSERT_TRUE(panel.AskUntil(c.number));
    EXPECT_EQ(panel.TensCount().text(), c.tensText);
    if (c.level > 1) {
        EXPECT_EQ(panel.OnesCount().text(), c.onesText);
    }
    EXPECT_EQ(panel.Answer().text(), "");
    EXPECT_TRUE(Hidden(panel.Picture())) << "the picture waits for the hint";
    // Stops the test on a wrong group count, because the loop below takes each group by its index.
    ASSERT_EQ(panel.Picture().childCount(), sansu::kTenBundleGroups);
    for (int g = 0; g < sansu::kTenBundleGroups; ++g) {
        SCOPED_TRACE("group " + std::to_string(g));
        if (c.level == 1) {
            EXPECT_EQ(Shown(panel.Group(g)), g < c.shownGroups);
            // Ten even for a group that is hidden, since ShownItems does not look at the group's
            // own scale.
            EXPECT_EQ(panel.ShownItems(g), 10) << "the items inside are left as they are";
        } else {
            EXPECT_TRUE(Shown(panel.Group(g))) << "the groups are left as they are";
            EXPECT_EQ(panel.ShownItems(g), c.itemsPerGroup[g]);
        }
    }
}

// The cases sit at the edges: 10 and 90 are the ends of level 1, 101 has no tens but ten full
// groups for its hundred, and 119 uses all twelve groups, eleven full and nine items in the last.
INSTANTIATE_TEST_SUITE_P(
    Menu15_1, TensAndOnesPicture,
    ::testing::Values(PictureCase{1, 90, "が 9こ", "", {}, 9}, PictureCase{1, 10, "が 1こ", "", {}, 1},
                      PictureCase{2, 35, "が 3こ", "が 5こ", Items(3, 5), 0},
                      PictureCase{3, 61, "が 6こ", "が 1こ", Items(6, 1), 0},
                      PictureCase{4, 101, "が 0こ", "が 1こ", Items(10, 1), 0},
                      PictureCase{4, 119, "が 1こ", "が 9こ", Items(11, 9), 0}),
    [](const auto& info) { return "Asks" + std::to_string(info.param.number); });

TEST(TensAndOnesHint, TheThirdWrongCheckWritesSpeaksAndShowsTheBundles) {
    ContentsScene scene(kScene, 8);
    OpenAllLevels(scene);
    scene.Enter();
    scene.StartLevel(4);
    TensOnesPanel panel(scene);
    const int asked = panel.ScreenNumber(4);
    for (int i = 0; i < 2; ++i) {
        // A 7 is wrong for any question here, as level 4 starts at 101.
        scene.PressKey(7);
        scene.PressCheck();
        EXPECT_EQ(panel.Answer().text(), "") << "a wrong check empties the field";
        EXPECT_TRUE(Hidden(panel.Picture()));
    }
    scene.PressKey(7);
    // Set before the tap because the check itself makes the hint speak.
    scene.MarkSounds();
    // A bare tap with the waits written out lets the test stop while the picture is still growing.
    ASSERT_TRUE(scene.Tap(scene.CheckButton()));
    scene.app().Wait(0.2f); // the check has just run
    EXPECT_TRUE(panel.Mode().m_bShowHint);
    EXPECT_EQ(panel.Answer().text(), std::to_string(asked));
    EXPECT_EQ(scene.CountSince("Raw/100"), 1) << "the hint speaks the number";
    scene.app().Wait(0.1f);
    // About halfway through the growth, so the scale has to lie strictly between hidden and full
    // size.
    const float midway = panel.Picture().transform().localScale().x;
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.0f) << "the picture grows in over 0.2 s";
    EXPECT_TRUE(Hidden(scene.Keypad()));
    // Together with the 0.1 s before it this makes 0.25 s, past the end of the growth.
    scene.app().Wait(0.15f);
    EXPECT_TRUE(Shown(panel.Picture()));
    EXPECT_TRUE(Shown(scene.NextButton()));

    // Keys do nothing now; the check with the written number moves on without a star.
    scene.Key("3").GetComponent<sansu::CModeButtonBase>()->ClickAnimationComplete();
    EXPECT_EQ(panel.Answer().text(), std::to_string(asked));
    scene.MarkSounds();
    scene.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/ok"), 1);
    EXPECT_EQ(scene.Pref(sansu::StarCountKey(15, 1, 4)), -1);
    EXPECT_FALSE(panel.Mode().m_bShowHint);
    EXPECT_EQ(panel.Answer().text(), "");
    EXPECT_TRUE(Hidden(panel.Picture())) << "the next question hides the picture at once";
}

// --- typing -----------------------------------------------------------------------------------

class TensAndOnesTyping : public ::testing::Test {
protected:
    // The order matters: the flags come first, then the scene is entered, then the level is
    // started. Panels with the default level are built after this call.
    void Start(int level) {
        OpenAllLevels(scene);
        scene.Enter();
        scene.StartLevel(level);
    }
    std::vector<std::string> Spoken() {
        std::vector<std::string> clips;
        // Leaves out the click of the buttons but keeps the sounds of checks, so it is read only
        // after plain key presses.
        for (const auto& clip : scene.SoundsSinceMark())
            if (clip != "Raw/click2") clips.push_back(clip);
        return clips;
    }
    ContentsScene scene{kScene, 12};
};

// Each press speaks the number as it now stands. The 3 is spoken alone; the 5 turns it into 35,
// which takes the clips 30 and 5.
TEST_F(TensAndOnesTyping, TwoDigitsAreSpokenAsTheyGrow) {
    Start(2);
    TensOnesPanel panel(scene);
    scene.MarkSounds();
    scene.PressKey(3);
    scene.PressKey(5);
    EXPECT_EQ(panel.Answer().text(), "35");
    scene.app().Wait(1.0f);
    EXPECT_EQ(Spoken(), (std::vector<std::string>{"Raw/3", "Raw/30", "Raw/5"}));
    scene.PressKey(0);
    EXPECT_EQ(panel.Answer().text(), "0") << "a third key starts a new number";
}

// After 11 a third digit is still taken and gives 115. The next key, 2, starts over and grows to
// 25, and since 25 cannot lead to a number with a hundred, the following 3 starts over again.
TEST_F(TensAndOnesTyping, LevelFourTakesAThirdDigitAfterATeenAndRestartsAfterTwenty) {
    Start(4);
    TensOnesPanel panel(scene);
    TypeNumber(scene, 115);
    EXPECT_EQ(panel.Answer().text(), "115");
    scene.PressKey(2);
    scene.PressKey(5);
    EXPECT_EQ(panel.Answer().text(), "25");
    scene.MarkSounds();
    scene.PressKey(3);
    EXPECT_EQ(panel.Answer().text(), "3");
    EXPECT_EQ(Spoken(), std::vector<std::string>{"Raw/3"});
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 0) << "the restart variant never rejects";
}

TEST_F(TensAndOnesTyping, TheRightNumberEarnsAStarAndTheNextQuestionComesAtOnce) {
    Start(2);
    TensOnesPanel panel(scene);
    const int asked = panel.ScreenNumber(2);
    TypeNumber(scene, asked);
    scene.MarkSounds();
    scene.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/ok"), 1);
    EXPECT_EQ(scene.Pref(sansu::StarCountKey(15, 1, 2)), 1);
    EXPECT_EQ(panel.Answer().text(), "");
    // Level 2 asks two-digit numbers, so dividing by 10 leaves the tens, which must change from
    // one question to the next.
    EXPECT_NE(panel.Mode().NumberAsked() / 10, asked / 10);
}

// Three is the number of wrong checks that brings the hint, so if empty ones were counted it would
// show here.
TEST_F(TensAndOnesTyping, AnEmptyCheckOnlySoundsWrongAndIsNotCounted) {
    Start(4);
    TensOnesPanel panel(scene);
    scene.MarkSounds();
    for (int i = 0; i < 3; ++i) scene.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 3);
    EXPECT_EQ(panel.Mode().m_nFalseCount, 0);
    EXPECT_FALSE(panel.Mode().m_bShowHint);
    EXPECT_TRUE(Hidden(panel.Picture()));
}

TEST(TensAndOnesLifecycle, ReturningToTheMenuLeavesTheLevelAsItWas) {
    ContentsScene scene(kScene, 13);
    scene.Enter();
    // Runs the clean-up on modes that have not been started yet; the level started afterwards must
    // still work.
    for (int level = 1; level <= 4; ++level) TensOnesPanel(scene, level).Mode().DestoryObject(); // never started
    scene.StartLevel(1);
    TensOnesPanel panel(scene);
    scene.PressKey(4);
    // A copy, so the comparison after the return is with the text as it was and not with the same
    // object.
    const std::string counts = panel.TensCount().text();
    scene.ReturnToMenu();
    // The panel was built while level 1 was running and still points to it, so the stopped mode
    // and its texts can be read from the menu.
    EXPECT_FALSE(panel.Mode().IsRunning());
    EXPECT_EQ(panel.TensCount().text(), counts);
    EXPECT_EQ(panel.Answer().text(), "4");
}

// --- scene data --------------------------------------------------------------------------------

TEST(TensAndOnesSceneData, FourPanelsCarryTheirModesButtonsKeysAndPictures) {
    // As the scene is only loaded and not entered, the checks that follow see the stored data
    // before any question has changed it.
    testsupport::ExpectSceneValid(kScene);
    ContentsScene scene(kScene);
    ASSERT_TRUE(scene.app().LoadScene(kScene));
    const std::string prefix = "CMenu15_1ContentsScene";
    for (int level = 1; level <= 4; ++level) {
        const std::string modeName = contentstest::ModeObjectOfLevel(level);
        SCOPED_TRACE(modeName);
        TensOnesPanel panel(scene, level);
        EXPECT_EQ(panel.panel.SiblingIndex(), level - 1);
        auto* mode = panel.panel.GetComponent<sansu::CAnswerMode>();
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->TypeName(), prefix + modeName);

        std::set<std::string> keys;
        for (const auto& key : panel.panel.Child(2)->Children()) {
            auto* button = key->GetComponent<sansu::CModeButtonBase>();
            ASSERT_NE(button, nullptr) << key->name();
            EXPECT_EQ(button->TypeName(), prefix + modeName + "Button");
            EXPECT_EQ(key->Child(0)->GetComponent<eng::Text>()->text(), key->name());
            keys.insert(key->name());
        }
        // The keys must be exactly these ten, named by the digit they enter. Names are collected
        // in a set, so their order on the pad does not matter.
        EXPECT_EQ(keys, (std::set<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
        // Searched for in the whole panel; where it sits is checked just below. The keypad is
        // hidden during the hint, and a check button inside it would vanish with it, leaving no
        // way to confirm the written number.
        eng::GameObject* check = panel.panel.FindInSubtree("KakuninnButton");
        ASSERT_NE(check, nullptr);
        EXPECT_NE(check->GetComponent<sansu::CModeButtonBase>(), nullptr);
        EXPECT_NE(check->parent(), panel.panel.Child(2)) << "the check button stays in the hint state";
        EXPECT_EQ(panel.panel.Child(4)->name(), mode->NextButtonName());
        EXPECT_NE(panel.panel.Child(4)->GetComponent<sansu::CModeButtonBase>(), nullptr);
        for (int g = 0; g < sansu::kTenBundleGroups; ++g)
            EXPECT_EQ(panel.Group(g).childCount(), sansu::kTenBundleItems) << "group " << g;
        // Level 1 counts only tens: its ones line is not shown.
        EXPECT_EQ(Hidden(*panel.panel.ResolvePath("#1/#0/#1")), level == 1);
    }
}

// --- played to the end ----------------------------------------------------------------------

void AnswerFiveRight(ContentsScene& scene, int level) {
    TensOnesPanel panel(scene);
    const std::string starKey = sansu::StarCountKey(15, 1, level);
    for (int star = 1; star <= 5; ++star) {
        ASSERT_FALSE(scene.DialogOpen()) << "before star " << star;
        // The number is read off the screen afresh in each round, since every right answer brings
        // a new question.
        TypeNumber(scene, panel.ScreenNumber(level));
        scene.PressCheck();
        // The star count and, in the next round, the dialog are looked at only after this pause,
        // so a dialog that opens with a delay is caught too.
        scene.app().Wait(1.4f);
        ASSERT_EQ(scene.Pref(starKey), star);
    }
}

// The written-out keys pin the stored names. Level 2 becomes playable through level 1's flag, so
// its own flag must still be unset.
TEST(Menu15_1Scene, FiveRightAnswersOnLevelOneClearItAndTheContent) {
    ContentsScene scene(kScene, 151);
    scene.Enter();
    scene.StartLevel(1);
    AnswerFiveRight(scene, 1);
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.DialogMessage(), "次の練習ができるようになりました。");
    EXPECT_EQ(scene.Pref("Menu15_1_1_Unlock_Count"), 5);
    EXPECT_EQ(scene.Pref("Menu15_1_1_Unlock"), 1);
    EXPECT_EQ(scene.Pref("Menu15_1_Unlock"), 1);
    EXPECT_EQ(scene.Pref("Menu15_1_2_Unlock"), -1);
}

// Begins with levels 1 to 3 and the content marked as cleared, as if played before. The flags were
// set by hand, so level 3 has no star count, and the last check shows that it gains none.
TEST(Menu15_1Scene, FiveRightAnswersOnLevelFourClearTheLastLevel) {
    ContentsScene scene(kScene, 154);
    OpenAllLevels(scene);
    scene.SetPref("Menu15_1_Unlock", 1);
    scene.Enter();
    scene.StartLevel(4);
    EXPECT_EQ(scene.Object("ModeNameText").GetComponent<eng::Text>()->text(), "むずかしい2");
    AnswerFiveRight(scene, 4);
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.DialogMessage(), "すべてクリアーしました。");
    EXPECT_EQ(scene.Pref("Menu15_1_4_Unlock_Count"), 5);
    EXPECT_EQ(scene.Pref("Menu15_1_4_Unlock"), 1);
    EXPECT_EQ(scene.Pref("Menu15_1_3_Unlock_Count"), -1);
}

} // namespace
