/*
 * Prints elapsed-time lines to stderr until the final mark turns printing off through an atomic
 * flag.
 */
#include "engine/core/startup_trace.h"

#include <time.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace eng {
namespace {

double MonotonicSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::atomic<bool> g_on{std::getenv("SANSU_STARTUP_TRACE") != nullptr};

void Print(const char* what) {
    // Set by the first printed mark, which therefore shows about 0 ms.
    static const double first = MonotonicSeconds();
    const double now = MonotonicSeconds();
    std::fprintf(stderr, "startup: %-30s %7.1f ms (monotonic %.6f)\n", what, (now - first) * 1e3, now);
}

} // namespace

void StartupMark(const char* what) {
    if (g_on.load(std::memory_order_relaxed)) Print(what);
}

void StartupDone(const char* what) {
    // The exchange lets one caller print, even if several threads arrive together.
    if (g_on.exchange(false)) Print(what);
}

} // namespace eng
