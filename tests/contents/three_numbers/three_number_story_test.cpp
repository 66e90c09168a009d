// Three-number word problems, level 4 of 10_1, 10_2 and 10_3: the stories filled with their
// three numbers and counter sounds, the story and L never repeating, 10_3's pattern per
// story, the equation hidden until the hint, the lists of a run, and the scene data.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "contents/calc/three_number_stories.h"
#include "contents/common/mode_button.h"
#include "contents/common/word_problem_text.h"
#include "contents/three_numbers/three_numbers_fixture.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"

namespace {

using contentstest::ContentsScene;
using contentstest::Hidden;
using contentstest::Shown;
using namespace threenumberstest;

// Checks the story templates on their own, then plays the level in a running scene for contents 1
// to 3, and last inspects the scenes as loaded, without starting a level. In the played tests the
// mode component supplies the numbers it drew, and the panel's texts, pictures and counters are
// compared with them. Panel parts are mostly reached by child index, so the order of the children
// matters as much as their names. A question can be read once the level has started: before that
// the story number is -1 and the story list is empty.
sansu::CThreeNumberStoryMode& StoryMode(ContentsScene& scene) {
    return *scene.Panel(4).GetComponent<sansu::CThreeNumberStoryMode>();
}

// Anything but 1 and 2 gives the mixed stories, so callers keep content within 1 to 3.
std::span<const std::string_view> StoriesOf(int content) {
    return content == 1 ? sansu::AdditionStories() : content == 2 ? sansu::SubtractionStories() : sansu::MixedStories();
}

// --- the templates ------------------------------------------------------------------------------

struct FillCase {
    int content;
    // Index into the list from StoriesOf, counted from 0.
    int story;
    // In the order of the placeholders 1Num1, 2Num2 and 3Num3.
    std::array<int, 3> numbers;
    std::vector<std::string> reads; // parts the filled story must hold
};

TEST(ThreeNumberStories, PlaceholdersAndCounterSoundsAreFilledPerNumber) {
    // Stories 1 and 6 are the ones whose counter changes its sound with the number: in these rows
    // 1, 6 and 8 take the ぽ or ぴ form, 3 takes ぼ or び, and 2, 4 and 5 keep ほ or ひ. So 1, 3, 2
    // reads 1ぴき, 3びき, 2ひき. The > and < around each part pin the whole number and counter between
    // the tags.
    const FillCase cases[] = {
        {1, 6, {1, 3, 2}, {">1ぴき<", ">3びき<", ">2ひき<", "なんびき"}},
        {1, 1, {6, 1, 1}, {">6ぽん<", ">1ぽん<", "なんぼん"}},
        {2, 1, {8, 3, 2}, {">8ぽん<", ">3ぼん<", ">2ほん<"}},
        {2, 6, {6, 1, 4}, {">6ぴき<", ">1ぴき<", ">4ひき<"}},
        {3, 1, {4, 3, 6}, {">4ほん<", ">3ぼん<", ">6ぽん<"}},
        {3, 6, {5, 4, 1}, {">5ひき<", ">4ひき<", ">1ぴき<"}},
    };
    for (const auto& c : cases) {
        const std::string text = sansu::FillWordProblem(StoriesOf(c.content)[c.story], c.numbers);
        SCOPED_TRACE(text);
        for (const auto& part : c.reads) EXPECT_NE(text.find(part), std::string::npos) << part;
        EXPECT_EQ(text.find("Num"), std::string::npos);
        // The searches above ignore order; this one fails if two numbers are swapped.
        EXPECT_EQ(RedNumbers(text), (std::vector<int>(c.numbers.begin(), c.numbers.end())));
    }
}

// The filled story must equal the plain placeholder replacement. The triples include 1, 3, 6 and
// 8, the numbers that change the sound in stories 1 and 6, so a sound rule applied here by mistake
// would show as a difference.
TEST(ThreeNumberStories, StoriesWithAWrittenOutCounterAreOnlyFilledIn) {
    // Apples, books (whose name holds ほん), cars, cows, chickens.
    for (int content = 1; content <= 3; ++content)
        for (int story : {0, 2, 3, 4, 5})
            for (const std::array<int, 3>& n : {std::array<int, 3>{1, 3, 6}, {8, 1, 2}, {3, 3, 3}}) {
                const std::string_view tpl = StoriesOf(content)[story];
                EXPECT_EQ(sansu::FillWordProblem(tpl, n), sansu::FillPlaceholders(tpl, n))
                    << "10_" << content << " story " << story;
            }
}

TEST(ThreeNumberStories, SevenStoriesEachWithThreeNumbersAndThePatternsOfTenThree) {
    for (int content = 1; content <= 3; ++content) {
        ASSERT_EQ(StoriesOf(content).size(), 7u);
        for (const std::string_view tpl : StoriesOf(content)) {
            EXPECT_NE(tpl.find("1Num1"), std::string_view::npos) << tpl;
            EXPECT_NE(tpl.find("2Num2"), std::string_view::npos) << tpl;
            EXPECT_NE(tpl.find("3Num3"), std::string_view::npos) << tpl;
        }
    }
    // True means plus then minus, false minus then plus. Story 1 is false, so 4, 3 and 6 make 4 -
    // 3 + 6 = 7.
    const auto patterns = sansu::MixedStoryPatterns();
    EXPECT_EQ(std::vector<bool>(patterns.begin(), patterns.end()),
              (std::vector<bool>{true, false, true, true, false, true, false}));
}

// --- questions ----------------------------------------------------------------------------------

class ThreeNumberStory : public ::testing::TestWithParam<int> {
protected:
    // The levels are opened before the scene is entered, so that level 4 can be started. The first
    // question is asked by the start itself.
    void Start() {
        OpenAllLevels(scene, GetParam());
        scene.Enter();
        scene.StartLevel(4);
    }
    // Each content gets its own fixed seed, 41 to 43, so a run draws the same questions every
    // time.
    ContentsScene scene{SceneName(GetParam()), static_cast<uint64_t>(40 + GetParam())};
};

// Indexed by story number and shared by the three contents, so the order must match that of the
// story templates.
const char* const kPictures[] = {"Object/apple", "Object/ninjin", "Object/book",    "Object/car",
                                 "Object/ushi",  "Object/niwatori", "Object/fish"};

TEST_P(ThreeNumberStory, EachQuestionTellsAnotherStoryWithItsPictureAndNumbers) {
    Start();
    auto& mode = StoryMode(scene);
    eng::GameObject& panel = scene.Panel();
    // -1 is no valid story or left number, so the first question passes the comparison with its
    // predecessor.
    int previousStory = -1, previousLeft = -1;
    std::set<int> stories;
    for (int i = 0; i < 60; ++i) {
        SCOPED_TRACE("question " + std::to_string(i));
        const int story = mode.m_nMondaiNumber;
        ASSERT_GE(story, 0);
        ASSERT_LE(story, 6);
        EXPECT_NE(story, previousStory);
        EXPECT_NE(mode.m_nLeftNumber, previousLeft);
        previousStory = story;
        previousLeft = mode.m_nLeftNumber;
        stories.insert(story);

        // Left, centre, right is the order of the placeholders; another order would fill the story
        // wrongly.
        const std::array<int, 3> numbers{mode.m_nLeftNumber, mode.m_nCenterNumber, mode.m_nRightNumber};
        EXPECT_EQ(TextAt(panel, "#1/#0/#0").text(), sansu::FillWordProblem(StoriesOf(GetParam())[story], numbers));
        auto* picture = panel.ResolvePath("#1/#0/#1")->GetComponent<eng::Image>();
        ASSERT_NE(picture->sprite(), nullptr);
        EXPECT_EQ(picture->sprite()->resourcePath, kPictures[story]);
        EXPECT_EQ(StoryAnswer(scene), mode.m_nAnswerNumber) << "the story and the signs give the answer";
        EXPECT_EQ(scene.Number(1), mode.m_nLeftNumber);
        EXPECT_EQ(scene.Number(2), mode.m_nCenterNumber);
        EXPECT_EQ(scene.Number(3), mode.m_nRightNumber);

        // Ranges: 10_1 as its level 1, 10_2 from 3 to 9, 10_3 by the story's pattern.
        const int l = mode.m_nLeftNumber, c = mode.m_nCenterNumber, r = mode.m_nRightNumber;
        switch (GetParam()) {
        case 1:
            // The sum stays within one digit; the largest left number 7 leaves room for 7 + 1 + 1
            // = 9.
            EXPECT_TRUE(l >= 1 && l <= 7 && c >= 1 && r >= 1 && l + c + r <= 9);
            break;
        case 2:
            // The bound on c leaves something to subtract for r and an answer of at least 1. With
            // l = 9, c is at most 6 and then r at most 2, giving 1; with l = 3 the max makes c =
            // 1, and r = 1 gives 1.
            EXPECT_TRUE(l >= 3 && l <= 9 && c >= 1 && c <= std::max(1, l - 3) && r >= 1 && l - c - r >= 1);
            break;
        default:
            EXPECT_EQ(mode.StoryLeftPlus(), mode.bLeftPlusList[story]);
            if (mode.StoryLeftPlus()) {
                // r stays below l + c, so the answer is at least 1; 5 + 5 leaves r up to 9.
                EXPECT_TRUE(l >= 1 && l <= 5 && c >= 1 && c <= 5 && r >= 1 && r <= l + c - 1);
                EXPECT_EQ(TextAt(panel, "#3/#4").text(), "＋");
                EXPECT_EQ(TextAt(panel, "#3/#5").text(), "－");
            } else {
                // c below l keeps the first step above 0, and the bound on r keeps the answer at 5
                // or less: l = 3 and c = 2 allow r up to 4, and 3 - 2 + 4 = 5.
                EXPECT_TRUE(l >= 3 && l <= 5 && c >= 1 && c <= l - 1 && r >= 1 && r <= c - l + 5);
                EXPECT_EQ(TextAt(panel, "#3/#4").text(), "－");
                EXPECT_EQ(TextAt(panel, "#3/#5").text(), "＋");
            }
            break;
        }
        // Asks the next question directly, without answering this one; the loop's first pass used
        // the one from the start of the level.
        mode.SetQuestion();
    }
    // Sixty questions are enough for every story to turn up with these seeds.
    EXPECT_EQ(stories.size(), 7u);
}

TEST_P(ThreeNumberStory, OnlyTheAnswerBoxShowsUntilTheHintShowsTheWholeEquation) {
    Start();
    auto& mode = StoryMode(scene);
    eng::GameObject& equation = *scene.Panel().Child(3);
    // Child 0 is the answer box, 1 to 3 are the number boxes, 4 and 5 the signs and 6 the equals
    // sign.
    EXPECT_TRUE(Shown(*equation.Child(0)));
    for (int part = 1; part <= 6; ++part) EXPECT_TRUE(Hidden(*equation.Child(part))) << "part " << part;
    EXPECT_EQ(ShownImages(*equation.Child(0)->Child(1)), 0);

    // A one-digit answer that is sure to be wrong: 1, or 2 when 1 is right. The third wrong check
    // brings the hint.
    const int wrong = mode.m_nAnswerNumber == 1 ? 2 : 1;
    for (int i = 0; i < 3; ++i) {
        scene.PressKey(wrong);
        scene.PressCheck();
    }
    scene.app().Wait(0.2f);
    ASSERT_TRUE(mode.m_bShowHint);
    for (int part = 1; part <= 6; ++part) EXPECT_TRUE(Shown(*equation.Child(part))) << "part " << part;
    EXPECT_EQ(EntryOf(scene, 4), std::to_string(mode.m_nAnswerNumber));
    EXPECT_EQ(ShownImages(*equation.Child(0)->Child(1)), mode.m_nAnswerNumber);
    EXPECT_EQ(ShownImages(*equation.Child(1)->Child(1)), mode.m_nLeftNumber);
    EXPECT_EQ(ShownImages(*equation.Child(2)->Child(1)), mode.m_nCenterNumber);
    EXPECT_EQ(ShownImages(*equation.Child(3)->Child(1)), mode.m_nRightNumber);
    // The counters are the story's own thing.
    for (int box = 0; box <= 3; ++box) {
        auto* counter = equation.Child(box)->Child(1)->Child(0)->GetComponent<eng::Image>();
        ASSERT_NE(counter->sprite(), nullptr);
        EXPECT_EQ(counter->sprite()->resourcePath, kPictures[mode.m_nMondaiNumber]) << "box " << box;
    }
    EXPECT_TRUE(Hidden(scene.Keypad()));
    EXPECT_TRUE(Shown(scene.NextButton()));

    // Now the numbers of the equation can be tapped and read aloud.
    scene.MarkSounds();
    scene.Press(*equation.Child(1));
    // The clip is named after the number in the tapped box.
    EXPECT_EQ(scene.CountSince("Raw/" + std::to_string(mode.m_nLeftNumber)), 1);

    // The next button asks a new story with the equation hidden again.
    scene.Press(scene.NextButton());
    EXPECT_FALSE(mode.m_bShowHint);
    for (int part = 1; part <= 6; ++part) EXPECT_TRUE(Hidden(*equation.Child(part))) << "part " << part;
    // A question solved by the hint earns no star: the count reads -1, not the 1 that a right
    // answer gives.
    EXPECT_EQ(scene.Pref(sansu::StarCountKey(10, GetParam(), 4)), -1);
}

// Start is not used here, because the state between entering the scene and starting the level is
// checked too.
TEST_P(ThreeNumberStory, TheListsLiveFromTheStartOfTheLevelToTheReturn) {
    ContentsScene& s = scene;
    OpenAllLevels(s, GetParam());
    s.Enter();
    auto& mode = StoryMode(s);
    EXPECT_EQ(mode.m_nMondaiNumber, -1);
    EXPECT_TRUE(mode.strReibunList.empty());
    mode.DestoryObject(); // before any start: harmless
    s.StartLevel(4);
    EXPECT_EQ(mode.strImageNameList, (std::vector<std::string>(std::begin(kPictures), std::end(kPictures))));
    EXPECT_EQ(mode.strReibunList.size(), 7u);
    // Just 10_3 has a pattern per story; the other two contents leave this list empty.
    EXPECT_EQ(mode.bLeftPlusList.size(), GetParam() == 3 ? 7u : 0u);
    // Kept to compare with the question after the restart. The return empties the lists but must
    // not reset the last story and left number, or the second start could ask the same again.
    const int story = mode.m_nMondaiNumber;
    const int left = mode.m_nLeftNumber;
    s.ReturnToMenu();
    EXPECT_TRUE(mode.strImageNameList.empty());
    EXPECT_TRUE(mode.strReibunList.empty());
    EXPECT_TRUE(mode.bLeftPlusList.empty());
    s.StartLevel(4);
    EXPECT_NE(mode.m_nMondaiNumber, story) << "the memories survive the return";
    EXPECT_NE(mode.m_nLeftNumber, left);
}

TEST_P(ThreeNumberStory, KeysEnterOneDigitAndTheRightAnswerEarnsAStar) {
    Start();
    scene.PressKey(3);
    scene.PressKey(5);
    // The second key replaces the first, giving 5 and not 35. One digit is enough, since the
    // ranges above keep every answer between 1 and 9. The digit typed next replaces this 5 in the
    // same way.
    EXPECT_EQ(EntryOf(scene, 4), "5") << "one key enters the whole answer";
    TypeNumber(scene, StoryAnswer(scene));
    scene.PressCheck();
    EXPECT_EQ(scene.Pref(sansu::StarCountKey(10, GetParam(), 4)), 1);
}

// The parameter is the content number, which also selects the scene, the seed and the preference
// keys.
INSTANTIATE_TEST_SUITE_P(Topic10, ThreeNumberStory, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Menu10_" + std::to_string(info.param); });

// --- scene data ---------------------------------------------------------------------------------

TEST(ThreeNumberStorySceneData, TheStoryPanelHasItsStoryEquationAndKeys) {
    for (int content = 1; content <= 3; ++content) {
        SCOPED_TRACE(SceneName(content));
        ContentsScene scene(SceneName(content));
        ASSERT_TRUE(scene.app().LoadScene(SceneName(content)));
        eng::GameObject& panel = scene.Panel(4);
        EXPECT_EQ(panel.SiblingIndex(), 3);
        // The mode's type name is also the stem of its buttons' type name, which adds Button.
        const std::string prefix = "CMenu10_" + std::to_string(content) + "ContentsSceneDifficult1Mode";
        auto* mode = panel.GetComponent<sansu::CThreeNumberStoryMode>();
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->TypeName(), prefix);
        EXPECT_EQ(mode->DialogText(), "すべてクリアーしました。");

        eng::GameObject& equation = *panel.Child(3);
        const std::vector<std::string> names{"AnswerText", "LeftText", "CenterText", "RightText"};
        for (int box = 0; box < 4; ++box) {
            eng::GameObject& b = *equation.Child(box);
            EXPECT_EQ(b.name(), names[box]);
            // Nine counters cover the largest number a question draws, such as 9 on the left in
            // 10_2; the answer's row has 20.
            EXPECT_EQ(b.Child(1)->childCount(), box == 0 ? 20 : 9) << b.name();
            ASSERT_NE(b.GetComponent<sansu::CModeButtonBase>(), nullptr) << b.name();
            EXPECT_EQ(b.GetComponent<sansu::CModeButtonBase>()->TypeName(), prefix + "Button");
        }
        std::set<std::string> keys;
        for (const auto& key : panel.Child(2)->Children()) {
            ASSERT_NE(key->GetComponent<sansu::CModeButtonBase>(), nullptr) << key->name();
            keys.insert(key->name());
        }
        EXPECT_EQ(keys, (std::set<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
        EXPECT_EQ(panel.Child(4)->name(), "Difficult1NextButton");
        ASSERT_NE(panel.FindChild("KakuninnButton"), nullptr);
        EXPECT_NE(panel.FindChild("KakuninnButton")->GetComponent<sansu::CModeButtonBase>(), nullptr);
        // 10_3 is left out because its two signs are set by the story's pattern, while the other
        // contents have the same sign twice.
        if (content != 3) {
            const std::string sign = content == 1 ? "＋" : "－";
            EXPECT_EQ(TextAt(panel, "#3/#4").text(), sign);
            EXPECT_EQ(TextAt(panel, "#3/#5").text(), sign);
        }
        EXPECT_EQ(TextAt(panel, "#3/#6").text(), "=");
    }
}

} // namespace
