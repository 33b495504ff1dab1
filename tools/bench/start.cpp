// Prints the median time from starting a program to its first frame, which it prints on the shared clock.
//     bench-start COMMAND
#include <fmt/format.h>

#include <array>

#include "tools/bench/measure.h"

int main(int argc, char** argv) {
    constexpr int kRuns = 15;
    std::vector<double> times;
    for (int run = 0; run < kRuns && argc == 2; ++run) {
        const double start = bench::milliseconds();
        FILE* output = popen(argv[1], "r");  // NOLINT(cert-env33-c)
        std::array<char, 64> line{};
        if (!output || !std::fgets(line.data(), line.size(), output) || pclose(output) != 0) return 1;
        times.push_back(std::stod(line.data()) - start);
    }
    fmt::print("{:.0f}\n", bench::percentile(times, 50));
    return 0;
}
