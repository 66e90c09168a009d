// The explanations of carrying, "Menu11_1ContentsScene" (9 + 4 and 3 + 9 in blocks), and of
// borrowing, "Menu12_1ContentsScene" (13 - 9 and 12 - 3): their scene files, the step times
// of both pages and both demonstrations, the relabelled numbers and what is spoken when,
// the red blocks, the first-view clear at the start of the last element, a second visit,
// a leave in the middle, and each explanation watched to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "carry_borrow_timelines.h"
#include "contents/calc/explanation_12_1.h"
#include "engine/resources/resources.h"
#include "support/scene_validation.h"

namespace carrytest {
namespace {

using explanationtest::ExplanationScene;
using explanationtest::ExpectTimeline;
using explanationtest::Hidden;
using explanationtest::kSlack;
using explanationtest::Shown;

// Plays both explanations in simulated time and compares what is drawn, spoken and stored with the
// step tables. Times are absolute scene times: a walking helper waits for a button, presses it and
// returns the moment from which the next table counts. The helpers nest (second demonstration,
// page 2, first demonstration) and start from page 1, so a test calls one of them once per scene
// and then adds its own offsets to the result. The parameterised suites hold what both contents
// share; the plain tests hold the words, labels and blocks of one content.
constexpr const char* kCarry = "Menu11_1ContentsScene";
constexpr const char* kBorrow = "Menu12_1ContentsScene";
// A step reached through three completion callbacks may start three frames late.
constexpr double kChainSlack = 4 * kFrame;

// --- the way through -----------------------------------------------------------------------

// How long each page and demonstration runs before its button is there.
struct Walk {
    // Seconds from the start of a page, or from the action of its demonstration, until the button
    // that ends it has popped in. The second demonstration has no entry because no helper walks
    // past it; tests add their own times to its action.
    double page1, demonstration1, page2;
};
// Each value is the end of the last pop-in plus a small margin: page 1's button grows from 10 to
// 10.5 s, giving 10.6, and page 2 runs one second later, giving 11.6. The demonstration's button
// starts at 8.8 s and takes 0.4 s plus the callback frames, giving 9.3. Change these together with
// the timeline tables.
constexpr Walk kCarryWalk{10.6, 9.3, 11.6};
// The same sums for borrowing: both pages end at 8 + 0.5 s, and the first demonstration at 10.3 +
// 0.4 s plus a frame.
constexpr Walk kBorrowWalk{8.6, 10.8, 8.6};

// Presses the demonstration button of page 1; returns the time of its action.
double ToDemonstration1(ExplanationScene& scene, const Walk& walk) {
    // Waits to an absolute time, not for a duration, so it does not matter how much of the page
    // the caller has already let pass.
    scene.WaitUntil(scene.FirstPageStart() + walk.page1);
    scene.Press(scene.OnPage(1, "AwaseruButton1"));
    return scene.LastAction();
}

// Turns page 1 after its demonstration; returns the time page 2's timeline starts.
double ToPage2(ExplanationScene& scene, const Walk& walk) {
    const double demonstration = ToDemonstration1(scene, walk);
    scene.WaitUntil(demonstration + walk.demonstration1);
    scene.Press(scene.OnPage(1, "NextButton1"));
    // The page turn takes 0.5 s and page 2's table counts from its end, so the returned time still
    // lies ahead when this returns. A caller can therefore set its sound mark after the call and
    // miss nothing of page 2.
    return scene.LastAction() + 0.5;
}

// Runs page 1, its demonstration and page 2 in full before pressing, and returns the action time
// of page 2's demonstration. Needs a scene that is still on page 1 with nothing pressed.
double ToDemonstration2(ExplanationScene& scene, const Walk& walk) {
    const double page2 = ToPage2(scene, walk);
    scene.WaitUntil(page2 + walk.page2);
    scene.Press(scene.OnPage(2, "AwaseruButton2"));
    return scene.LastAction();
}

// --- spoken numbers ------------------------------------------------------------------------------

struct Spoken {
    std::string clip;
    double at; // from the start of the page or demonstration
};

// The number words played since the mark, with their times from `start`.
std::vector<Spoken> SpokenSince(ExplanationScene& scene, size_t mark, double start) {
    // The mark is an index into the list of plays, so words spoken before it are left out without
    // clearing the list.
    std::vector<Spoken> spoken;
    const auto plays = scene.app().audio().Plays();
    for (size_t i = mark; i < plays.size(); ++i) {
        const std::string& clip = plays[i].clip;
        // "Raw/" takes four characters, so index 4 is the first character of the clip's own name:
        // "Raw/10_1" counts as a number, "Raw/click2" does not. The length test keeps the index in
        // range, and the cast is needed because isdigit is undefined for negative char values.
        const bool number = clip.size() > 4 && std::isdigit(static_cast<unsigned char>(clip[4]));
        if (number) spoken.push_back({clip, plays[i].time - start});
    }
    return spoken;
}

// Compares words in the order they were played. The size check comes first because the loop
// indexes both lists; when it fails it leaves this helper only, and the calling test goes on.
void ExpectSpoken(const std::vector<Spoken>& actual, const std::vector<Spoken>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].clip, expected[i].clip) << "word " << i;
        // Three frames of tolerance, since a word that follows a completion callback starts with
        // that callback's delay.
        EXPECT_NEAR(actual[i].at, expected[i].at, 3 * kFrame) << actual[i].clip;
    }
}

// Take the mark before the press or wait whose words are wanted; the click of a button may fall
// after it, as SpokenSince drops sounds that are not numbers.
size_t PlayCount(ExplanationScene& scene) { return scene.app().audio().Plays().size(); }

// --- scene data -------------------------------------------------------------------------------------

struct SceneCase {
    const char* scene;
    const char* buttonClass;
    // Both functions take the page number, 1 or 2, and build that page's table, which lets one
    // test body walk the steps of either content.
    std::vector<TimedStep> (*page)(int);
    std::vector<TimedStep> (*demonstration)(int);
};

const SceneCase kScenes[] = {
    {kCarry, "CMenu11_1ContentsSceneEasyModeButton", PageOf11_1, DemonstrationOf11_1},
    {kBorrow, "CMenu12_1ContentsSceneEasyModeButton", PageOf12_1, DemonstrationOf12_1},
};

std::string SceneName(const ::testing::TestParamInfo<SceneCase>& info) {
    // Skips "Menu" and keeps four characters: "Menu11_1ContentsScene" gives "11_1".
    return std::string(info.param.scene).substr(4, 4);
}

// Collects names depth first, the object itself included. The component is looked up by its type
// name as a string, so the same walk serves the button classes of both contents.
void CollectButtons(const eng::GameObject& object, const std::string& typeName, std::vector<std::string>& names) {
    if (object.GetComponentByTypeName(typeName)) names.push_back(object.name());
    for (const auto& child : object.Children()) CollectButtons(*child, typeName, names);
}

class CarryBorrowExplanationData : public ::testing::TestWithParam<SceneCase> {};

// Loads the scene without entering it, so the checks see the state stored in the scene file before
// a timeline has touched it.
TEST_P(CarryBorrowExplanationData, PagesAndButtonsAreWhereTheModeLooks) {
    const SceneCase& c = GetParam();
    testsupport::ExpectSceneValid(c.scene);
    ExplanationScene scene(c.scene);
    ASSERT_TRUE(scene.app().LoadScene(c.scene));
    EXPECT_EQ(scene.Mode().PageCount(), 2);
    EXPECT_EQ(scene.Page(1).name(), "Animation1List");
    EXPECT_EQ(scene.Page(2).name(), "Animation2List");
    std::vector<std::string> buttons;
    CollectButtons(scene.ModeObject(), c.buttonClass, buttons);
    // The walk yields names in tree order; sorting makes the comparison independent of where the
    // buttons sit. A button that occurs twice still fails, because duplicates stay in the list.
    std::sort(buttons.begin(), buttons.end());
    EXPECT_EQ(buttons, (std::vector<std::string>{"AwaseruButton1", "AwaseruButton2", "NextButton1", "NextButton2"}))
        << "no number tiles; every button once";
    EXPECT_EQ(scene.OnPage(1, "AwaseruButton1").parent(), &scene.Page(1));
    // The positions matter as well as the names: the timeline tables address these buttons as
    // "/#3" and "/#4" below the page, so a child inserted before them would shift the paths.
    EXPECT_EQ(scene.Page(1).Child(3)->name(), "AwaseruButton1");
    EXPECT_EQ(scene.Page(1).Child(4)->name(), "NextButton1");
    EXPECT_EQ(scene.Page(2).Child(3)->name(), "AwaseruButton2");
    EXPECT_EQ(scene.Page(2).Child(4)->name(), "NextButton2");
    EXPECT_TRUE(Hidden(scene.Page(1))) << "page 1 waits at scale 0 for its timeline";
    EXPECT_TRUE(Hidden(scene.Page(2)));
}

// Takes the elements from the timeline tables themselves, so a step added there is checked here
// too. Move steps match no branch below; for them the test only looks the object up.
TEST_P(CarryBorrowExplanationData, EveryElementATimelineShowsStartsHidden) {
    const SceneCase& c = GetParam();
    ExplanationScene scene(c.scene);
    ASSERT_TRUE(scene.app().LoadScene(c.scene));
    std::vector<TimedStep> steps;
    for (int page : {1, 2})
        for (auto* table : {c.page, c.demonstration})
            for (const TimedStep& step : table(page)) steps.push_back(step);
    for (const TimedStep& step : steps) {
        SCOPED_TRACE(step.path + " " + explanationtest::ProbeName(step.probe));
        eng::GameObject& object = scene.At(step.path);
        // A scale step that ends at 1 is a pop-in, so its object has to start hidden. Steps that
        // end at 0 say nothing about the start and are passed over; the taken blocks are still
        // covered by their growing steps. A path of two characters, such as "#1", is a page and
        // not an element.
        if (step.probe == Probe::Scale && step.end == 1 && step.path.size() > 2) {
            EXPECT_TRUE(Hidden(object));
        } else if (step.probe == Probe::TextAlpha) {
            EXPECT_EQ(object.GetComponent<eng::Text>()->color().a, 0.0f);
        } else if (step.probe == Probe::Text) {
            // Typed texts start empty, since the typing itself brings the characters in.
            EXPECT_EQ(object.GetComponent<eng::Text>()->text(), "");
        } else if (step.probe == Probe::GroupAlpha) {
            // This branch also covers page 2 as a whole, whose own group fades in at the page
            // turn.
            auto* group = object.GetComponent<eng::CanvasGroup>();
            EXPECT_EQ(group->alpha(), 0.0f);
            EXPECT_FALSE(group->blocksRaycasts()) << "an invisible group lets taps through";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, CarryBorrowExplanationData, ::testing::ValuesIn(kScenes), SceneName);

// --- 11_1 ------------------------------------------------------------------------------------------

TEST(Explanation11_1Test, Page1AndItsDemonstration) {
    ExplanationScene scene(kCarry);
    scene.Enter();
    size_t mark = PlayCount(scene);
    ExpectTimeline(scene, scene.FirstPageStart(), PageOf11_1(1));
    // Each number is spoken as its label begins to fade in: 9 at 6 s and 4 at 9 s, the starts of
    // the two text steps in the table.
    ExpectSpoken(SpokenSince(scene, mark, scene.FirstPageStart()), {{"Raw/9", 6}, {"Raw/4", 9}});

    scene.WaitUntil(scene.FirstPageStart() + kCarryWalk.page1);
    mark = PlayCount(scene);
    ASSERT_TRUE(scene.Tap(scene.OnPage(1, "AwaseruButton1")));
    ExpectTimeline(scene, scene.LastAction(), DemonstrationOf11_1(1));
    // The words fall on the moments when the labels change, not on the block moves: 9 + 4 becomes
    // 10 + 3, with "10" at 2.7 s and "3" at 4.2 s.
    ExpectSpoken(SpokenSince(scene, mark, scene.LastAction()), {{"Raw/10", 2.7}, {"Raw/3", 4.2}});
    // The table follows this block along x only, so the end of its path along y is compared here.
    EXPECT_EQ(scene.At("#0/#1/#1/#0").transform().localPosition().y, -2.100002f) << "the moved block ends its curve";
}

TEST(Explanation11_1Test, Page2AndItsDemonstration) {
    ExplanationScene scene(kCarry);
    scene.Enter();
    size_t mark = PlayCount(scene);
    const double page2 = ToPage2(scene, kCarryWalk);
    // Marked after the walk, so that the words of page 1 and its demonstration are not counted as
    // page 2's.
    mark = PlayCount(scene);
    ExpectTimeline(scene, page2, PageOf11_1(2));
    EXPECT_TRUE(Hidden(scene.Page(1))) << "page 1 is put away when page 2 starts";
    EXPECT_TRUE(Shown(scene.Page(2)));
    // One second later than on page 1, like the labels they belong to: 1 + 6 and 1 + 9.
    ExpectSpoken(SpokenSince(scene, mark, page2), {{"Raw/3", 7}, {"Raw/9", 10}});

    scene.WaitUntil(page2 + kCarryWalk.page2);
    mark = PlayCount(scene);
    ASSERT_TRUE(scene.Tap(scene.OnPage(2, "AwaseruButton2")));
    ExpectTimeline(scene, scene.LastAction(), DemonstrationOf11_1(2));
    // Here the left row gives the block away, so the order turns round: 3 becomes 2 first, then 9
    // becomes 10.
    ExpectSpoken(SpokenSince(scene, mark, scene.LastAction()), {{"Raw/2", 3.2}, {"Raw/10", 4.2}});
}

// Page 2's demonstration button takes no press before it starts to pop in, 11 s into the
// page; the content's clear follows from that press.
TEST(Explanation11_1Test, Page2sDemonstrationButtonTakesPressesFrom11Seconds) {
    ExplanationScene scene(kCarry);
    scene.Enter();
    const double page2 = ToPage2(scene, kCarryWalk);
    eng::GameObject& button = scene.OnPage(2, "AwaseruButton2");
    scene.WaitUntil(page2 + 11 - kSlack);
    scene.MarkSounds();
    // Tap reports whether the button took the press, so a refused press is an expected result here
    // and not a failed step.
    EXPECT_FALSE(scene.Tap(button)) << "still hidden";
    scene.app().Wait(0.3f);
    EXPECT_EQ(scene.CountSince("Raw/click2"), 0);
    EXPECT_TRUE(Hidden(scene.At("#1/#2"))) << "no demonstration";

    scene.WaitUntil(page2 + 11 + kSlack);
    ASSERT_TRUE(scene.Tap(button));
    // Goes one frame past the action so that the click has been played when it is counted.
    scene.WaitUntil(scene.LastAction() + kFrame);
    EXPECT_EQ(scene.CountSince("Raw/click2"), 1);
    const double action = scene.LastAction();
    scene.WaitUntil(action + 8.8 - kSlack);
    // The preference reads -1 until the clear stores 1. The clear belongs to the start of the
    // leave button's pop-in at 8.8 s, which hangs on a chain of callbacks; hence the wider slack
    // after that moment than before it.
    EXPECT_EQ(scene.Pref("Menu11_1_1_Unlock"), -1);
    scene.WaitUntil(action + 8.8 + kChainSlack);
    EXPECT_EQ(scene.Pref("Menu11_1_1_Unlock"), 1);
}

// A relabelled number shrinks away, shows its new value at the end of that and pops back in.
TEST(Explanation11_1Test, TheNumbersChangeWhileTheyAreShrunkAway) {
    ExplanationScene scene(kCarry);
    scene.Enter();
    const double action = ToDemonstration1(scene, kCarryWalk);
    eng::GameObject& ten = scene.At("#0/#1/#2");
    // Reads the component again on each call, so the same lambda gives the old value before the
    // change and the new one after it.
    auto text = [&] { return ten.GetComponent<eng::Text>()->text(); };
    scene.WaitUntil(action + 2.5 - kSlack);
    EXPECT_EQ(text(), "9");
    EXPECT_TRUE(Shown(ten));
    // The label shrinks from 2.5 to 2.7 s and is back by 2.9 s. Checking on both sides of 2.7 s
    // pins the change of text to the end of the shrink.
    scene.WaitUntil(action + 2.7 - kSlack);
    EXPECT_EQ(text(), "9") << "still shrinking";
    scene.WaitUntil(action + 2.7 + kChainSlack);
    EXPECT_EQ(text(), "10");
    scene.WaitUntil(action + 2.9 + kChainSlack);
    EXPECT_TRUE(Shown(ten));
    eng::GameObject& ones = scene.At("#0/#1/#3");
    EXPECT_EQ(ones.GetComponent<eng::Text>()->text(), "4");
    scene.WaitUntil(action + 4.2 + kChainSlack);
    EXPECT_EQ(ones.GetComponent<eng::Text>()->text(), "3");
}

// --- 12_1 ------------------------------------------------------------------------------------------

TEST(Explanation12_1Test, Page1AndItsDemonstration) {
    ExplanationScene scene(kBorrow);
    scene.Enter();
    size_t mark = PlayCount(scene);
    ExpectTimeline(scene, scene.FirstPageStart(), PageOf12_1(1));
    // Thirteen is spoken as two clips, the ten with the label at 6.5 s and the three 0.62 s later.
    ExpectSpoken(SpokenSince(scene, mark, scene.FirstPageStart()), {{"Raw/10_1", 6.5}, {"Raw/3", 7.12}});

    scene.WaitUntil(scene.FirstPageStart() + kBorrowWalk.page1);
    mark = PlayCount(scene);
    // The moves are relative, so the places of the four blocks that stay are kept before the tap.
    // The table follows x only; the drop of 29 in y is checked from these.
    std::vector<eng::Vec3> before;
    for (int i = 0; i < 4; ++i) before.push_back(scene.At("#0/#1/#0/#" + std::to_string(i)).transform().position());
    ASSERT_TRUE(scene.Tap(scene.OnPage(1, "AwaseruButton1")));
    ExpectTimeline(scene, scene.LastAction(), DemonstrationOf12_1(1));
    ExpectSpoken(SpokenSince(scene, mark, scene.LastAction()), {{"Raw/4", 6.2}});
    for (int i = 0; i < 4; ++i) {
        const eng::Vec3 at = scene.At("#0/#1/#0/#" + std::to_string(i)).transform().position();
        EXPECT_NEAR(at.x, before[i].x + 106, 1e-3f) << "block " << i;
        EXPECT_NEAR(at.y, before[i].y - 29, 1e-3f) << "block " << i;
    }
    // Blocks 4 to 12 are the nine taken from 13, which leaves blocks 0 to 3 for the answer 4.
    for (int i = 4; i <= 12; ++i) EXPECT_TRUE(Hidden(scene.At("#0/#1/#0/#" + std::to_string(i)))) << "nine are taken";
    EXPECT_EQ(scene.At("#0/#1/#1").GetComponent<eng::Text>()->text(), "4");
}

TEST(Explanation12_1Test, Page2AndItsDemonstration) {
    ExplanationScene scene(kBorrow);
    scene.Enter();
    const double page2 = ToPage2(scene, kBorrowWalk);
    size_t mark = PlayCount(scene);
    ExpectTimeline(scene, page2, PageOf12_1(2));
    ExpectSpoken(SpokenSince(scene, mark, page2), {{"Raw/10_1", 6.5}, {"Raw/2", 7.12}});

    scene.WaitUntil(page2 + kBorrowWalk.page2);
    mark = PlayCount(scene);
    ASSERT_TRUE(scene.Tap(scene.OnPage(2, "AwaseruButton2")));
    const double action = scene.LastAction();
    ExpectTimeline(scene, action, DemonstrationOf12_1(2));
    // The red picture is a member of the borrowing mode's own class, so the general mode has to be
    // cast to reach it.
    auto* mode = dynamic_cast<sansu::CMenu12_1ContentsSceneEasyMode*>(&scene.Mode());
    ASSERT_NE(mode, nullptr);
    // The blocks lie in rows of four, so 3, 7 and 11 end their rows. By now they have vanished at
    // scale 0, but their picture remains and shows that they turned red first.
    for (int i : {3, 7, 11})
        EXPECT_EQ(scene.At("#1/#1/#0/#" + std::to_string(i)).GetComponent<eng::Image>()->sprite(), mode->m_sprRedBlock)
            << "the last block of each row was taken in red";
    ExpectSpoken(SpokenSince(scene, mark, action), {{"Raw/9", 4.2}});
    EXPECT_EQ(scene.At("#1/#1/#1").GetComponent<eng::Text>()->text(), "9");
}

// Taken blocks turn red: after their shrink they show the red block picture, in its own
// colours, and pop back in 0.05 s times the row's block count later.
struct RedCase {
    int extraBlocks; // added to page 1's row of 13 before the explanation starts
};

class RedBlocks : public ::testing::TestWithParam<RedCase> {};

// Runs with 13 and with 15 blocks, so a delay fixed at the value for 13 would fail the second
// case.
TEST_P(RedBlocks, ComeBackAfterTheRowsBlockCountTimesAFiftiethOfASecond) {
    ExplanationScene scene(kBorrow);
    // Load is used in place of Enter so that blocks can be added before the explanation starts.
    // The wait for the end of the reveal further down is then up to this test.
    scene.Load();
    eng::GameObject& row = scene.At("#0/#1/#0");
    for (int extra = 0; extra < GetParam().extraBlocks; ++extra) {
        eng::GameObject& block = scene.runtime().CreateObject("Block", &row);
        block.AddComponent<eng::Image>()->SetSpritePath("UI/key");
        // Starts at scale 0 like the row's own blocks, so that the page's timeline has to grow it
        // as well; the check after the walk confirms that it did.
        block.transform().SetLocalScale({0, 0, 0});
    }
    const int n = row.childCount();
    scene.WaitUntil(scene.RevealEnd());
    const double action = ToDemonstration1(scene, kBorrowWalk);
    for (int e = 0; e < n; ++e) EXPECT_TRUE(Shown(*row.Child(e))) << "every block has grown, " << e << " too";

    auto* mode = dynamic_cast<sansu::CMenu12_1ContentsSceneEasyMode*>(&scene.Mode());
    ASSERT_NE(mode, nullptr);
    ASSERT_NE(mode->m_sprRedBlock, nullptr);
    EXPECT_EQ(mode->m_sprRedBlock->resourcePath, "Object/block_red");
    // 0.65 s for 13 blocks and 0.75 s for 15.
    const double back = 0.05 * n;
    // The first and the last taken block. With 13 blocks, block 4 has shrunk at 1.4 s and returns
    // at 2.05 s, block 12 at 1.8 and 2.45 s. Even with 15 the last pop-in ends at 2.95 s, well
    // before the red blocks vanish at 4 s.
    for (int i : {4, n - 1}) {
        SCOPED_TRACE("block " + std::to_string(i));
        eng::GameObject& block = *row.Child(i);
        const double shrunk = action + 1 + 0.05 * i + 0.2;
        scene.WaitUntil(shrunk + back - kSlack);
        // Just before the return the block is still hidden but already carries the red picture, so
        // the change of picture is never seen.
        EXPECT_TRUE(Hidden(block));
        EXPECT_EQ(block.GetComponent<eng::Image>()->sprite(), mode->m_sprRedBlock);
        EXPECT_EQ(block.GetComponent<eng::Image>()->color(), eng::Color::White());
        scene.WaitUntil(shrunk + back + 0.3 + kChainSlack);
        EXPECT_TRUE(Shown(block));
    }
    // Block 3 is the last of the four that stay, next to the first taken one, so a range that
    // starts one too early shows up here.
    EXPECT_NE(row.Child(3)->GetComponent<eng::Image>()->sprite(), mode->m_sprRedBlock) << "the blocks left stay";
}

TEST(Explanation12_1Test, OnPage2TheTakenBlocksComeBackRedAtOnce) {
    ExplanationScene scene(kBorrow);
    scene.Enter();
    const double action = ToDemonstration2(scene, kBorrowWalk);
    auto* mode = dynamic_cast<sansu::CMenu12_1ContentsSceneEasyMode*>(&scene.Mode());
    ASSERT_NE(mode, nullptr);
    // The return type is spelled out because plain deduction would drop the reference and return
    // the object by value.
    auto block = [&](int i) -> eng::GameObject& { return scene.At("#1/#1/#0/#" + std::to_string(i)); };
    // The shrinks start at 1.05, 1.1 and 1.15 s and last 0.2 s.
    scene.WaitUntil(action + 1.25 - kSlack);
    for (int i : {3, 7, 11}) EXPECT_NE(block(i).GetComponent<eng::Image>()->sprite(), mode->m_sprRedBlock) << i;
    // The last shrink ends at 1.15 + 0.2 = 1.35 s and the pop-in takes 0.3 s. The check has to
    // fall before 2 s, when these blocks vanish for good.
    scene.WaitUntil(action + 1.35 + 0.3 + kChainSlack);
    for (int i : {3, 7, 11}) {
        EXPECT_TRUE(Shown(block(i))) << i;
        EXPECT_EQ(block(i).GetComponent<eng::Image>()->sprite(), mode->m_sprRedBlock) << i;
    }
}

// The case names come from the resulting row length: "13Blocks" and "15Blocks".
INSTANTIATE_TEST_SUITE_P(Rows, RedBlocks, ::testing::Values(RedCase{0}, RedCase{2}),
                         [](const auto& info) { return std::to_string(13 + info.param.extraBlocks) + "Blocks"; });

// --- the first-view clear and the ways out ------------------------------------------------------

struct ClearCase {
    const char* scene;
    int topic;
    Walk walk;
    double clearAt; // from the second demonstration's action
};

// These are the starts of the leave button's pop-in in the second demonstration's table, without
// the callback frames; kChainSlack makes up for those. Borrowing's first demonstration has 10.3 s
// instead, so the two must not be mixed up.
const ClearCase kClears[] = {{kCarry, 11, kCarryWalk, 8.8}, {kBorrow, 12, kBorrowWalk, 9.3}};

std::string ClearName(const ::testing::TestParamInfo<ClearCase>& info) {
    return std::string(info.param.scene).substr(4, 4);
}

// Builds the stored keys: topic 11 with "_1_Unlock" gives "Menu11_1_1_Unlock", the explanation's
// own clear, and with "_Unlock" gives "Menu11_1_Unlock".
std::string Key(const ClearCase& c, const std::string& rest) { return "Menu" + std::to_string(c.topic) + "_1" + rest; }

class FirstViewClear : public ::testing::TestWithParam<ClearCase> {};

// Checks the same state on both sides of one moment. Before it nothing is stored and no dialog is
// open; after it the stored values, the five stars, the dialog and the sound are there together.
TEST_P(FirstViewClear, AtTheStartOfTheLeaveButtonsPopIn) {
    const ClearCase c = GetParam();
    ExplanationScene scene(c.scene);
    scene.Enter();
    EXPECT_EQ(scene.ShownStars(), 0);
    const double action = ToDemonstration2(scene, c.walk);
    scene.MarkSounds();
    scene.WaitUntil(action + c.clearAt - kSlack);
    EXPECT_EQ(scene.Pref(Key(c, "_1_Unlock")), -1);
    EXPECT_FALSE(scene.DialogOpen());
    EXPECT_TRUE(Hidden(scene.OnPage(2, "NextButton2")));
    scene.WaitUntil(action + c.clearAt + kChainSlack);
    EXPECT_EQ(scene.Pref(Key(c, "_1_Unlock")), 1);
    EXPECT_EQ(scene.Pref(Key(c, "_Unlock")), 1);
    EXPECT_EQ(scene.Pref(Key(c, "_1_Unlock_Count")), 5);
    EXPECT_EQ(scene.Store().m_nStarUnlockCount, 0);
    EXPECT_EQ(scene.ShownStars(), 5);
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_TRUE(scene.DialogSays("クリアーしました。"));
    EXPECT_EQ(scene.CountSince("Raw/next_stage"), 1);
}

TEST_P(FirstViewClear, WatchedToTheEndAndLeftByTheLastButton) {
    const ClearCase c = GetParam();
    ExplanationScene scene(c.scene);
    scene.SetPref("SelectMainMenuNumber", c.topic);
    scene.Enter();
    const double action = ToDemonstration2(scene, c.walk);
    // The pop-in takes 0.4 s, so 0.6 s after its start the button has its full size and the clear
    // dialog is open.
    scene.WaitUntil(action + c.clearAt + 0.6);
    // The dialog is closed before the leave button is pressed, and the wait gives it time to go;
    // the assertion stops the test if it is still open.
    scene.Press("CloseButton");
    scene.app().Wait(0.4f);
    ASSERT_FALSE(scene.DialogOpen());
    scene.Press(scene.OnPage(2, "NextButton2"));
    EXPECT_TRUE(scene.Leaving());
    scene.app().Wait(2.0f);
    EXPECT_EQ(scene.runtime().ActiveSceneName(), "SubMenuScene");
    EXPECT_EQ(scene.Pref(Key(c, "_Unlock")), 1) << "the next content is open";
}

TEST_P(FirstViewClear, ASecondVisitClearsNothing) {
    const ClearCase c = GetParam();
    ExplanationScene scene(c.scene);
    // The three values a first clear leaves behind, stored before entering so that the scene
    // starts as already cleared.
    scene.SetPref(Key(c, "_1_Unlock"), 1);
    scene.SetPref(Key(c, "_Unlock"), 1);
    scene.SetPref(Key(c, "_1_Unlock_Count"), 5);
    scene.Enter();
    EXPECT_EQ(scene.ShownStars(), 5);
    const double action = ToDemonstration2(scene, c.walk);
    scene.MarkSounds();
    scene.WaitUntil(action + c.clearAt + 0.6);
    EXPECT_TRUE(Shown(scene.OnPage(2, "NextButton2")));
    EXPECT_FALSE(scene.DialogOpen());
    // No dialog and no fanfare, although the leave button appears just as on a first visit.
    EXPECT_EQ(scene.CountSince("Raw/next_stage"), 0);
    EXPECT_EQ(scene.Pref(Key(c, "_1_Unlock_Count")), 5);
}

TEST_P(FirstViewClear, LeavingDuringTheLastDemonstrationStopsItAndClearsNothing) {
    const ClearCase c = GetParam();
    ExplanationScene scene(c.scene);
    scene.Enter();
    const double action = ToDemonstration2(scene, c.walk);
    // Five seconds in, neither content has begun to type its result: carrying starts at about 5.5
    // s and borrowing at 6 s. The demonstration is therefore left with steps still to come.
    scene.WaitUntil(action + 5);
    scene.Back();
    scene.app().Frame();
    EXPECT_TRUE(scene.Leaving());
    eng::GameObject& leaveButton = scene.OnPage(2, "NextButton2");
    // Read before the wait, while the explanation is still loaded. The 1.6 s that follow would
    // carry both demonstrations past the start of the typing, so a text that is unchanged
    // afterwards shows that the sequence stopped.
    const std::string sentence = scene.At("#1/#2/#0").GetComponent<eng::Text>()->text();
    scene.app().Wait(1.6f); // the cover is over the screen before the sub menu loads
    EXPECT_TRUE(Hidden(leaveButton));
    EXPECT_EQ(scene.At("#1/#2/#0").GetComponent<eng::Text>()->text(), sentence) << "the typing stopped";
    // Brings the time to more than 12 s after the action, past both clear times (8.8 and 9.3 s),
    // so a clear that had outlived the scene would have been stored by now.
    scene.app().Wait(6.0f);
    EXPECT_EQ(scene.runtime().ActiveSceneName(), "SubMenuScene");
    EXPECT_EQ(scene.Pref(Key(c, "_1_Unlock")), -1);
    EXPECT_EQ(scene.Pref(Key(c, "_1_Unlock_Count")), -1);
}

INSTANTIATE_TEST_SUITE_P(Scenes, FirstViewClear, ::testing::ValuesIn(kClears), ClearName);

} // namespace
} // namespace carrytest
