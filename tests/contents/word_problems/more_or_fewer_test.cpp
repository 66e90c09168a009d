// Level 3 of "Menu6_3ContentsScene", the more-or-fewer question: the question rules, the
// question and the difference label, choosing a thing (at once, without the press animation),
// the incomplete checks, the right-answer rule, the hint and the level played to its end.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "contents/addsub10/menu6_3_difficult_mode.h"
#include "contents/common/mode_button.h"
#include "contents/word_problems/word_problem_fixture.h"
#include "engine/ui/canvas.h"

namespace {

using contentstest::Hidden;
using contentstest::Shown;
using wordproblemstest::EndsWith;
using wordproblemstest::NumbersInText;
using wordproblemstest::PlainText;
using wordproblemstest::WordProblemScene;

constexpr int kLevel = 3;

// Googletest builds a new fixture object for each test, so each one starts on the first question
// of level 3 with nothing carried over. Thing 0 stands for m_nLeftNumber, the larger count, and
// thing 1 for m_nRightNumber, the smaller one.
class MoreOrFewer : public ::testing::Test {
protected:
    void SetUp() override {
        // Stores levels 1 and 2 as cleared. This has to happen before Enter(), otherwise the scene
        // would come up without level 3 open.
        scene.OpenAllLevels(3);
        scene.Enter();
        scene.StartLevel(kLevel);
    }
    sansu::CMenu6_3ContentsSceneDifficultMode& mode() {
        return *scene.Panel().GetComponent<sansu::CMenu6_3ContentsSceneDifficultMode>();
    }
    eng::GameObject& Thing(int index) { return scene.At("#3/#" + std::to_string(index)); }
    float Alpha(int index) { return Thing(index).GetComponent<eng::CanvasGroup>()->alpha(); }
    // Chosen and Dimmed compare floats exactly, so they hold only when a thing has come to rest.
    // Tests wait about 0.2 s before asking.
    bool Chosen(int index) { return Shown(Thing(index)) && Alpha(index) == 1.0f; }
    // Both signs are needed: the thing is shrunk to 0.8 and half transparent. A thing caught
    // halfway between the two looks is neither Dimmed nor Chosen.
    bool Dimmed(int index) {
        return Thing(index).transform().localScale() == eng::Vec3(0.8f, 0.8f, 1) && Alpha(index) == 0.5f;
    }
    // Child #2 of the answer area holds the typed number at its #0 and the difference label at its
    // #2; things 0 and 1 are its siblings.
    const std::string& Typed() { return scene.TextAt("#3/#2/#0"); }
    const std::string& Label() { return scene.TextAt("#3/#2/#2"); }
    // A failed ASSERT leaves only this helper, not the calling test, which then runs on with the
    // choice not made.
    void Choose(int index) {
        ASSERT_TRUE(scene.Tap(Thing(index)));
        scene.app().Wait(0.15f);
    }
    // m_bLeft set means the question asks which are more, so the asked thing is 0; cleared, it
    // asks which are fewer and the thing is 1.
    int Asked() { return mode().m_bLeft ? 0 : 1; }
    // New questions until one fits.
    bool QuestionWhere(const std::function<bool()>& fits) {
        // The current question is tried before a new one is drawn, and the count is bounded so
        // that an impossible wish fails instead of hanging. With even draws, row 0 with 7, 3 and
        // "more" comes about once in 7 * 5 * 6 * 2 = 420 questions, so 20000 tries leave ample
        // room.
        for (int i = 0; i < 20000; ++i) {
            if (fits()) return true;
            mode().SetQuestion();
        }
        return false;
    }

    // 6 and 3 select the store keys for the levels and stars; 15 is a fixed seed.
    WordProblemScene scene{"Menu6_3ContentsScene", 6, 3, 15};
};

TEST_F(MoreOrFewer, QuestionRules) {
    // Taken from the question SetUp left on the screen, so the very first draw below is already
    // held to the no-repeat rule.
    int previousLarger = mode().m_nLeftNumber, previousRow = mode().m_nMondaiNumber;
    std::set<int> largers, rows;
    int asksMore = 0;
    for (int i = 0; i < 2000; ++i) {
        mode().CrateQuestion();
        const int larger = mode().m_nLeftNumber, smaller = mode().m_nRightNumber;
        // Neither the larger count nor the row may come twice in a row, each checked by itself.
        // The smaller count and the asked side are free to repeat.
        ASSERT_NE(larger, previousLarger);
        ASSERT_NE(mode().m_nMondaiNumber, previousRow);
        ASSERT_GE(larger, 5);
        ASSERT_LE(larger, 9);
        ASSERT_GE(smaller, 1);
        ASSERT_LT(smaller, larger);
        // With these ranges the difference runs from 1 (such as 9 - 8) to 8 (9 - 1), so one key
        // press always enters it.
        ASSERT_EQ(mode().m_nAnswerNumber, larger - smaller);
        ASSERT_LE(mode().m_nMondaiNumber, 6);
        largers.insert(larger);
        rows.insert(mode().m_nMondaiNumber);
        // The bool adds 1 for a "more" question and 0 for a "fewer" one.
        asksMore += mode().m_bLeft;
        previousLarger = larger;
        previousRow = mode().m_nMondaiNumber;
    }
    // All of 5 to 9 have to turn up, not merely stay within the bounds.
    EXPECT_EQ(largers.size(), 5u);
    EXPECT_EQ(rows.size(), 7u);
    // For 2000 fair draws the mean is 1000 and the standard deviation about 22, so a margin of 150
    // is more than six deviations wide and a fair draw practically never leaves it.
    EXPECT_GT(asksMore, 850);
    EXPECT_LT(asksMore, 1150) << "more and fewer come about equally often";
}

TEST_F(MoreOrFewer, ApplesSevenAndThreeWhichAreMore) {
    ASSERT_TRUE(QuestionWhere([&] {
        return mode().m_nMondaiNumber == 0 && mode().m_nLeftNumber == 7 && mode().m_nRightNumber == 3 &&
               mode().m_bLeft;
    }));
    const std::string question = scene.TextAt("#1/#0/#0");
    EXPECT_TRUE(EndsWith(question, "\r\nどっちが なん こおおい")) << question;
    // The text names the larger count first; the level played from the screen below relies on that
    // order.
    EXPECT_EQ(NumbersInText(question), (std::vector<int>{7, 3}));
    EXPECT_EQ(Label(), "こ  おおい");
    EXPECT_EQ(scene.TextAt("#1/#1/#0"), "こ");
    EXPECT_EQ(scene.TextAt("#3/#0/#0"), "りんご");
    EXPECT_EQ(scene.TextAt("#3/#1/#0"), "いちご");
    EXPECT_EQ(Typed(), "");
    EXPECT_EQ(mode().m_nSelectNumber, -1);

    // Writes the choice and the number straight into the mode and asks CheckAnswer, so only the
    // rule is tested, without taps, sounds or the wrong-answer count.
    auto judge = [&](int thing, const char* typed) {
        mode().m_nSelectNumber = thing;
        scene.At("#3/#2/#0").GetComponent<eng::Text>()->SetText(typed);
        return mode().CheckAnswer();
    };
    // 7 - 3 = 4 with thing 0 is right. The next two lines each spoil one half, first the thing and
    // then the number, to show that both must fit.
    EXPECT_TRUE(judge(0, "4"));
    EXPECT_FALSE(judge(1, "4")) << "the strawberries are fewer";
    EXPECT_FALSE(judge(0, "3"));
}

TEST_F(MoreOrFewer, TheLabelSaysTheCounterOfTheDifference) {
    // (row, difference) -> the label's counter
    std::map<std::pair<int, int>, std::string> expected{
        {{6, 1}, "ぴき"}, {{6, 3}, "びき"}, {{6, 6}, "ぴき"}, {{6, 8}, "ぴき"}, {{6, 2}, "ひき"},
        {{1, 1}, "ぽん"}, {{1, 3}, "ぼん"}, {{1, 2}, "ほん"}, {{1, 6}, "ぽん"},
        {{2, 1}, "さつ"}, {{2, 3}, "さつ"}, {{2, 6}, "さつ"}, {{2, 8}, "さつ"},
    };
    // Each pair is struck off when it comes up, and the loop ends early once none is left. The
    // rarest need 9 and 1 for the difference 8, about one question in 280 for a given row if the
    // draws are even.
    for (int i = 0; i < 20000 && !expected.empty(); ++i) {
        // The counter follows the difference, not the two counts: row 6 with 9 and 6 is looked up
        // as {6, 3} and wants "びき".
        const auto found = expected.find({mode().m_nMondaiNumber, mode().m_nAnswerNumber});
        if (found != expected.end()) {
            EXPECT_EQ(Label(), found->second + "  " + std::string(mode().AskedWord()));
            // The picture books keep their name; nothing in that story changes.
            if (found->first.first == 2) {
                EXPECT_NE(PlainText(scene.TextAt("#1/#0/#0")).find("\r\nえほんが\u3000"), std::string::npos);
            }
            // Erasing invalidates found, so it has to stay after the last use of it.
            expected.erase(found);
        }
        mode().SetQuestion();
    }
    EXPECT_TRUE(expected.empty()) << expected.size() << " labels never came";
}

TEST_F(MoreOrFewer, AQuestionStartsWithNothingChosenAndAChoiceActsAtOnce) {
    // Lets the things settle into their dimmed look before the exact comparisons.
    scene.app().Wait(0.2f);
    EXPECT_TRUE(Dimmed(0));
    EXPECT_TRUE(Dimmed(1));
    scene.MarkSounds();
    ASSERT_TRUE(scene.Tap(Thing(0)));
    // Read with no wait after the tap; a choice that took effect only after a press animation
    // would still be -1 here.
    EXPECT_EQ(mode().m_nSelectNumber, 0) << "no 0.2 s press animation";
    EXPECT_EQ(scene.SoundsSinceMark(), (std::vector<std::string>{"Raw/click2"}));
    EXPECT_FALSE(sansu::CMenu6_3ContentsSceneDifficultModeButton::m_bIsAnimation) << "no press lock";
    // The other thing right away, and a key right after: nothing blocks them.
    ASSERT_TRUE(scene.Tap(Thing(1)));
    EXPECT_EQ(mode().m_nSelectNumber, 1);
    ASSERT_TRUE(scene.Tap(scene.Key("4")));
    // Unlike the choice, the digit is read only after a wait, which also gives both things time to
    // reach their new looks.
    scene.app().Wait(0.3f);
    EXPECT_EQ(Typed(), "4");
    EXPECT_TRUE(Chosen(1));
    EXPECT_TRUE(Dimmed(0));
}

TEST_F(MoreOrFewer, ACheckWithNothingChosenWarnsAndShakesBothThingsUncounted) {
    scene.app().Wait(0.2f);
    // The right number is typed first, so the missing choice is the only thing that can hold the
    // check up.
    scene.PressKey(mode().m_nAnswerNumber);
    scene.MarkSounds();
    // Tapped directly instead of through PressCheck, because the waits below are counted from this
    // moment.
    ASSERT_TRUE(scene.Tap(scene.CheckButton()));
    scene.app().Wait(0.21f);
    EXPECT_EQ(scene.CountSince("Raw/warning"), 1);
    EXPECT_TRUE(eng::tween::IsTweening(Thing(0)));
    EXPECT_TRUE(eng::tween::IsTweening(Thing(1)));
    EXPECT_EQ(mode().m_nFalseCount, 0);
    // A second check while they shake warns again but starts no new shake: both are still
    // when the first shake ends.
    scene.app().Wait(0.05f);
    ASSERT_TRUE(scene.Tap(scene.CheckButton()));
    scene.app().Wait(0.21f);
    EXPECT_EQ(scene.CountSince("Raw/warning"), 2);
    scene.app().Wait(0.15f); // 0.42 s after the first shake began
    // The warning and shake come about 0.2 s after a tap. The second tap is at 0.26 s, so its
    // warning sounds near 0.46 s; now, at 0.62 s, a shake restarted by it would be only 0.16 s old
    // and still running.
    EXPECT_FALSE(eng::tween::IsTweening(Thing(0)));
    EXPECT_FALSE(eng::tween::IsTweening(Thing(1)));
    EXPECT_TRUE(Dimmed(0)) << "the shake ends where it began";
    EXPECT_EQ(mode().m_nFalseCount, 0);
    EXPECT_EQ(Typed(), std::to_string(mode().m_nAnswerNumber));

    // A thing chosen, no number: the wrong sound only.
    Choose(0);
    // Empties the box filled earlier, which turns the case round: now the number is missing and
    // the choice is there.
    scene.At("#3/#2/#0").GetComponent<eng::Text>()->SetText("");
    scene.MarkSounds();
    scene.PressCheck();
    // The click belongs to the check button itself. "Raw/warning" must not appear, as it goes with
    // a missing choice.
    EXPECT_EQ(scene.SoundsSinceMark(), (std::vector<std::string>{"Raw/click2", "Raw/wrong1"}));
    EXPECT_EQ(mode().m_nFalseCount, 0);
}

TEST_F(MoreOrFewer, AWrongCheckKeepsTheNumberAndTheChoiceAndTheThirdShowsTheHint) {
    scene.app().Wait(0.2f);
    const int wrongThing = 1 - Asked();
    Choose(wrongThing);
    // The number is right, so the checks fail on the choice alone.
    scene.PressKey(mode().m_nAnswerNumber);
    // Nothing is entered again between the checks: the kept entry is judged wrong each time, and
    // the count rises by one.
    for (int i = 1; i <= 2; ++i) {
        scene.PressCheck();
        EXPECT_EQ(mode().m_nFalseCount, i);
        EXPECT_EQ(Typed(), std::to_string(mode().m_nAnswerNumber));
        EXPECT_EQ(mode().m_nSelectNumber, wrongThing);
    }
    scene.PressCheck();
    ASSERT_TRUE(mode().m_bShowHint);
    scene.app().Wait(0.2f);
    EXPECT_TRUE(Chosen(Asked())) << "the hint shows the asked thing";
    EXPECT_TRUE(Dimmed(wrongThing));
    EXPECT_EQ(mode().m_nSelectNumber, Asked()) << "what the hint shows is the recorded choice";
    EXPECT_TRUE(Hidden(scene.Keypad()));
    EXPECT_TRUE(Shown(scene.NextButton()));

    // In the hint state the things and keys are ignored.
    ASSERT_TRUE(scene.Tap(Thing(wrongThing)));
    scene.app().Wait(0.15f);
    EXPECT_EQ(mode().m_nSelectNumber, Asked());
    EXPECT_TRUE(Chosen(Asked()));
}

// Whatever the child had chosen, a check in the hint state judges the answer the hint
// shows: the right sound and the next question, without a star.
class MoreOrFewerHintCheck : public MoreOrFewer, public ::testing::WithParamInterface<bool> {};

TEST_P(MoreOrFewerHintCheck, PlaysTheRightSoundAndMovesOnWithoutAStar) {
    // True pairs the asked thing with a wrong number, false pairs the other thing with the right
    // number. Either way the entry is wrong and three checks lead to the hint.
    const bool choseTheAskedThing = GetParam();
    scene.app().Wait(0.2f);
    Choose(choseTheAskedThing ? Asked() : 1 - Asked());
    // 8 serves as the wrong number unless it is the answer, as for 9 and 1; then 7 does. Both are
    // single keys.
    const int wrongNumber = mode().m_nAnswerNumber == 8 ? 7 : 8;
    scene.PressKey(choseTheAskedThing ? wrongNumber : mode().m_nAnswerNumber);
    for (int i = 0; i < 3; ++i) scene.PressCheck();
    ASSERT_TRUE(mode().m_bShowHint);
    // The hint has replaced the typed number too, which shows in the run that entered a wrong one.
    EXPECT_EQ(Typed(), std::to_string(mode().m_nAnswerNumber));
    scene.app().Wait(0.2f);
    const int row = mode().m_nMondaiNumber, larger = mode().m_nLeftNumber;
    scene.MarkSounds();
    scene.PressCheck();
    EXPECT_EQ(scene.CountSince("Raw/ok"), 1);
    EXPECT_EQ(scene.CountSince("Raw/wrong1"), 0);
    EXPECT_EQ(scene.Pref(scene.StarKey(kLevel)), -1) << "no star";
    EXPECT_FALSE(mode().m_bShowHint);
    EXPECT_EQ(mode().m_nSelectNumber, -1) << "a new question";
    EXPECT_TRUE(mode().m_nMondaiNumber != row || mode().m_nLeftNumber != larger);
}

// Bool() runs the test for false and true, and the lambda gives the runs readable names in place
// of 0 and 1.
INSTANTIATE_TEST_SUITE_P(ChildsChoice, MoreOrFewerHintCheck, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "TheAskedThing" : "TheOtherThing"; });

TEST_F(MoreOrFewer, TheNextButtonMovesOnFromTheHintWithoutAStar) {
    scene.app().Wait(0.2f);
    Choose(1 - Asked());
    scene.PressKey(mode().m_nAnswerNumber);
    for (int i = 0; i < 3; ++i) scene.PressCheck();
    ASSERT_TRUE(mode().m_bShowHint);
    scene.app().Wait(0.2f);
    // Leaves the hint by the other way out, with no check, so nothing is judged.
    scene.Press(scene.NextButton());
    EXPECT_FALSE(mode().m_bShowHint);
    EXPECT_EQ(mode().m_nSelectNumber, -1);
    EXPECT_EQ(scene.Pref(scene.StarKey(kLevel)), -1);
}

// --- played to the end ---------------------------------------------------------------------

TEST(Menu6_3Scene, LevelThreePlayedFromTheScreenClearsTheContentsLastLevel) {
    // Uses only what is on the screen, never the mode's fields, so it also proves that the
    // question text is enough to work out the answer.
    WordProblemScene scene("Menu6_3ContentsScene", 6, 3, 36);
    scene.OpenAllLevels(3);
    scene.Enter();
    scene.StartLevel(kLevel);
    for (int star = 1; star <= 5; ++star) {
        const std::string question = PlainText(scene.TextAt("#1/#0/#0"));
        const std::vector<int> counts = NumbersInText(question);
        ASSERT_EQ(counts.size(), 2u);
        // The first thing's name is all that stands before the first "が", as in "りんごが"; it must
        // match the name on thing 0.
        const std::string first = question.substr(0, question.find("が"));
        const bool more = EndsWith(question, "おおい");
        ASSERT_TRUE(more || EndsWith(question, "すくない")) << question;
        // The first thing has the larger count.
        const int thing = more ? 0 : 1;
        ASSERT_EQ(scene.TextAt("#3/#0/#0"), first);
        ASSERT_TRUE(scene.Tap(scene.At("#3/#" + std::to_string(thing))));
        // The larger count comes first, so this is positive: 7 and 3 give key 4.
        scene.PressKey(counts[0] - counts[1]);
        scene.PressCheck();
        // The star count is read only after the star has had time to land.
        scene.app().Wait(1.4f);
        // The key is spelled out instead of built with StarKey, so a change in how keys are made
        // would show here.
        ASSERT_EQ(scene.Pref("Menu6_3_3_Unlock_Count"), star);
    }
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.DialogMessage(), "すべてクリアーしました。");
    EXPECT_EQ(scene.Pref("Menu6_3_3_Unlock"), 1);
}

} // namespace
