#pragma once
// How soon a page whose web process ended is loaded again.

#include <cstdint>

namespace vh::host {

struct ReloadPacing {
    // An end this soon after the previous one counts as one of a series.
    std::int64_t series_gap_us = 10'000'000;
    // The wait before the second reload of a series; each further one waits twice as
    // long, up to the longest.
    unsigned first_wait_ms = 500;
    unsigned longest_wait_ms = 30000;

    // The wait before the reload after an end at `now_us`, given the previous end (0 for
    // none) and the wait before the previous reload: none the first time, so a single end
    // is mended at once, and doubling while the ends follow each other closely, so a page
    // that kills its process as it loads cannot keep the processors busy.
    unsigned wait_ms(std::int64_t now_us, std::int64_t previous_end_us, unsigned previous_wait_ms) const;
};

}  // namespace vh::host
