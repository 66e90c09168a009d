/*
 * Checks the conversions between calendar fields, 100-nanosecond ticks counted from 0001-01-01,
 * and the decimal text that stores an instant. The text is a signed 64-bit number whose low 62
 * bits hold the ticks and whose top two bits mark the kind of time. Decoding and parsing return
 * nullopt on bad input, so callers can tell damage from a real time.
 */
#include "engine/services/date_time.h"

#include <vector>

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(DateTimeEncoding, MatchesTheKnownValue) {
    const int64_t newYear2024 = TicksFromCivil(2024, 1, 1);
    EXPECT_EQ(newYear2024, 638'396'640'000'000'000);
    // Setting bit 63 makes the number negative: 638396640000000000 - 2^63 = -8584975396854775808.
    EXPECT_EQ(EncodeLocalDateTime({newYear2024, 0}), "-8584975396854775808");
    // The offset is not part of the text: the instant is kept in UTC.
    EXPECT_EQ(EncodeLocalDateTime({newYear2024, 540}), "-8584975396854775808");
    EXPECT_EQ(DecodeDateTimeTicks("-8584975396854775808"), newYear2024);
}

struct CivilCase { int year, month, day, hour, minute, second; };

class DateTimeRoundTrip : public testing::TestWithParam<CivilCase> {};

// Goes from fields to ticks and back, then from ticks to text and back, so an error in either
// direction shows.
TEST_P(DateTimeRoundTrip, CivilTicksAndTextAgree) {
    const CivilCase c = GetParam();
    const int64_t ticks = TicksFromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second);
    const CivilTime back = CivilFromTicks(ticks);
    EXPECT_EQ(back.year, c.year);
    EXPECT_EQ(back.month, c.month);
    EXPECT_EQ(back.day, c.day);
    EXPECT_EQ(back.hour, c.hour);
    EXPECT_EQ(back.minute, c.minute);
    EXPECT_EQ(back.second, c.second);

    const std::string text = EncodeLocalDateTime({ticks, 540});
    EXPECT_EQ(text.front(), '-');
    EXPECT_EQ(DecodeDateTimeTicks(text), ticks);
}

// The cases include the first and last representable seconds, a leap day in a century year, and
// the day after February in 2100, which isn't a leap year.
INSTANTIATE_TEST_SUITE_P(DateTime, DateTimeRoundTrip,
                         testing::Values(CivilCase{1, 1, 1, 0, 0, 0}, CivilCase{1970, 1, 1, 0, 0, 0},
                                         CivilCase{2000, 2, 29, 12, 34, 56}, CivilCase{2024, 1, 1, 0, 0, 0},
                                         CivilCase{2100, 3, 1, 23, 59, 59}, CivilCase{9999, 12, 31, 23, 59, 59}));

TEST(DateTimeCivil, KnownTicksAndDaysAcrossLeapRules) {
    EXPECT_EQ(TicksFromCivil(1, 1, 1), 0);
    EXPECT_EQ(TicksFromCivil(1970, 1, 1), 621'355'968'000'000'000);
    EXPECT_EQ(TicksFromCivil(2000, 3, 1) - TicksFromCivil(2000, 2, 28), 2 * kTicksPerDay); // 2000 is leap
    EXPECT_EQ(TicksFromCivil(1900, 3, 1) - TicksFromCivil(1900, 2, 28), 1 * kTicksPerDay); // 1900 is not
    EXPECT_EQ(TicksFromCivil(9999, 12, 31, 23, 59, 59) + kTicksPerSecond - 1, kMaxDateTimeTicks);

    // A tick short of midnight still belongs to the day before.
    const CivilTime lastTick = CivilFromTicks(TicksFromCivil(2024, 3, 1) - 1);
    EXPECT_EQ(lastTick.month, 2);
    EXPECT_EQ(lastTick.day, 29);
    EXPECT_EQ(lastTick.hour, 23);
    EXPECT_EQ(lastTick.second, 59);
}

TEST(DateTimeDecode, AcceptsTheUtcAndPlainForms) {
    const int64_t ticks = TicksFromCivil(2026, 12, 26, 9, 30);
    // Bit 62 marks the UTC form. The number stays positive, and decoding must drop the bit to get
    // the ticks back.
    const auto utcForm = static_cast<int64_t>(static_cast<uint64_t>(ticks) | (uint64_t{1} << 62));
    EXPECT_EQ(DecodeDateTimeTicks(std::to_string(utcForm)), ticks);
    EXPECT_EQ(DecodeDateTimeTicks(std::to_string(ticks)), ticks);
    EXPECT_EQ(DecodeDateTimeTicks("0"), 0);
}

TEST(DateTimeDecode, RejectsDamagedText) {
    // One tick too many must be refused both as a plain number and with the local bit set, so the
    // range check has to come after the flag bits are removed.
    const int64_t pastTheEnd = kMaxDateTimeTicks + 1;
    const auto localPastTheEnd = static_cast<int64_t>(static_cast<uint64_t>(pastTheEnd) | (uint64_t{1} << 63));
    // "-1" parses as a number, but all its bits are set, so its 62 tick bits are far above the
    // maximum. The last entry splits its literal so that the 3 isn't read as part of the octal
    // escape, and passes the length so the zero byte stays in.
    const std::vector<std::string> damaged = {"", "abc", "-", "12x", "99999999999999999999", "-99999999999999999999", " -1",
                                   "-1 ", "+5", "1e5", "0x10", "5\n", "-1", std::to_string(pastTheEnd),
                                   std::to_string(localPastTheEnd), std::string("12\0" "3", 4)};
    for (const std::string& text : damaged) {
        EXPECT_EQ(DecodeDateTimeTicks(text), std::nullopt) << '"' << text << '"';
    }
}

// Encoding clamps to the valid range, so an instant before year 1 or after 9999 can't spill into
// the flag bits and still decodes.
TEST(DateTimeEncoding, PinsInstantsOutsideTheRange) {
    EXPECT_EQ(DecodeDateTimeTicks(EncodeLocalDateTime({-5, 0})), 0);
    EXPECT_EQ(DecodeDateTimeTicks(EncodeLocalDateTime({kMaxDateTimeTicks + 100, 0})), kMaxDateTimeTicks);
}

TEST(DateTimeParseCivilUtc, ReadsTheCommandLineForm) {
    EXPECT_EQ(ParseCivilUtc("2026-12-26 09:30"), TicksFromCivil(2026, 12, 26, 9, 30));
    EXPECT_EQ(ParseCivilUtc("2024-02-29 23:59"), TicksFromCivil(2024, 2, 29, 23, 59));
    EXPECT_EQ(ParseCivilUtc("0001-01-01 00:00"), 0);
}

// The form has fixed widths and separators, and the fields are checked against the calendar: 2026
// has no February 29, April has no 31st, and hour 24 is refused.
TEST(DateTimeParseCivilUtc, RejectsBadForms) {
    for (const char* text : {"", "2026-12-26", "2026-12-26 9:30", "2026-12-26T09:30", "2026/12/26 09:30",
                             "2026-12-26 09:30:00", " 2026-12-26 09:30", "2026-12-26 09:30 ", "2026-13-01 00:00",
                             "2026-00-01 00:00", "2026-12-00 00:00", "2026-02-29 00:00", "2026-04-31 00:00",
                             "2026-12-26 24:00", "2026-12-26 23:60", "0000-01-01 00:00", "+026-12-26 09:30",
                             "2026-1a-26 09:30", "2026-12-26 -9:30"}) {
        EXPECT_EQ(ParseCivilUtc(text), std::nullopt) << '"' << text << '"';
    }
}

} // namespace
} // namespace eng
