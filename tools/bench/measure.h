/*
 * Readings of the clock, this process's memory and its CPU time as plain doubles, with a
 * percentile to sum up repeated ones.
 */
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <vector>

namespace bench {

/// On a clock that all processes share.
inline double milliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline double percentile(std::vector<double> values, double percent) {
    // The rank is cut down, not interpolated: 15 values at 50 percent give 0.5 * 14 = 7, the
    // eighth smallest.
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(percent / 100 * static_cast<double>(values.size() - 1)));
}

inline double peakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

inline double residentMebibytes() {
    double pages = 0;
    // The second read overwrites the first, which leaves the second field, the resident pages.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(getpagesize()) / (1 << 20);
}

inline double cpuMilliseconds() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

}  // namespace bench
