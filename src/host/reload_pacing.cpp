/*
 * Doubles the reload wait within a series of ends and drops it to zero outside one.
 */
#include "host/reload_pacing.hpp"

#include <algorithm>

namespace vh::host {

unsigned ReloadPacing::wait_ms(std::int64_t now_us, std::int64_t previous_end_us, unsigned previous_wait_ms) const {
    const bool in_series = previous_end_us != 0 && now_us - previous_end_us < series_gap_us;
    if (!in_series) return 0;
    // Testing against half the limit first keeps the doubling from overflowing: by default 16000
    // gives 30000, and the clamp lifts 0 to 500.
    const unsigned doubled = previous_wait_ms > longest_wait_ms / 2 ? longest_wait_ms : previous_wait_ms * 2;
    return std::clamp(doubled, std::min(first_wait_ms, longest_wait_ms), longest_wait_ms);
}

}  // namespace vh::host
