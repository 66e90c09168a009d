// "Menu3_1ContentsScene", splitting a number: the question rule, the whole and the parts
// on the screen per level, the check step that counts an empty box and keeps wrong entries,
// the keys taken in the hint state, the return to the level menu without clean-up, a level
// played to its end and the way back to the main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "contents/common/mode_button.h"
#include "contents/contents_fixture.h"
#include "contents/numbers/menu3_1_modes.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "shell/progress_keys.h"
#include "support/scene_validation.h"

namespace {

using contentstest::ContentsScene;
using contentstest::Hidden;
using contentstest::Shown;

// The two indices must stay 0 and 1: the level test gets the given box as 1 - missing, and both
// are handed to BoxText() and Box() as they are.
constexpr int kLeftBox = 0;
constexpr int kRightBox = 1;
// Red marks the number in the box to be filled, black the number that is given.
constexpr eng::Color kRed{1, 0, 0, 1};
constexpr eng::Color kBlack{0, 0, 0, 1};

// An object without an Image, or an Image without a sprite, gives an empty string, so a comparison
// with a picture path fails as a plain mismatch instead of following a null pointer.
std::string SpriteOf(const eng::GameObject& object) {
    auto* image = object.GetComponent<eng::Image>();
    return image && image->sprite() ? image->sprite()->resourcePath : "";
}

// Counts by the x scale: a counter scaled to 0 is taken as not shown. The row must have at least
// `size` children, because Child(i) is used unchecked. For the whole's row this stops just before
// the child that carries the number.
int ShownImages(eng::GameObject& row, int size) {
    int shown = 0;
    for (int i = 0; i < size; ++i) shown += row.Child(i)->transform().localScale().x != 0;
    return shown;
}

// Gives each test two views of the same question: the fields of the mode and what the panel shows.
// The helpers that work out an answer read the panel alone, so a mode whose numbers and screen
// disagree cannot pass by agreeing with itself.
class SplitScene : public ContentsScene {
public:
    explicit SplitScene(uint64_t seed) : ContentsScene("Menu3_1ContentsScene", seed) {}

    // Marks levels 1 and 2 as cleared, which is what lets levels 2 and 3 be started. The tests
    // call it before Enter().
    void OpenAllLevels() {
        for (int level = 1; level <= 2; ++level) SetPref(sansu::LevelClearedKey(3, 1, level), 1);
    }
    // The cast to a reference throws std::bad_cast if the panel holds another kind of mode, so a
    // wrong scene stops the test here. The tests leave out the level once StartLevel() has run.
    sansu::CNumberSplitMode& SplitMode(int level = 0) { return dynamic_cast<sansu::CNumberSplitMode&>(Mode(level)); }
    eng::GameObject& Whole() { return *Panel().ResolvePath("#1/#0"); }
    // With counter rows the number is the child that follows the kSplitWholeImages pictures;
    // without them it is the first child.
    std::string WholeText() {
        const int index = SplitMode().HasCounterRows() ? sansu::kSplitWholeImages : 0;
        return Whole().Child(index)->GetComponent<eng::Text>()->text();
    }
    // For levels with counter rows only. On level 3 child 1 of the panel holds nothing but the
    // whole, so neither part path leads to a row.
    eng::GameObject& PartRow(int side) { return *Panel().ResolvePath(side == kLeftBox ? "#1/#1" : "#1/#2"); }
    eng::GameObject& Check() { return *Panel().FindInSubtree("KakuninnButton"); }
    void PressSplitCheck() { Press(Check()); }
    // Tells the boxes apart by the empty text, so it holds only until a key or the hint fills the
    // box. With both boxes filled it answers kRightBox whichever side was asked.
    int MissingBox() { return BoxText(kLeftBox).text().empty() ? kLeftBox : kRightBox; }
    // The missing part worked out from the screen: the whole less the given part.
    int ScreenAnswer() {
        // Example: whole 10, left box empty, right box 1: the given side is the right one and the
        // answer is 10 - 1 = 9.
        const int given = MissingBox() == kLeftBox ? kRightBox : kLeftBox;
        return std::stoi(WholeText()) - Number(given);
    }
    // 9 is wrong for each answer but 9 itself, where 8 takes its place, so the result is a key the
    // keypad has. Tests keep the value before pressing it, because ScreenAnswer() needs the empty
    // box.
    int WrongKey() { return ScreenAnswer() == 9 ? 8 : 9; }
    void AnswerRight() {
        // The answer is worked out before the key goes down, while the box is still empty.
        PressKey(ScreenAnswer());
        PressSplitCheck();
        // The wait lets a right check run its course, so that the next call finds a new question
        // with an empty box, or the dialog after the fifth star.
        app().Wait(1.4f);
    }
};

// Redraws through SetQuestion(), so the question found is also the one on the panel. The current
// question is tried first and kept if it fits. The assertion returns from this helper only: after
// a failure the calling test still runs on.
template <class Fits>
void AskUntil(sansu::CNumberSplitMode& mode, Fits fits) {
    for (int i = 0; i < 1000 && !fits(mode); ++i) mode.SetQuestion();
    ASSERT_TRUE(fits(mode)) << "no such question in 1000 draws";
}

// --- question rule ---------------------------------------------------------------------------

TEST(NumberSplitRule, TheWholeRunsFromFiveToTenWithoutRepeatingAndTheMissingPartFromOne) {
    SplitScene scene(3);
    scene.Enter();
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        auto& mode = scene.SplitMode(level);
        // No question has been drawn yet and the number is 0. `previous` starts at the same 0,
        // which no draw may give, so the first comparison below holds as well.
        EXPECT_EQ(mode.m_nQuestionNumber, 0);
        int previous = 0;
        std::set<int> wholes;
        std::set<bool> sides;
        bool fiveOne = false, tenNine = false;
        for (int i = 0; i < 1000; ++i) {
            // Called straight on the mode, with no level started and no frames run, which keeps a
            // thousand draws per level cheap.
            mode.CrateQuestion();
            const int q = mode.m_nQuestionNumber, a = mode.m_nAnswerNumber;
            // Only neighbours must differ: a whole may come back once another has been asked in
            // between.
            ASSERT_NE(q, previous) << "question " << i;
            ASSERT_GE(q, 5);
            ASSERT_LE(q, 10);
            ASSERT_GE(a, 1);
            ASSERT_LE(a, q - 1);
            // The two parts add up to the whole: 5 with 1 missing gives 4.
            ASSERT_EQ(mode.GivenNumber(), q - a);
            wholes.insert(q);
            sides.insert(mode.m_bLeft);
            // Range checks alone would pass if the ends were never drawn. 5 with 1 missing and 10
            // with 9 missing prove that both ends are reached.
            fiveOne |= q == 5 && a == 1;
            tenNine |= q == 10 && a == 9;
            previous = q;
        }
        // Six wholes, 5 to 10, and both sides for the missing part must have turned up.
        EXPECT_EQ(wholes.size(), 6u);
        EXPECT_EQ(sides.size(), 2u);
        EXPECT_TRUE(fiveOne && tenNine);
    }
}

// --- the question on the screen, per level -------------------------------------------------------

struct ShowCase {
    int level;
    // False for level 3, which shows numbers alone; the counter checks are then skipped.
    bool counterRows;
    const char* scenePicture; // the counters' picture when the mode sets none; null: drawn per question
};

// Carries the parameter only. The scene is built inside the test, as its seed depends on the level
// and the levels must be opened before it is entered.
class NumberSplitLevel : public ::testing::TestWithParam<ShowCase> {};

TEST_P(NumberSplitLevel, TheWholeAndThePartsShowAsTheLevelSays) {
    const ShowCase c = GetParam();
    SplitScene scene(10 + c.level);
    scene.OpenAllLevels();
    scene.Enter();
    scene.StartLevel(c.level);
    auto& mode = scene.SplitMode();
    std::set<std::string> pictures;
    for (int question = 0; question < 12; ++question) {
        SCOPED_TRACE(question);
        // m_bLeft says that the missing part is the left one; the given part is then in the right
        // box, 1 - 0 = 1.
        const int missing = mode.m_bLeft ? kLeftBox : kRightBox, given = 1 - missing;
        EXPECT_EQ(scene.WholeText(), std::to_string(mode.m_nQuestionNumber));
        EXPECT_EQ(scene.BoxText(missing).text(), "");
        EXPECT_EQ(scene.BoxText(missing).color(), kRed);
        EXPECT_EQ(SpriteOf(scene.Box(missing)), "UI/box_selected");
        EXPECT_EQ(scene.BoxText(given).text(), std::to_string(mode.GivenNumber()));
        EXPECT_EQ(scene.BoxText(given).color(), kBlack);
        EXPECT_EQ(SpriteOf(scene.Box(given)), "UI/box");
        if (c.counterRows) {
            // For a whole of 7 with 3 missing the rows show 7, 3 and 4 pictures, the 3 on the
            // missing side.
            EXPECT_EQ(ShownImages(scene.Whole(), sansu::kSplitWholeImages), mode.m_nQuestionNumber);
            EXPECT_EQ(ShownImages(scene.PartRow(missing), sansu::kSplitPartImages), mode.m_nAnswerNumber)
                << "the missing part can be counted off its row";
            EXPECT_EQ(ShownImages(scene.PartRow(given), sansu::kSplitPartImages), mode.GivenNumber());
            std::set<std::string> shown;
            const std::pair<eng::GameObject*, int> rows[] = {{&scene.Whole(), sansu::kSplitWholeImages},
                                                             {&scene.PartRow(kLeftBox), sansu::kSplitPartImages},
                                                             {&scene.PartRow(kRightBox), sansu::kSplitPartImages}};
            // Hidden counters are left out, so only pictures that can be seen have to agree.
            for (const auto& [row, size] : rows)
                for (int i = 0; i < size; ++i)
                    if (!Hidden(*row->Child(i))) shown.insert(SpriteOf(*row->Child(i)));
            // Must stop the test on failure: the lines below read the first element, which an
            // empty set does not have.
            ASSERT_EQ(shown.size(), 1u) << "one picture for the whole and both parts";
            // ... and one size: the whole's first picture is as large as each part's.
            const eng::Vec2 wholeSize = scene.Whole().Child(0)->transform().size();
            for (int side : {kLeftBox, kRightBox})
                EXPECT_EQ(scene.PartRow(side).Child(0)->transform().size(), wholeSize) << "side " << side;
            if (c.scenePicture) {
                EXPECT_EQ(*shown.begin(), c.scenePicture);
            }
            pictures.insert(*shown.begin());
        } else {
            EXPECT_EQ(scene.Panel().Child(1)->childCount(), 1) << "the whole's number only";
        }
        for (int check = 0; check < 3; ++check) scene.PressSplitCheck(); // empty checks count

        // Each question is left by way of the hint, which earns no star. Twelve can therefore
        // follow one another without the dialog that a fifth star opens.
        ASSERT_TRUE(mode.m_bShowHint);
        scene.app().Wait(0.2f);
        // The next button brings the question that the following pass looks at.
        scene.Press(scene.NextButton());
    }
    if (c.counterRows && !c.scenePicture) {
        // Only level 1 gets here, the one case with counters and no fixed picture, so the cast to
        // its mode holds.
        const auto& list = dynamic_cast<sansu::CMenu3_1ContentsSceneEasyMode&>(mode).strImageName;
        EXPECT_EQ(list.size(), 9u);
        for (const auto& picture : pictures) EXPECT_NE(std::find(list.begin(), list.end(), picture), list.end());
        EXPECT_GT(pictures.size(), 1u) << "a picture is drawn for every question";
    }
}

// Level 1 draws its picture per question, level 2 has one fixed picture and level 3 has no
// counters. The last argument names each case after its mode object.
INSTANTIATE_TEST_SUITE_P(Menu3_1, NumberSplitLevel,
                         ::testing::Values(ShowCase{1, true, nullptr}, ShowCase{2, true, "Object/block_red"},
                                           ShowCase{3, false, nullptr}),
                         [](const auto& info) {
                             return std::string(contentstest::ModeObjectOfLevel(info.param.level));
                         });

TEST(NumberSplitScreen, TheSmallestAndTheLargestSplits) {
    SplitScene scene(21);
    scene.OpenAllLevels();
    scene.Enter();
    scene.StartLevel(3);
    auto& mode = scene.SplitMode();
    AskUntil(mode, [](auto& m) { return m.m_nQuestionNumber == 5 && m.m_nAnswerNumber == 1; });
    // 5 less the missing 1 leaves 4 in the given box.
    EXPECT_EQ(scene.BoxText(mode.m_bLeft ? kRightBox : kLeftBox).text(), "4");
    scene.PressKey(1);
    scene.PressSplitCheck();
    // The star is counted by the time the check press returns, before the wait below.
    EXPECT_EQ(scene.Pref(sansu::StarCountKey(3, 1, 3)), 1);
    scene.app().Wait(1.4f);
    AskUntil(mode, [](auto& m) { return m.m_nQuestionNumber == 10 && m.m_nAnswerNumber == 9; });
    EXPECT_EQ(scene.WholeText(), "10");
    EXPECT_EQ(scene.BoxText(mode.m_bLeft ? kRightBox : kLeftBox).text(), "1");
    // 9 is the largest answer there is, so one key is enough for each question.
    scene.PressKey(9);
    scene.PressSplitCheck();
    EXPECT_EQ(scene.Pref(sansu::StarCountKey(3, 1, 3)), 2);
}

TEST(NumberSplitScreen, EmptyChecksCountAndTheThirdShowsTheHint) {
    SplitScene scene(22);
    scene.Enter();
    scene.StartLevel(1);
    auto& mode = scene.SplitMode();
    scene.MarkSounds();
    scene.PressSplitCheck();
    scene.PressSplitCheck();
    EXPECT_EQ(mode.m_nFalseCount, 2);
    EXPECT_FALSE(mode.m_bShowHint);
    // A bare tap with a short wait of its own, to look at the hint early. The keypad and the next
    // button get another 0.2 s before they are checked.
    ASSERT_TRUE(scene.Tap(scene.Check()));
    scene.app().Wait(0.2f);
    // The check that brings the hint sounds wrong like the two before it.
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 3);
    ASSERT_TRUE(mode.m_bShowHint);
    EXPECT_EQ(scene.BoxText(mode.m_bLeft ? kLeftBox : kRightBox).text(), std::to_string(mode.m_nAnswerNumber));
    EXPECT_EQ(scene.CountSince("Raw/" + std::to_string(mode.m_nAnswerNumber)), 0) << "the hint says nothing";
    scene.app().Wait(0.2f);
    EXPECT_TRUE(Hidden(scene.Keypad()));
    EXPECT_TRUE(Shown(scene.NextButton()));
    EXPECT_EQ(scene.Pref(sansu::StarCountKey(3, 1, 1)), -1);
}

TEST(NumberSplitScreen, WrongEntriesStayAndTheThirdWrongCheckWritesTheAnswer) {
    SplitScene scene(23);
    scene.Enter();
    scene.StartLevel(1);
    auto& mode = scene.SplitMode();
    const int missing = mode.m_bLeft ? kLeftBox : kRightBox;
    // Taken while the box is still empty, as WrongKey() works from the screen.
    const int wrong = scene.WrongKey();
    for (int i = 1; i <= 2; ++i) {
        // On the second pass the box already holds the wrong number. The key replaces it: the text
        // is "9" again, not "99".
        scene.PressKey(wrong);
        scene.PressSplitCheck();
        EXPECT_EQ(scene.BoxText(missing).text(), std::to_string(wrong)) << "wrong check " << i;
        EXPECT_EQ(mode.m_nFalseCount, i);
    }
    scene.PressSplitCheck(); // the wrong number is still there: the third wrong check
    ASSERT_TRUE(mode.m_bShowHint);
    EXPECT_EQ(scene.BoxText(missing).text(), std::to_string(mode.m_nAnswerNumber));
    EXPECT_EQ(scene.BoxText(missing).color(), kRed);

    // A right check in the hint state: the right sound and a new question, no star.
    scene.app().Wait(0.2f);
    scene.MarkSounds();
    // Two questions in a row never share a whole, so a changed whole is a sure sign of a new
    // question.
    const int whole = mode.m_nQuestionNumber;
    // The hint has written the answer into the box, so this check finds the right number without a
    // key press.
    scene.PressSplitCheck();
    EXPECT_EQ(scene.CountSince("Raw/ok"), 1);
    EXPECT_EQ(scene.Pref(sansu::StarCountKey(3, 1, 1)), -1);
    EXPECT_NE(mode.m_nQuestionNumber, whole);
    EXPECT_FALSE(mode.m_bShowHint);
}

TEST(NumberSplitScreen, KeysStillWriteAndSpeakInTheHintState) {
    SplitScene scene(24);
    scene.Enter();
    scene.StartLevel(1);
    auto& mode = scene.SplitMode();
    const int missing = mode.m_bLeft ? kLeftBox : kRightBox;
    const int wrong = scene.WrongKey();
    scene.PressKey(wrong);
    // One key press serves all three wrong checks, because the wrong number stays in the box: two
    // here and the third by the tap below.
    for (int i = 0; i < 2; ++i) scene.PressSplitCheck();
    ASSERT_TRUE(scene.Tap(scene.Check()));
    scene.app().Wait(0.2f);
    ASSERT_TRUE(mode.m_bShowHint);
    // The keypad has only begun to shrink: a key still reaches it.
    scene.MarkSounds();
    ASSERT_TRUE(scene.Tap(scene.Key(std::to_string(wrong))));
    scene.app().Wait(0.25f);
    EXPECT_EQ(scene.BoxText(missing).text(), std::to_string(wrong));
    EXPECT_EQ(scene.CountSince("Raw/" + std::to_string(wrong)), 1);
    // Once the keypad is away a key's action (should a press get there) still writes.
    ASSERT_TRUE(Hidden(scene.Keypad()));
    // Calls the key's action directly, as the hidden keypad takes no tap. The box held 8 or 9
    // before, so a "3" can come from this call alone.
    scene.Key("3").GetComponent<sansu::CModeButtonBase>()->ClickAnimationComplete();
    EXPECT_EQ(scene.BoxText(missing).text(), "3");
}

TEST(NumberSplitScreen, TheKeypadComesBackWithinATenthOfASecond) {
    SplitScene scene(25);
    scene.Enter();
    scene.StartLevel(1);
    for (int i = 0; i < 3; ++i) scene.PressSplitCheck();
    scene.app().Wait(0.2f);
    ASSERT_TRUE(Hidden(scene.Keypad()));
    ASSERT_TRUE(scene.Tap(scene.NextButton()));
    scene.app().Wait(0.2f); // the next button's action has just run
    // A tenth of a second with a little room for whole frames, counted from the button's action
    // and not from the tap.
    scene.app().Wait(0.12f);
    EXPECT_TRUE(Shown(scene.Keypad()));
    EXPECT_TRUE(Hidden(scene.NextButton()));
}

TEST(NumberSplitScreen, BackToTheLevelMenuAndInAgainStartsTheLevelAfresh) {
    SplitScene scene(26);
    scene.Enter();
    scene.StartLevel(1);
    auto& mode = dynamic_cast<sansu::CMenu3_1ContentsSceneEasyMode&>(scene.SplitMode());
    scene.AnswerRight();
    // Leaves the first time from the hint state, so the first round has a hint, a false count and
    // a hidden keypad to reset. Later rounds leave from an untouched question.
    for (int i = 0; i < 3; ++i) scene.PressSplitCheck();
    for (int round = 0; round < 6; ++round) {
        const int whole = mode.m_nQuestionNumber;
        scene.ReturnToMenu();
        EXPECT_EQ(mode.strImageName.size(), 9u) << "no clean-up is asked on the way back";
        scene.StartLevel(1);
        // The last whole is remembered across the menu, so the first question after a return
        // cannot repeat it either.
        EXPECT_NE(mode.m_nQuestionNumber, whole) << "round " << round;
        EXPECT_FALSE(mode.m_bShowHint);
        EXPECT_EQ(mode.m_nFalseCount, 0);
        EXPECT_EQ(scene.BoxText(mode.m_bLeft ? kLeftBox : kRightBox).text(), "");
        scene.app().Wait(0.2f);
        EXPECT_TRUE(Shown(scene.Keypad()));
        EXPECT_TRUE(Hidden(scene.NextButton()));
    }
    // The star earned before the first return still counts and the hint added none, so this answer
    // makes two.
    scene.AnswerRight();
    EXPECT_EQ(scene.Pref(sansu::StarCountKey(3, 1, 1)), 2);
}

// --- scene data ----------------------------------------------------------------------------

TEST(NumberSplitSceneData, PanelsCarryTheirModesRowsBoxesAndKeys) {
    testsupport::ExpectSceneValid("Menu3_1ContentsScene");
    SplitScene scene(1);
    // Loads the scene without Enter(), as the panels are only read here and no level is played.
    ASSERT_TRUE(scene.app().LoadScene("Menu3_1ContentsScene"));
    EXPECT_NE(scene.runtime().Find("AdmobManager"), nullptr) << "the way back to the main menu";
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        eng::GameObject& panel = scene.Panel(level);
        // One name ties a panel to its keys: the mode's type is this prefix with the mode object's
        // name, and the type of each key is the same again with "Button" behind it.
        const std::string mode = std::string("CMenu3_1ContentsScene") + contentstest::ModeObjectOfLevel(level);
        ASSERT_NE(panel.GetComponent<sansu::CNumberSplitMode>(), nullptr);
        EXPECT_EQ(panel.GetComponent<sansu::CNumberSplitMode>()->TypeName(), mode);
        for (int key = 1; key <= 9; ++key) {
            eng::GameObject* object = panel.Child(2)->FindChild(std::to_string(key));
            ASSERT_NE(object, nullptr) << "key " << key;
            EXPECT_EQ(object->GetComponent<sansu::CModeButtonBase>()->TypeName(), mode + "Button");
        }
        ASSERT_NE(panel.FindInSubtree("KakuninnButton"), nullptr);
        EXPECT_NE(panel.FindInSubtree("KakuninnButton")->GetComponent<sansu::CModeButtonBase>(), nullptr);
        // The next button must be child 4 and bear the very name that the mode reports for it.
        EXPECT_EQ(panel.Child(4)->name(), panel.GetComponent<sansu::CAnswerMode>()->NextButtonName());
        // Level 3 has no part rows to count.
        if (level < 3) {
            EXPECT_EQ(panel.ResolvePath("#1/#1")->childCount(), sansu::kSplitPartImages);
            EXPECT_EQ(panel.ResolvePath("#1/#2")->childCount(), sansu::kSplitPartImages);
        }
    }
}

// --- played to the end, and the way out -------------------------------------------------------

TEST(Menu3_1Scene, FiveRightAnswersClearLevelOneAndLeavingGoesBackToTheMainMenu) {
    SplitScene scene(31);
    scene.Enter();
    scene.StartLevel(1);
    for (int star = 1; star <= 5; ++star) {
        // The dialog belongs to the fifth star; open any earlier, it would mean the level was
        // cleared too soon.
        ASSERT_FALSE(scene.DialogOpen()) << "before star " << star;
        scene.AnswerRight();
        // The stored keys are spelled out here, so a change in their wording fails this test.
        ASSERT_EQ(scene.Pref("Menu3_1_1_Unlock_Count"), star);
    }
    ASSERT_TRUE(scene.DialogOpen());
    eng::GameObject* message = scene.Object("CongratulationDialog").FindInSubtree("Message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetComponent<eng::Text>()->text(), "次の練習ができるようになりました。");
    // Clearing level 1 sets its own flag and that of the topic, and leaves the flag of level 2
    // unset.
    EXPECT_EQ(scene.Pref("Menu3_1_1_Unlock"), 1);
    EXPECT_EQ(scene.Pref("Menu3_1_Unlock"), 1);
    EXPECT_EQ(scene.Pref("Menu3_1_2_Unlock"), -1);

    ASSERT_TRUE(scene.app().Tap("CloseButton"));
    scene.app().Wait(0.6f);
    scene.ReturnToMenu();
    ASSERT_TRUE(scene.app().Tap("ModoruButton"));
    scene.app().Wait(0.2f + 1.2f + 0.05f); // the press, the cover, at most a frame or two
    EXPECT_EQ(scene.runtime().ActiveSceneName(), "MainMenuScene");
}

TEST(Menu3_1Scene, OpensStraightFromTheMainMenuAndReturnsThere) {
    SplitScene scene(32);
    // Set before the main menu loads, which picks its opening page from it.
    scene.SetPref("SelectMainMenuNumber", 3);
    ASSERT_TRUE(scene.app().LoadScene("MainMenuScene"));
    scene.app().Wait(2.0f); // the menu has opened on the page of topics 3 and 4
    ASSERT_TRUE(scene.app().Tap("Menu_3_StartButton"));
    scene.app().Wait(3.0f); // the press, the cover, the load
    ASSERT_EQ(scene.runtime().ActiveSceneName(), "Menu3_1ContentsScene");
    scene.app().Wait(1.1f); // the reveal
    scene.StartLevel(1);
    scene.AnswerRight();
    EXPECT_EQ(scene.Pref("Menu3_1_1_Unlock_Count"), 1);
    scene.ReturnToMenu();
    scene.app().Back(); // the back key on the level menu leaves as the back button does
    // Shorter than the way out by the button, as the back key has no press animation of 0.2 s to
    // wait for.
    scene.app().Wait(1.2f + 0.05f);
    EXPECT_EQ(scene.runtime().ActiveSceneName(), "MainMenuScene");
}

} // namespace
