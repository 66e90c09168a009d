// The two-digit and three-digit entry with every variant, as tables of key sequences:
// what the field shows after each key, what is spoken, when the wrong sound plays and when
// the selection moves on; then the same rule applied to a real text with its sounds.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "contents/common/multi_digit_entry.h"
#include "engine/core/game_object.h"
#include "engine/headless/headless_app.h"
#include "engine/ui/text.h"

namespace {

using sansu::ApplyEntryKey;
using sansu::EntryKeyResult;
using sansu::MultiDigitEntry;

// No entry can be negative, so -1 is free to mean that no number is spoken.
constexpr int kSilent = -1;

// One key and what the field is expected to do with it.
struct Step {
    // The key as a character, the form in which ApplyEntryKey takes it.
    char key;
    const char* text;
    // The defaults describe a silent key that is accepted and stays in the field, so {'2', "2"} is
    // a complete step.
    int spoken = kSilent;
    bool rejected = false;
    // Independent of the rejection: a rejected key can still move the selection on.
    bool advance = false;
};

struct EntryCase {
    // It becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique within its group.
    const char* name;
    MultiDigitEntry rule;
    const char* start; // the field's text before the first key
    // The steps share one field, so each key acts on the text left by the one before.
    std::vector<Step> steps;
};

// gtest prints a parameter through this operator. Without it a failure would show the raw bytes of
// the struct.
std::ostream& operator<<(std::ostream& out, const EntryCase& c) { return out << c.name; }

class MultiDigitEntryRule : public ::testing::TestWithParam<EntryCase> {};

TEST_P(MultiDigitEntryRule, EachKeyChangesTheFieldAsTheVariantSays) {
    const EntryCase& c = GetParam();
    std::string field = c.start;
    for (size_t i = 0; i < c.steps.size(); ++i) {
        const Step& step = c.steps[i];
        // The trace names the key and the text it met, since the same key acts differently on
        // different texts.
        SCOPED_TRACE("key " + std::to_string(i + 1) + " '" + std::string(1, step.key) + "' on '" + field + "'");
        // The rule only computes a result from the text and the key. Nothing is written or played,
        // so the test carries the text forward itself.
        const EntryKeyResult result = ApplyEntryKey(c.rule, field, step.key);
        EXPECT_EQ(result.text, step.text);
        // The result has an empty optional for silence, so the table's -1 is translated before
        // comparing.
        EXPECT_EQ(result.spoken, step.spoken == kSilent ? std::nullopt : std::optional<int>(step.spoken));
        EXPECT_EQ(result.rejected, step.rejected);
        EXPECT_EQ(result.advanceSelection, step.advance);
        // The actual text is carried on, not the expected one. After a mismatch the following
        // steps therefore show what the rule really does next.
        field = result.text;
    }
}

using R = MultiDigitEntry;
// clang-format off
INSTANTIATE_TEST_SUITE_P(TwoDigit, MultiDigitEntryRule, ::testing::Values(
    EntryCase{"ZeroZeroStaysZeroAndSpeaksTwice", R::TwoDigit, "", {{'0', "0", 0}, {'0', "0", 0}}},
    EntryCase{"ALoneZeroIsReplaced", R::TwoDigit, "", {{'0', "0", 0}, {'5', "5", 5}}},
    EntryCase{"SecondDigitAppends", R::TwoDigit, "", {{'4', "4", 4}, {'7', "47", 47}}},
    EntryCase{"ThirdKeyStartsANewNumber", R::TwoDigit, "", {{'1', "1", 1}, {'2', "12", 12}, {'3', "3", 3}}},
    EntryCase{"NineOnNinety", R::TwoDigit, "90", {{'9', "9", 9}}},
    EntryCase{"ZeroAfterADigitMakesTheTen", R::TwoDigit, "", {{'9', "9", 9}, {'0', "90", 90}}},
    EntryCase{"TextNoKeyCouldWriteStartsAfresh", R::TwoDigit, "1a", {{'3', "3", 3}}},
    EntryCase{"TooLongTextStartsAfresh", R::TwoDigit, "115", {{'4', "4", 4}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The selection moves when a key meets a field that already holds one digit. So 5 on "0" moves
// even though the field still has one digit afterwards, while 3 on "47" begins a new number and
// stays.
INSTANTIATE_TEST_SUITE_P(TwoDigitGapAdvance, MultiDigitEntryRule, ::testing::Values(
    EntryCase{"SecondDigitMovesTheSelection", R::TwoDigitGapAdvance, "",
              {{'4', "4", 4}, {'7', "47", 47, false, true}}},
    EntryCase{"ReplacingALoneZeroAlsoMoves", R::TwoDigitGapAdvance, "0", {{'5', "5", 5, false, true}}},
    EntryCase{"AFirstDigitOnTwoDigitsStays", R::TwoDigitGapAdvance, "47", {{'3', "3", 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

// This variant moves under the same condition, also for 0 on "0", where the text does not change
// at all.
INSTANTIATE_TEST_SUITE_P(TwoDigitSilent, MultiDigitEntryRule, ::testing::Values(
    EntryCase{"NothingIsSpoken", R::TwoDigitSilent, "", {{'4', "4"}, {'7', "47", kSilent, false, true}, {'2', "2"}}},
    EntryCase{"ZeroZero", R::TwoDigitSilent, "", {{'0', "0"}, {'0', "0", kSilent, false, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A third digit is taken only on a number from 10 to 19, so 199 is the highest entry. On 25 the
// key 3 starts a new number, and so does any key on three digits.
INSTANTIATE_TEST_SUITE_P(ThreeDigitRestart, MultiDigitEntryRule, ::testing::Values(
    EntryCase{"TeenThenDigitMakesAHundred", R::ThreeDigitRestart, "", {{'1', "1", 1}, {'1', "11", 11}, {'5', "115", 115}}},
    EntryCase{"KeyOnTwentyOrMoreRestarts", R::ThreeDigitRestart, "", {{'2', "2", 2}, {'5', "25", 25}, {'3', "3", 3}}},
    EntryCase{"FourthKeyStartsANewNumber", R::ThreeDigitRestart, "115", {{'4', "4", 4}}},
    EntryCase{"HighestNumber", R::ThreeDigitRestart, "19", {{'9', "199", 199}}},
    EntryCase{"ALoneZeroIsReplaced", R::ThreeDigitRestart, "", {{'0', "0", 0}, {'1', "1", 1}}},
    EntryCase{"LeadingZeroTextStartsAfresh", R::ThreeDigitRestart, "05", {{'3', "3", 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

// It differs from the restart variant only for a key on 20 to 99: that digit is lost and the field
// emptied. After 2, 5, 3 the field is empty, and the following 7 is an ordinary first digit.
INSTANTIATE_TEST_SUITE_P(ThreeDigitReject, MultiDigitEntryRule, ::testing::Values(
    EntryCase{"EveryNonEmptyEntryIsSpoken", R::ThreeDigitReject, "", {{'1', "1", 1}, {'1', "11", 11}, {'5', "115", 115}}},
    EntryCase{"KeyOnTwentyOrMoreIsRejected", R::ThreeDigitReject, "",
              {{'2', "2", 2}, {'5', "25", 25}, {'3', "", kSilent, true}, {'7', "7", 7}}},
    EntryCase{"FourthKeyStartsANewNumber", R::ThreeDigitReject, "115", {{'4', "4", 4}}},
    EntryCase{"TwoDigitAnswerIsTwoKeys", R::ThreeDigitReject, "", {{'9', "9", 9}, {'0', "90", 90}}},
    EntryCase{"RejectOnNinetyNine", R::ThreeDigitReject, "99", {{'0', "", kSilent, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

// One and two digits stay silent because they may only be the way to a longer number: 1 and 11 say
// nothing, 115 is spoken.
INSTANTIATE_TEST_SUITE_P(ThreeDigitRejectSpeakCompleted, MultiDigitEntryRule, ::testing::Values(
    EntryCase{"OnlyTheThreeDigitNumberIsSpoken", R::ThreeDigitRejectSpeakCompleted, "",
              {{'1', "1"}, {'1', "11"}, {'5', "115", 115}}},
    EntryCase{"RejectSaysNothing", R::ThreeDigitRejectSpeakCompleted, "", {{'2', "2"}, {'5', "25"}, {'3', "", kSilent, true}}},
    EntryCase{"FourthKeyIsSilent", R::ThreeDigitRejectSpeakCompleted, "115", {{'4', "4"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The move comes with the third key, whether it is appended (14 to 140) or rejected (3 on 25). A
// second digit does not move, and a key on 140 begins a new number in the same gap.
INSTANTIATE_TEST_SUITE_P(ThreeDigitRejectGapAdvance, MultiDigitEntryRule, ::testing::Values(
    EntryCase{"AppendedThirdDigitMoves", R::ThreeDigitRejectGapAdvance, "",
              {{'1', "1"}, {'4', "14"}, {'0', "140", 140, false, true}}},
    EntryCase{"RejectedThirdDigitEmptiesAndStillMoves", R::ThreeDigitRejectGapAdvance, "25",
              {{'3', "", kSilent, true, true}}},
    EntryCase{"KeyOnAFullGapStays", R::ThreeDigitRejectGapAdvance, "140", {{'7', "7"}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(MultiDigitEntryDigits, TwoOrThreePerVariant) {
    // Speaking, rejecting and moving on do not change the length; it follows from the two-digit or
    // three-digit family alone.
    EXPECT_EQ(sansu::MaxEntryDigits(R::TwoDigit), 2);
    EXPECT_EQ(sansu::MaxEntryDigits(R::TwoDigitGapAdvance), 2);
    EXPECT_EQ(sansu::MaxEntryDigits(R::TwoDigitSilent), 2);
    EXPECT_EQ(sansu::MaxEntryDigits(R::ThreeDigitRestart), 3);
    EXPECT_EQ(sansu::MaxEntryDigits(R::ThreeDigitReject), 3);
    EXPECT_EQ(sansu::MaxEntryDigits(R::ThreeDigitRejectSpeakCompleted), 3);
    EXPECT_EQ(sansu::MaxEntryDigits(R::ThreeDigitRejectGapAdvance), 3);
}

TEST(MultiDigitEntryKeys, OnlyASingleDigitNameIsAKey) {
    // The digit comes back as a character, not as a number.
    EXPECT_EQ(sansu::EntryKeyDigit("0"), '0');
    EXPECT_EQ(sansu::EntryKeyDigit("9"), '9');
    // The name must be exactly one ASCII digit. The last name is a full-width seven, which looks
    // like a digit but takes several bytes in UTF-8.
    for (const char* name : {"", "10", "a", "-1", " 7", "KakuninnButton", "Answer_Eraser", "７"})
        EXPECT_EQ(sansu::EntryKeyDigit(name), std::nullopt) << "'" << name << "'";
}

TEST(MultiDigitEntrySelection, MovesToTheNextFieldAndWraps) {
    struct Case {
        int selected, fields, next;
    };
    // Besides the plain wrap from 4 to 0 of 5, the edge cases give the first field: nothing
    // selected (-1), an index past the end and no fields at all. Adding one and taking the
    // remainder is not enough: 5 of 5 would give 1, and no fields would divide by zero.
    for (const Case c : {Case{0, 5, 1}, Case{3, 5, 4}, Case{4, 5, 0}, Case{0, 2, 1}, Case{1, 2, 0},
                         Case{-1, 5, 0}, Case{5, 5, 0}, Case{0, 0, 0}, Case{0, 1, 0}})
        EXPECT_EQ(sansu::NextSelection(c.selected, c.fields), c.next) << c.selected << " of " << c.fields;
}

// --- on a real field ----------------------------------------------------------------------

class MultiDigitEntryField : public ::testing::Test {
protected:
    // The name is all that the entry needs from a key, so a bare object will do.
    eng::GameObject& KeyNamed(const std::string& name) { return app.runtime().CreateObject(name); }
    // All clips since the app was built, in playing order. There is no mark here, because each
    // test gets a fresh app.
    std::vector<std::string> Clips() {
        std::vector<std::string> clips;
        for (const auto& play : app.audio().Plays()) clips.push_back(play.clip);
        return clips;
    }
    // Must stay before the field, whose initialiser already uses it.
    eng::HeadlessApp app;
    // The runtime owns the object, so the reference is valid as long as the app lives.
    eng::Text& field = *app.runtime().CreateObject("Field").AddComponent<eng::Text>();
};

TEST_F(MultiDigitEntryField, WritesTheTextAndSpeaksTheNumber) {
    const auto result = sansu::EnterDigitKey(R::TwoDigit, field, KeyNamed("4"), "test");
    // The result is optional and empty for a key that is no digit, so it is checked before its
    // members are read.
    ASSERT_TRUE(result);
    EXPECT_EQ(field.text(), "4");
    EXPECT_EQ(Clips(), std::vector<std::string>{"Raw/4"});
    sansu::EnterDigitKey(R::TwoDigit, field, KeyNamed("0"), "test");
    EXPECT_EQ(field.text(), "40");
    // A full ten has a clip of its own, so 40 ends with that one clip and no second part follows.
    EXPECT_EQ(Clips().back(), "Raw/40");
}

TEST_F(MultiDigitEntryField, ARejectPlaysTheWrongSoundAndEmptiesTheField) {
    field.SetText("25");
    // 25 is above 19, so a third digit cannot be appended.
    const auto result = sansu::EnterDigitKey(R::ThreeDigitReject, field, KeyNamed("3"), "test");
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->rejected);
    EXPECT_EQ(field.text(), "");
    // The list is exact: the wrong sound replaces the spoken number.
    EXPECT_EQ(Clips(), std::vector<std::string>{"Raw/wrong1"});
}

TEST_F(MultiDigitEntryField, TheSilentVariantPlaysNothing) {
    sansu::EnterDigitKey(R::TwoDigitSilent, field, KeyNamed("3"), "test");
    sansu::EnterDigitKey(R::TwoDigitSilent, field, KeyNamed("0"), "test");
    // The 0 is appended to the 3, so the silence does not come from ignored keys.
    EXPECT_EQ(field.text(), "30");
    EXPECT_TRUE(Clips().empty());
}

TEST_F(MultiDigitEntryField, AKeyNamedByNoDigitLogsOnceAndLeavesTheField) {
    field.SetText("4");
    const size_t lines = app.log()->Lines().size();
    // "12" consists of digits but is no single one, so the result is empty.
    EXPECT_FALSE(sansu::EnterDigitKey(R::TwoDigit, field, KeyNamed("12"), "test mode"));
    EXPECT_EQ(field.text(), "4");
    EXPECT_TRUE(Clips().empty());
    // Exactly one line more than before, and the caller's own description must appear in it so
    // that the log tells which mode was concerned.
    EXPECT_EQ(app.log()->Lines().size(), lines + 1);
    EXPECT_TRUE(app.LogContains("test mode"));
}

TEST_F(MultiDigitEntryField, TheCursorGlidesToTheSelectedFieldInTwoTenths) {
    eng::GameObject& cursor = app.runtime().CreateObject("Cursor");
    eng::GameObject& gap = app.runtime().CreateObject("Gap");
    gap.transform().SetPosition({200, -40, 0});
    // Start and target differ in both x and y, so the glide has to move both.
    cursor.transform().SetPosition({0, 100, 0});
    sansu::GlideCursorTo(cursor, gap);
    // Half of the 0.2 s: the cursor must be strictly between the two places, which rules out a
    // jump.
    app.Wait(0.1f);
    EXPECT_GT(cursor.transform().position().x, 0);
    EXPECT_LT(cursor.transform().position().x, 200);
    app.Wait(0.15f);
    // After 0.25 s the comparison is exact, so the glide has to end on the target itself and not
    // merely near it.
    EXPECT_EQ(cursor.transform().position(), (eng::Vec3{200, -40, 0}));

    // The cursor starts where the first glide left it, at (200, -40). The field stands at the
    // origin, so following y as well would end at 0 instead of -40.
    sansu::GlideCursorHorizontallyTo(cursor, field.gameObject());
    app.Wait(0.25f);
    EXPECT_EQ(cursor.transform().position(), (eng::Vec3{0, -40, 0})) << "only x follows the field";
}

} // namespace
