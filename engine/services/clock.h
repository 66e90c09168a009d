#pragma once
// Frame time and wall-clock time. The app reads time only through this class so that
// tests and scripted runs can drive it by hand.
#include <cstdint>
#include "engine/services/date_time.h"

namespace eng {

class Clock {
public:
    // A clock that follows the real system time.
    static Clock System();
    // A clock that only moves when told to: starts at the given instant.
    static Clock Manual(int64_t utcTicks, int utcOffsetMinutes = 0);

    // Frame time.
    double Time() const { return m_time; }            // seconds since start
    float DeltaTime() const { return m_deltaTime; }   // seconds of the current frame
    int64_t FrameCount() const { return m_frameCount; }
    void BeginFrame(float deltaSeconds);              // called by the frame loop

    // Wall clock: the current local date and time (with its UTC offset).
    DateTime Now() const;
    // Milliseconds since the clock started (the seed of time-seeded generators).
    uint32_t TickCountMs() const;

    bool IsManual() const { return m_manual; }
    // Manual clocks only: jump the wall clock (frame time is unaffected).
    void SetNow(int64_t utcTicks, int utcOffsetMinutes);

private:
    bool m_manual = false;
    double m_time = 0;
    float m_deltaTime = 0;
    int64_t m_frameCount = 0;
    int64_t m_manualUtcTicks = 0; // wall clock at m_manualSetAtTime
    double m_manualSetAtTime = 0;
    int m_manualOffsetMinutes = 0;
    int64_t m_startSteadyNs = 0;  // system clocks: steady time at creation
};

} // namespace eng
