#pragma once
// The shared random source of the app, and throw-away generators seeded from the clock.
#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 5489u) : m_engine(seed) {}
    void Seed(uint64_t seed) { m_engine.seed(seed); }
    // A uniform integer in [lo, hiExclusive); lo when hiExclusive <= lo.
    int Range(int lo, int hiExclusive);
    // A uniform float in [lo, hi]; lo when hi <= lo.
    float RangeFloat(float lo, float hi);

private:
    std::mt19937_64 m_engine;
};

// A generator for one use, seeded from a millisecond tick count (the time-seeded shuffle).
class TickSeededRandom {
public:
    explicit TickSeededRandom(uint32_t tickCountMs) : m_engine(tickCountMs) {}
    // A uniform integer in [lo, hiExclusive); lo when hiExclusive <= lo.
    int Next(int lo, int hiExclusive);

private:
    std::mt19937 m_engine;
};

} // namespace eng
