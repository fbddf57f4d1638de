#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

/// What the benchmarks share. They compare things measured in one run, never a time with a fixed figure.
namespace bench {

/// Seconds that the best of a few runs of the work took: the others were disturbed.
template <class Work>
double Seconds(Work&& work, int runs = 5)
{
    double best = 1e300;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

/// Ends a benchmark whose work went wrong: its times would mean nothing.
inline void Require(bool condition, const char* what)
{
    if (condition)
        return;
    std::printf("FAILED: %s\n", what);
    std::exit(2);
}

/// Prints figures beside their bounds, and gives the program's exit code.
class Report {
public:
    void Add(const char* what, double figure, double bound)
    {
        const bool met = figure <= bound;
        std::printf("%-76s %8.2f  (at most %g)%s\n", what, figure, bound, met ? "" : "  NOT MET");
        std::fflush(stdout);
        m_allMet = m_allMet && met;
    }
    int ExitCode() const { return m_allMet ? 0 : 1; }

private:
    bool m_allMet = true;
};

} // namespace bench
