#pragma once
// Splits work over a few threads: big one-off jobs (decoding pictures, resampling,
// compressing screenshots) that would otherwise stall the first frame.
#include <algorithm>
#include <functional>
#include <thread>
#include <vector>

namespace eng::sdl {

// Threads used for one job: the processor count, at most 8.
inline int WorkerCount() {
    const unsigned n = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(n, 1u, 8u));
}

// Runs work(begin, end) over [0, count) in up to `parts` contiguous pieces, the first on
// the calling thread; returns when all are done.
inline void ParallelFor(int count, int parts, const std::function<void(int, int)>& work) {
    parts = std::clamp(parts, 1, std::max(1, count));
    if (parts == 1) {
        if (count > 0) work(0, count);
        return;
    }
    std::vector<std::thread> threads;
    threads.reserve(static_cast<size_t>(parts - 1));
    const auto begin = [&](int part) { return static_cast<int>(static_cast<long long>(count) * part / parts); };
    for (int part = 1; part < parts; ++part) threads.emplace_back(work, begin(part), begin(part + 1));
    work(0, begin(1));
    for (std::thread& t : threads) t.join();
}

} // namespace eng::sdl
