#include "support/cost.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <fstream>

namespace vh::test {
namespace {

// A field of /proc/self/status in bytes ("VmHWM:   1234 kB"); 0 when absent.
std::size_t status_bytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::stoull(line.substr(field.size() + 1)) * 1024;
    return 0;
}

// Processor time of this thread: what the work costs, whatever else the machine runs.
double thread_seconds() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

bool reset_peak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return bool(clear);
}

}  // namespace

Cost cost_of(const std::function<void()>& work, int runs) {
    Cost best{1e300, 0};
    for (int i = 0; i < runs; ++i) {
        const bool peak_known = reset_peak();
        const std::size_t before = status_bytes("VmRSS");
        const double start = thread_seconds();
        work();
        const double seconds = thread_seconds() - start;
        const std::size_t peak = peak_known ? status_bytes("VmHWM") : 0;
        best.seconds = std::min(best.seconds, seconds);
        best.peak_bytes = std::max(best.peak_bytes, peak > before ? peak - before : 0);
    }
    return best;
}

void expect_linear(const std::function<std::string(std::size_t)>& make,
                   const std::function<void(const std::string&)>& work, std::size_t n, double bytes_factor) {
    const std::string small = make(n);
    const std::string large = make(n * 10);
    // A quadratic reader fails every time; a burst of memory traffic from
    // elsewhere on the machine only now and then, so it gets two more tries.
    Cost small_cost, large_cost;
    for (int attempt = 0; attempt < 3; ++attempt) {
        small_cost = cost_of([&] { work(small); }, 5);
        large_cost = cost_of([&] { work(large); }, 5);
        if (large_cost.seconds <= 20 * std::max(small_cost.seconds, 1e-4)) break;
    }
    EXPECT_LE(large_cost.seconds, 20 * std::max(small_cost.seconds, 1e-4))
        << small.size() << " bytes: " << small_cost.seconds << " s; " << large.size()
        << " bytes: " << large_cost.seconds << " s";
    EXPECT_LE(large_cost.peak_bytes, bytes_factor * double(large.size()) + (4 << 20))
        << large.size() << " bytes took " << large_cost.peak_bytes << " bytes at peak";
}

}  // namespace vh::test
