#pragma once
// What one run of some work costs: the processor time of the calling thread
// (so a busy machine does not count) and the peak memory it adds (the
// process's resident high-water mark, reset before the run).

#include <cstddef>
#include <functional>
#include <string>

namespace vh::test {

struct Cost {
    double seconds = 0;  // processor time
    std::size_t peak_bytes = 0;  // 0 when the system cannot report it
};

// The shortest time and the largest peak of `runs` runs of `work`.
Cost cost_of(const std::function<void()>& work, int runs = 3);

// Checks that `work(n)` grows linearly: ten times the input may cost at most
// twenty times the time, and its peak memory stays within `bytes_factor`
// times the input's size (plus a little for the allocator). `make(n)` builds
// the input outside the measurement.
void expect_linear(const std::function<std::string(std::size_t)>& make,
                   const std::function<void(const std::string&)>& work, std::size_t n, double bytes_factor);

}  // namespace vh::test
