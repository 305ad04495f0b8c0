#include <gtest/gtest.h>

#include <vector>

#include "host/reload_pacing.hpp"

namespace vh::host {
namespace {

// The waits before the reloads after ends at the given times (in seconds).
std::vector<unsigned> waits_after_ends_at(const std::vector<double>& seconds) {
    const ReloadPacing pacing;
    std::vector<unsigned> waits;
    std::int64_t previous_end = 0;
    unsigned previous_wait = 0;
    for (double at : seconds) {
        const auto now = static_cast<std::int64_t>(at * 1e6);
        previous_wait = pacing.wait_ms(now, previous_end, previous_wait);
        previous_end = now;
        waits.push_back(previous_wait);
    }
    return waits;
}

TEST(ReloadPacing, OneEndIsMendedAtOnceAndASeriesWaitsEverLongerUpToItsBound) {
    EXPECT_EQ(waits_after_ends_at({5}), (std::vector<unsigned>{0}));
    // Ends that follow each other closely: doubling from half a second to 30 seconds at most.
    EXPECT_EQ(waits_after_ends_at({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
              (std::vector<unsigned>{0, 500, 1000, 2000, 4000, 8000, 16000, 30000, 30000, 30000, 30000, 30000}));
    // Ten quiet seconds end a series; the next end is mended at once again.
    EXPECT_EQ(waits_after_ends_at({1, 2, 3, 13.5, 14}), (std::vector<unsigned>{0, 500, 1000, 0, 500}));
}

}  // namespace
}  // namespace vh::host
