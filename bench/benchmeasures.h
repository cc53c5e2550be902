// What the benchmarks measure beside the time the benchmark library keeps:
// wall seconds since a moment, processor seconds, the peak of memory.
#pragma once
#include <sys/resource.h>

#include <chrono>

namespace benchmeasures {

using steady = std::chrono::steady_clock;

inline double secondssince(steady::time_point start) {
    return std::chrono::duration<double>(steady::now() - start).count();
}

// User and system seconds of this process (RUSAGE_SELF) or of its ended
// children (RUSAGE_CHILDREN).
inline double cpuseconds(int who = RUSAGE_SELF) {
    rusage usage{};
    ::getrusage(who, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The highest resident memory of this process so far.
inline long peakkilobytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace benchmeasures
