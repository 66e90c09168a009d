/*
 * Supplies frame time, wall-clock time and a millisecond counter, either from the system or under
 * manual control. A manual clock moves only through BeginFrame and SetNow, so its readings are
 * repeatable.
 */
#include "engine/services/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/log.h"

namespace eng {
namespace {

// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// Steady time does not jump when the system date is changed, so it suits measuring intervals.
int64_t SteadyNowNs() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

// tm_gmtoff is in seconds east of UTC: 19800 gives 330 minutes. A failed conversion counts as UTC.
int LocalUtcOffsetMinutes(std::time_t at) {
    std::tm local{};
    if (localtime_r(&at, &local) == nullptr) return 0;
    return static_cast<int>(local.tm_gmtoff / 60);
}

} // namespace

Clock Clock::System() {
    Clock clock;
    clock.m_startSteadyNs = SteadyNowNs();
    return clock;
}

Clock Clock::Manual(int64_t utcTicks, int utcOffsetMinutes) {
    Clock clock;
    clock.m_manual = true;
    clock.m_manualUtcTicks = utcTicks;
    clock.m_manualOffsetMinutes = utcOffsetMinutes;
    return clock;
}

void Clock::BeginFrame(float deltaSeconds) {
    m_deltaTime = deltaSeconds;
    m_time += deltaSeconds;
    ++m_frameCount;
}

DateTime Clock::Now() const {
    if (m_manual) {
        // Set at frame time 2.0 and read at 3.5, the manual clock returns the set time plus 1.5 s.
        const auto elapsed = static_cast<int64_t>(std::llround((m_time - m_manualSetAtTime) * kTicksPerSecond));
        return {m_manualUtcTicks + elapsed, m_manualOffsetMinutes};
    }
    using namespace std::chrono;
    const auto now = system_clock::now();
    // One tick is 100 ns, hence the 1/10,000,000 ratio.
    const int64_t sinceEpoch = duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(now.time_since_epoch()).count();
    return {kUnixEpochTicks + sinceEpoch, LocalUtcOffsetMinutes(system_clock::to_time_t(now))};
}

uint32_t Clock::TickCountMs() const {
    // Wraps around like a 32-bit millisecond counter.
    const int64_t ms = m_manual ? std::llround(m_time * 1000.0) : (SteadyNowNs() - m_startSteadyNs) / 1'000'000;
    // The cast keeps the low 32 bits, so the count restarts after about 49.7 days.
    return static_cast<uint32_t>(ms);
}

void Clock::SetNow(int64_t utcTicks, int utcOffsetMinutes) {
    if (!m_manual) {
        LogWarning("Clock: SetNow ignored, the system clock cannot be set");
        return;
    }
    m_manualUtcTicks = utcTicks;
    m_manualOffsetMinutes = utcOffsetMinutes;
    // Remembering the frame time makes Now count only what passes after this call.
    m_manualSetAtTime = m_time;
}

} // namespace eng
