// The object table, the template fill-in and the counter sound change, and the stories of
// 4_3 and 6_3 filled for a few numbers.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "contents/addsub10/menu4_3_modes.h"
#include "contents/addsub10/menu6_2_modes.h"
#include "contents/addsub10/menu6_3_difficult_mode.h"
#include "contents/addsub10/menu6_3_modes.h"
#include "contents/common/word_problem_text.h"
#include "contents/word_problems/word_problem_fixture.h"

namespace {

using wordproblemstest::PlainText;

// --- counter sound change ----------------------------------------------------------------

struct CounterCase {
    // The plain counter word, before any sound change.
    const char* counter;
    int number;
    // The word expected after this number, without the number itself.
    const char* said;
};

class CounterSound : public ::testing::TestWithParam<CounterCase> {};

TEST_P(CounterSound, ChangesHikiAndHonWithTheNumber) {
    const CounterCase c = GetParam();
    EXPECT_EQ(sansu::CounterForNumber(c.counter, c.number), c.said) << c.counter << " after " << c.number;
}

// 1, 6 and 8 turn ほん into ぽん and ひき into ぴき, 3 gives ぼん and びき, and the rest keep the plain word.
// The whole number decides, not its last digit: 11 keeps ほん although 1 changes it.
INSTANTIATE_TEST_SUITE_P(
    WordProblemText, CounterSound,
    ::testing::Values(
        // carrots
        CounterCase{"ほん", 1, "ぽん"}, CounterCase{"ほん", 3, "ぼん"}, CounterCase{"ほん", 6, "ぽん"},
        CounterCase{"ほん", 8, "ぽん"}, CounterCase{"ほん", 2, "ほん"}, CounterCase{"ほん", 9, "ほん"},
        // fish
        CounterCase{"ひき", 1, "ぴき"}, CounterCase{"ひき", 3, "びき"}, CounterCase{"ひき", 6, "ぴき"},
        CounterCase{"ひき", 8, "ぴき"}, CounterCase{"ひき", 4, "ひき"},
        // every other number keeps the plain word, above 8 too
        CounterCase{"ひき", 0, "ひき"}, CounterCase{"ひき", 5, "ひき"}, CounterCase{"ひき", 7, "ひき"},
        CounterCase{"ひき", 10, "ひき"}, CounterCase{"ほん", 11, "ほん"}, CounterCase{"ほん", 13, "ほん"},
        // other counters never change
        CounterCase{"こ", 1, "こ"}, CounterCase{"さつ", 3, "さつ"}, CounterCase{"だい", 6, "だい"},
        CounterCase{"とう", 8, "とう"}, CounterCase{"わ", 3, "わ"}, CounterCase{"まい", 1, "まい"}));

// --- template fill-in --------------------------------------------------------------------

struct FillCase {
    // The template: "1Num1" stands for the first number and "2Num2" for the second. A counter that
    // must agree with its number is wrapped in the same digit, as in "1ひき1".
    const char* wordProblem;
    // The first number goes to "1Num1", the second to "2Num2" and so on. The list may be longer or
    // shorter than the placeholders in the template.
    std::vector<int> numbers;
    const char* filled;
};

class TemplateFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(TemplateFill, PutsTheNumbersInAndMakesTheCountersAgree) {
    const FillCase& c = GetParam();
    EXPECT_EQ(sansu::FillWordProblem(c.wordProblem, c.numbers), c.filled);
}

// In "1Num11ほん1" the placeholder "1Num1" is followed by the marker "1ほん1". With 3 the placeholder
// becomes "3" and the marker "ぼん", giving "3ぼん". The delicate cases are numbers that end in the
// marker's own digit, such as 1 and 11, where the digits of the number must survive when the
// marker goes.
INSTANTIATE_TEST_SUITE_P(
    WordProblemText, TemplateFill,
    ::testing::Values(
        FillCase{"<color=#ff0000>1Num11ほん1</color>", {3}, "<color=#ff0000>3ぼん</color>"},
        FillCase{"<color=#ff0000>1Num11ほん1</color>", {4}, "<color=#ff0000>4ほん</color>"},
        FillCase{"<color=#ff0000>1Num11ほん1</color>", {6}, "<color=#ff0000>6ぽん</color>"},
        // a first number of 1 directly in front of its marker ("11ひき1" once filled)
        FillCase{"1Num11ひき1 います", {1}, "1ぴき います"},
        // the two numbers of one sentence are resolved each by its own number
        FillCase{"1Num11ひき1 と 2Num22ひき2", {1, 3}, "1ぴき と 3びき"},
        FillCase{"1Num11ひき1 と 2Num22ひき2", {8, 2}, "8ぴき と 2ひき"},
        FillCase{"1Num11ほん1 と 2Num22ほん2", {2, 4}, "2ほん と 4ほん"},
        FillCase{"1Num11ひき1 と 2Num22ひき2", {11, 1}, "11ひき と 1ぴき"},
        // a third number (topic 10)
        FillCase{"1Num11ひき1 2Num22ひき2 3Num33ひき3", {6, 3, 2}, "6ぴき 3びき 2ひき"},
        // placeholders repeat; counters written plainly stay as they are
        FillCase{"1Num1こ と 1Num1こ と 2Num2さつ", {7, 5}, "7こ と 7こ と 5さつ"},
        // ほん only as a thing's name: nothing but the numbers changes
        FillCase{"<color=#0000ff>ほん</color>を 1Num1さつ と 2Num2さつ", {1, 3},
                 "<color=#0000ff>ほん</color>を 1さつ と 3さつ"},
        FillCase{"えほんが 2Num2さつ", {9, 3}, "えほんが 3さつ"},
        // a ひき marker wins; ほん markers are then not looked at
        FillCase{"1Num11ひき1 1Num11ほん1", {1}, "1ぴき 11ほん1"},
        // more numbers than placeholders, or fewer
        FillCase{"1Num1", {4, 5, 6, 7}, "4"}, FillCase{"1Num1 2Num2", {4}, "4 2Num2"}));

// --- the object table --------------------------------------------------------------------

TEST(WordProblemText, TheObjectTableHoldsEightThingsWithTheirPicturesAndCounters) {
    // The four lists are columns of one table, so the same index gives the picture, name, counter
    // and verb phrase of one thing. Moving a row in one list alone would pair a thing with the
    // wrong words.
    const std::vector<std::string> images = sansu::ObjectImageList();
    const std::vector<std::string> things = sansu::ObjectNameList();
    const std::vector<std::string> counters = sansu::ObjectCounterList();
    const std::vector<std::string> verbs = sansu::ObjectVerbList();
    EXPECT_EQ(images, (std::vector<std::string>{"Object/apple", "Object/ninjin", "Object/book", "Object/car",
                                                "Object/ushi", "Object/niwatori", "Object/fish", "Object/happa"}));
    EXPECT_EQ(things, (std::vector<std::string>{"りんご", "にんじん", "ほん", "くるま", "うし", "にわとり", "さかな",
                                                "はっぱ"}));
    EXPECT_EQ(counters, (std::vector<std::string>{"こ", "ほん", "さつ", "だい", "とう", "わ", "ひき", "まい"}));
    // ASSERT, because the checks below index this list up to 7.
    ASSERT_EQ(verbs.size(), 8u);
    // The missing full stop is part of the text, and the 6_2 sentence about books is expected
    // without it too.
    EXPECT_EQ(verbs[2], "を あげました") << "row 2 has no full stop";
    for (int row : {0, 1}) EXPECT_EQ(verbs[row], "を たべました。");
    EXPECT_EQ(verbs[3], "が でかけました。");
    for (int row : {4, 5, 6}) EXPECT_EQ(verbs[row], "が にげました。");
    EXPECT_EQ(verbs[7], "を なくしました。");

    // Columns of the first rows only (6_3 leaves out the leaves).
    EXPECT_EQ(sansu::ObjectImageList(7).size(), 7u);
    // The shortened list drops rows from the end. Its last row is then row 6, the fish, whose
    // counter is ひき.
    EXPECT_EQ(sansu::ObjectCounterList(7).back(), "ひき");
}

TEST(WordProblemText, EveryPictureOfTheTableIsAnAppSprite) {
    for (const auto& image : sansu::ObjectImageList()) {
        // The table holds paths without folder or ending, so "Object/apple" is looked up as
        // sprites/Object/apple.png below the assets directory.
        const std::filesystem::path file = std::filesystem::path(SANSU_ASSETS_DIR) / "sprites" / (image + ".png");
        EXPECT_TRUE(std::filesystem::exists(file)) << image;
    }
}

// The pairs follow the rows of the object table without its last one, the leaves, so the counter
// and picture of a row also fit its pair.
TEST(WordProblemText, ThePairTableSetsTwoThingsOfOneKindAgainstEachOther) {
    const auto pairs = sansu::PairTable();
    ASSERT_EQ(pairs.size(), 7u);
    EXPECT_EQ(pairs[0].first, "りんご");
    EXPECT_EQ(pairs[0].second, "いちご");
    // The book row sets two sorts of books against each other, so the name ほん from the object
    // table does not appear here.
    EXPECT_EQ(pairs[2].first, "ずかん");
    EXPECT_EQ(pairs[2].second, "えほん");
    EXPECT_EQ(pairs[6].first, "さかな");
    EXPECT_EQ(pairs[6].second, "かに");
}

// --- the stories filled --------------------------------------------------------------------

std::string Filled(std::span<const std::string_view> stories, int row, int a, int b) {
    // Fills one story and strips its colour tags, so the expected texts can be written plainly.
    // The row is not checked against the size of the list, which is why the tests assert that size
    // first.
    const std::array<int, 2> numbers{a, b};
    return PlainText(sansu::FillWordProblem(stories[row], numbers));
}

TEST(WordProblemText, IncreaseStoriesReadWithTheirCountersSaidRight) {
    const auto stories = sansu::IncreaseStories();
    ASSERT_EQ(stories.size(), 8u);
    EXPECT_EQ(Filled(stories, 0, 1, 1), "りんごを 1こ たべ ました。 さらに 1こ たべ ました。 ぜんぶで りんごを なんこ たべた？");
    // fish 1 and 3, carrots 6 and 3, carrots 2 and 4
    EXPECT_NE(Filled(stories, 6, 1, 3).find("1ぴき つかまえ ました。 さらに 3びき"), std::string::npos);
    // Both numbers of one story change their counter, each in its own way: 6 gives ぽん and 3 gives
    // ぼん.
    EXPECT_NE(Filled(stories, 1, 6, 3).find("6ぽん かい ました。 つぎのひ 3ぼんを"), std::string::npos);
    EXPECT_NE(Filled(stories, 1, 2, 4).find("2ほん かい ました。 つぎのひ 4ほんを"), std::string::npos);
    // the book story keeps its ほん and さつ; the car story its ideographic space
    EXPECT_EQ(Filled(stories, 2, 1, 3), "ほんを 1さつ よみ ました。 つぎのひ 3さつを よみ ました。 ぜんぶで ほんを なんさつ よんた？");
    EXPECT_NE(Filled(stories, 3, 2, 3).find("くるまは\u3000なんだい"), std::string::npos);
    // Runs through all eight stories with 2 and 5, two numbers that leave every counter word
    // plain.
    for (int row = 0; row < 8; ++row) {
        const std::string text = sansu::FillWordProblem(stories[row], std::array<int, 2>{2, 5});
        EXPECT_EQ(text.find("Num"), std::string::npos) << "row " << row;
        // Also catches a marker left in the text: "21ひき1" would read as 21 and 1 instead of 2. The
        // order shows that the first number is told first.
        EXPECT_EQ(wordproblemstest::NumbersInText(text), (std::vector<int>{2, 5})) << "row " << row;
    }
}

// The stories name the larger amount first, then the smaller, and only then ask for the
// difference. Line breaks are \r\n and are compared exactly.
TEST(WordProblemText, DifferenceStoriesNameBothThingsWithIdeographicSpaces) {
    const auto stories = sansu::DifferenceStories();
    ASSERT_EQ(stories.size(), 7u);
    EXPECT_EQ(Filled(stories, 0, 7, 3),
              "りんごが\u30007こ あります。\r\nいちごが\u30003こ あります。\r\nりんごは\u3000いちごより\r\nなん こ おおい？");
    EXPECT_EQ(Filled(stories, 2, 8, 3),
              "ずかんが\u30008さつ あります。\r\nえほんが\u30003さつ あります。\r\nずかんは\u3000えほんより\r\nなん さつ おおい？");
    // Both things of a pair share the counter of their row, but each follows its own number: 6ぴき
    // for the fish and 3びき for the crabs.
    EXPECT_NE(Filled(stories, 6, 6, 3).find("さかなが\u30006ぴき います。\r\nかにが\u30003びき"), std::string::npos);
    const auto questions = sansu::MoreOrFewerStories();
    ASSERT_EQ(questions.size(), 7u);
    // This set ends by asking which thing has how many more, where the difference stories already
    // name the thing that has more.
    EXPECT_TRUE(wordproblemstest::EndsWith(Filled(questions, 0, 7, 3), "\r\nどっちが なん こ"));
    EXPECT_NE(Filled(questions, 1, 8, 1).find("にんじんが\u30008ぽん あります。\r\nなすが\u30001ぽん"), std::string::npos);
}

// --- 6_2's own counter rule ------------------------------------------------------------------

struct TakenCase {
    // Index into the object table: 6 is the fish, 1 the carrots.
    int row;
    int taken;
    const char* said;
};

// The 6_2 sentence has a rule of its own, narrower than CounterForNumber. Six carrots are 6ほん here
// but 6ぽん in the filled stories, so neither function can stand in for the other.
class TakenCounter : public ::testing::TestWithParam<TakenCase> {};

TEST_P(TakenCounter, OnlyFishAndCarrotsChangeAndOnlyForOneAndThree) {
    const TakenCase c = GetParam();
    // The row decides whether a change is possible at all. The plain counter of that row is passed
    // along and comes back unchanged for the other things.
    EXPECT_EQ(sansu::TakenCounterWord(c.row, c.taken, sansu::ObjectCounterList()[c.row]), c.said)
        << "row " << c.row << ", taken " << c.taken;
}

// 6 and 8 are listed for both fish and carrots because these are the numbers where the two counter
// rules differ. The last three cases show that 1 and 3 change nothing for other things.
INSTANTIATE_TEST_SUITE_P(Menu6_2, TakenCounter,
                         ::testing::Values(TakenCase{6, 1, "ぴき"}, TakenCase{6, 3, "びき"}, TakenCase{6, 8, "ひき"},
                                           TakenCase{6, 6, "ひき"}, TakenCase{6, 2, "ひき"}, TakenCase{1, 1, "ぽん"},
                                           TakenCase{1, 3, "ぼん"}, TakenCase{1, 6, "ほん"}, TakenCase{1, 8, "ほん"},
                                           TakenCase{2, 1, "さつ"}, TakenCase{0, 3, "こ"}, TakenCase{7, 1, "まい"}));

} // namespace
