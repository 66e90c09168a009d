/*
 * Converts calendar fields to 100-nanosecond ticks and back, and reads and writes instants as
 * text. Calendar work goes through day counts relative to 1970-01-01, which kDaysToUnixEpoch
 * shifts to the tick origin in year 1. The two text readers answer bad input with an empty
 * optional, while the tick functions trust the caller to pass real dates. Nothing here keeps state
 * between calls.
 */
#include "engine/services/date_time.h"

#include <charconv>
#include <system_error>

namespace eng {
namespace {

// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kDaysToUnixEpoch = 719'162;
constexpr uint64_t kLocalKindBit = uint64_t{1} << 63;
// Drops bits 62 and 63, the kind bits. kMaxDateTimeTicks is below 2^62, so no valid instant loses
// a bit.
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t year, int month, int day) {
    // Years are counted from March here, so a leap day comes last and needs no special case;
    // January and February belong to the year before.
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146'097 + dayOfEra - 719'468;
}

struct CivilDate { int64_t year; int month; int day; };

CivilDate CivilFromDays(int64_t days) {
    days += 719'468;
    const int64_t era = (days >= 0 ? days : days - 146'096) / 146'097;
    const int64_t dayOfEra = days - era * 146'097;
    // Leap days are taken out before dividing by 365. The last day of an era, 146096, becomes
    // 145999 and gives year 399; dividing it directly would give 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// Rounds down, not towards zero, for a positive divisor: -1 tick lies in day -1, which keeps the
// time of day in CivilFromTicks from going negative.
int64_t FloorDiv(int64_t value, int64_t divisor) {
    const int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Reads exactly `width` decimal digits at text[pos].
std::optional<int> ReadDigits(std::string_view text, size_t pos, size_t width) {
    // There is no bounds check, so the caller must know that pos + width fits in the text. Signs
    // and spaces are refused like any other non-digit.
    int value = 0;
    for (size_t i = pos; i < pos + width; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

} // namespace

int64_t TicksFromCivil(int year, int month, int day, int hour, int minute, int second) {
    const int64_t days = DaysFromCivil(year, month, day) + kDaysToUnixEpoch;
    const int64_t seconds = int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
    return days * kTicksPerDay + seconds * kTicksPerSecond;
}

CivilTime CivilFromTicks(int64_t ticks) {
    const int64_t days = FloorDiv(ticks, kTicksPerDay);
    const int64_t secondOfDay = (ticks - days * kTicksPerDay) / kTicksPerSecond;
    const CivilDate date = CivilFromDays(days - kDaysToUnixEpoch);
    return {static_cast<int>(date.year), date.month, date.day, static_cast<int>(secondOfDay / 3600),
            static_cast<int>(secondOfDay / 60 % 60), static_cast<int>(secondOfDay % 60)};
}

std::string EncodeLocalDateTime(const DateTime& value) {
    // Instants outside the representable range are pinned to its ends so the text always reads back.
    int64_t ticks = value.utcTicks;
    if (ticks < 0) ticks = 0;
    if (ticks > kMaxDateTimeTicks) ticks = kMaxDateTimeTicks;
    // The top bit makes the printed number negative. The UTC offset is not stored, so only the
    // instant can be read back.
    const uint64_t bits = static_cast<uint64_t>(ticks) | kLocalKindBit;
    return std::to_string(static_cast<int64_t>(bits));
}

std::optional<int64_t> DecodeDateTimeTicks(std::string_view text) {
    int64_t raw = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, raw);
    // An overflowing number sets the error, and the stop test refuses leftovers, as in "12x".
    if (error != std::errc() || stop != end) return std::nullopt;
    const auto ticks = static_cast<int64_t>(static_cast<uint64_t>(raw) & kTicksMask);
    if (ticks > kMaxDateTimeTicks) return std::nullopt;
    return ticks;
}

std::optional<int64_t> ParseCivilUtc(std::string_view text) {
    // "YYYY-MM-DD HH:MM"
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':')
        return std::nullopt;
    const auto year = ReadDigits(text, 0, 4);
    const auto month = ReadDigits(text, 5, 2);
    const auto day = ReadDigits(text, 8, 2);
    const auto hour = ReadDigits(text, 11, 2);
    const auto minute = ReadDigits(text, 14, 2);
    if (!year || !month || !day || !hour || !minute) return std::nullopt;
    // The month must be tested before DaysInMonth runs, because that indexes its table with month
    // - 1. "2023-02-29" fails here, as that February has 28 days.
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month) ||
        *hour > 23 || *minute > 59)
        return std::nullopt;
    return TicksFromCivil(*year, *month, *day, *hour, *minute);
}

} // namespace eng
