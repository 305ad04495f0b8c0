#pragma once
// The recorder's clock: unix milliseconds, or scripted readings for tests.

#include <cstdint>

namespace vh::session {

// The system clock in whole unix milliseconds (0 before 1970). When
// VARNHOLT_SESSION_CLOCK holds comma-separated readings, each call takes the
// next one and the last repeats.
std::uint64_t unix_time_ms();

}  // namespace vh::session
