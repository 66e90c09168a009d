#pragma once
// Date-time values as 100-nanosecond ticks since 0001-01-01 00:00 (proleptic Gregorian),
// and the 64-bit text encoding the progress store keeps them in.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;
// The last representable instant: 9999-12-31 23:59:59.9999999.
inline constexpr int64_t kMaxDateTimeTicks = 3'155'378'975'999'999'999;

struct DateTime {
    int64_t utcTicks = 0;     // the instant, in UTC
    int utcOffsetMinutes = 0; // local offset at that instant (local = utc + offset)

    int64_t LocalTicks() const { return utcTicks + int64_t{utcOffsetMinutes} * 60 * kTicksPerSecond; }
};

// Ticks of a UTC civil date and time. Fields are not range-checked beyond what the
// arithmetic needs; callers pass real dates.
int64_t TicksFromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

struct CivilTime { int year, month, day, hour, minute, second; };
CivilTime CivilFromTicks(int64_t ticks);

// Text of a local date-time: the decimal signed 64-bit value whose top bit marks a local
// time and whose low 62 bits hold the UTC ticks. 2024-01-01 00:00 UTC -> "-8584975396854775808".
std::string EncodeLocalDateTime(const DateTime& value);

// Reads such a text back to its UTC ticks. Also accepts the UTC form (bit 62 set) and the
// plain form (no kind bits). Empty, malformed, out-of-range or trailing-garbage text gives
// no value; it never throws.
std::optional<int64_t> DecodeDateTimeTicks(std::string_view text);

// Parses "YYYY-MM-DD HH:MM" (as given on the command line) as a UTC instant.
std::optional<int64_t> ParseCivilUtc(std::string_view text);

} // namespace eng
