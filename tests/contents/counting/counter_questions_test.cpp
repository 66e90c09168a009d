// The questions of "Menu1_3ContentsScene" per level: the range of the number asked, the
// no-repeat draw, and what the question shows (an arrangement of pictures, picture slots,
// a reading).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "contents/counting/counting_fixture.h"

namespace countingtest {
namespace {

// Runs the counting questions through a real scene and compares what the mode drew with what the
// screen shows. The parameterised suite takes each level's range twice: once calling the draw
// itself without starting the level, once starting the level and reading the display. The plain
// tests after it look at what is particular to each level's question object. A started level
// already has a question up, so those loops check first and call SetQuestion last.
struct CounterLevelCase {
    int level;
    int lowest, highest; // the number asked, both ends included
};

// The level indexes a table of four names from 1, so a case must use 1 to 4; level 2 gives the
// suffix "NomalMode".
std::string LevelName(const ::testing::TestParamInfo<CounterLevelCase>& info) {
    return contentstest::ModeObjectOfLevel(info.param.level);
}

class CounterLevel : public ::testing::TestWithParam<CounterLevelCase> {};

TEST_P(CounterLevel, AsksEveryNumberOfItsRangeAndNeverTheSameTwiceInARow) {
    const CounterLevelCase c = GetParam();
    CounterScene scene(31);
    scene.Enter();
    auto& mode = scene.Counter(c.level);
    EXPECT_EQ(mode.m_nMondaiNumber, -1) << "the memory starts at -1";
    std::set<int> asked;
    // -1 lies below every range, so the first draw cannot count as a repeat.
    int previous = -1;
    for (int i = 0; i < 1000; ++i) {
        mode.CrateQuestion();
        const int number = mode.AskedNumber();
        ASSERT_GE(number, c.lowest);
        ASSERT_LE(number, c.highest);
        ASSERT_NE(number, previous) << "question " << i;
        previous = number;
        asked.insert(number);
    }
    // Each number was already held to the range, so a set as large as the range means that all of
    // them came up: for level 2, 9 - 5 + 1 = 5.
    EXPECT_EQ(static_cast<int>(asked.size()), c.highest - c.lowest + 1);
}

TEST_P(CounterLevel, TheScreenShowsTheNumberAskedAndAnEmptyCounter) {
    const CounterLevelCase c = GetParam();
    CounterScene scene(32);
    // Levels 2 and 3 are started here too, so they are opened first, before the scene loads; tests
    // that start only level 1 skip this.
    OpenAllLevels(scene, 1, 3);
    scene.Enter();
    scene.StartLevel(c.level);
    auto& mode = scene.Counter();
    for (int question = 0; question < 12; ++question) {
        SCOPED_TRACE("question " + std::to_string(question));
        EXPECT_EQ(scene.ScreenNumber(), mode.AskedNumber());
        EXPECT_EQ(scene.LitSlots(), 0);
        EXPECT_EQ(mode.m_nSelectCount, 0);
        EXPECT_TRUE(Shown(scene.AnswerControls()));
        EXPECT_TRUE(Hidden(scene.Tugihe()));
        // Asks directly, with no answer given, so twelve questions pass without presses or waits.
        mode.SetQuestion();
    }
}

// Each case is level, lowest, highest. No range holds 0, so an untouched counter is never the
// right answer.
INSTANTIATE_TEST_SUITE_P(Menu1_3, CounterLevel,
                         ::testing::Values(CounterLevelCase{1, 1, 5}, CounterLevelCase{2, 5, 9},
                                           CounterLevelCase{3, 1, 9}),
                         LevelName);

// Every image of the question shows the question's picture, one of the nine.
std::string PictureOf(eng::GameObject& object) {
    // An object without an image or sprite gives an empty string, so callers can compare without
    // null checks.
    auto* image = object.GetComponent<eng::Image>();
    return image && image->sprite() ? image->sprite()->resourcePath : "";
}

TEST(Menu1_3Questions, EasyShowsOnlyArrangementMWithItsMPlusOnePicturesAllAlike) {
    CounterScene scene(33);
    scene.Enter();
    scene.StartLevel(1);
    auto& mode = scene.Counter();
    const std::set<std::string> pictures(mode.strImageName.begin(), mode.strImageName.end());
    EXPECT_EQ(pictures.size(), 9u);
    std::set<std::string> seen;
    for (int question = 0; question < 40; ++question) {
        // m counts from zero: with m = 2, child 2 is the visible one and holds three pictures.
        const int m = mode.m_nMondaiNumber;
        for (int a = 0; a < sansu::kCounterArrangementCount; ++a) {
            eng::GameObject& arrangement = *scene.Question().Child(a);
            ASSERT_EQ(arrangement.childCount(), a + 1) << "arrangement " << a << " holds " << a + 1 << " pictures";
            EXPECT_EQ(arrangement.transform().VisibleByScale(), a == m) << "arrangement " << a;
        }
        for (const auto& image : scene.Question().Child(m)->Children()) {
            EXPECT_EQ(PictureOf(*image), mode.QuestionPicture());
        }
        EXPECT_TRUE(pictures.count(mode.QuestionPicture())) << mode.QuestionPicture();
        seen.insert(mode.QuestionPicture());
        mode.SetQuestion();
    }
    // At least four different pictures in forty questions; the bound is loose because the draw
    // need not reach all nine.
    EXPECT_GT(seen.size(), 3u) << "the picture is drawn anew for each question";
}

TEST(Menu1_3Questions, NomalShowsPictureSlotsZeroToMAndHidesTheRest) {
    CounterScene scene(34);
    OpenAllLevels(scene, 1, 3);
    scene.Enter();
    scene.StartLevel(2);
    auto& mode = scene.Counter();
    for (int question = 0; question < 20; ++question) {
        const int m = mode.m_nMondaiNumber;
        ASSERT_EQ(scene.Question().childCount(), sansu::kCounterPictureSlotCount);
        for (int slot = 0; slot < sansu::kCounterPictureSlotCount; ++slot) {
            eng::GameObject& picture = *scene.Question().Child(slot);
            // With m = 4, slots 0 to 4 are visible, five pictures in all, and the later ones are
            // hidden.
            EXPECT_EQ(picture.transform().VisibleByScale(), slot <= m) << "slot " << slot;
            if (slot <= m) {
                EXPECT_EQ(PictureOf(picture), mode.QuestionPicture());
            }
        }
        mode.SetQuestion();
    }
}

TEST(Menu1_3Questions, DifficultShowsOnlyTheReading) {
    const std::string readings[] = {"れい/ぜろ", "いち", "に",   "さん", "よん/し",
                                    "ご",       "ろく", "なな/しち", "はち", "きゅう/く"};
    CounterScene scene(35);
    OpenAllLevels(scene, 1, 3);
    scene.Enter();
    scene.StartLevel(3);
    auto& mode = scene.Counter();
    ASSERT_EQ(mode.m_JapaneseNumberList.size(), 10u);
    for (int n = 0; n < 10; ++n) EXPECT_EQ(mode.m_JapaneseNumberList[n], readings[n]) << n;
    EXPECT_TRUE(mode.strImageName.empty()) << "no pictures in this level";
    std::set<int> asked;
    for (int question = 0; question < 40; ++question) {
        // The table is indexed by the number itself, not by m, so entry 0 is there although this
        // level asks from 1.
        EXPECT_EQ(TextOf(*scene.Question().Child(0)), readings[mode.AskedNumber()]);
        asked.insert(mode.AskedNumber());
        mode.SetQuestion();
    }
    EXPECT_TRUE(asked.count(4)) << "4 is read \"よん/し\"";
}

} // namespace
} // namespace countingtest
