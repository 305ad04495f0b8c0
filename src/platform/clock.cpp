/*
 * Turns the system clock into whole Unix milliseconds or seconds; a clock before 1970 gives 0
 * instead of wrapping.
 */
#include "platform/clock.hpp"

#include <chrono>

namespace vh::platform {

std::uint64_t unix_millis() {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return ms < 0 ? 0 : std::uint64_t(ms);
}

std::uint64_t unix_seconds() { return unix_millis() / 1000; }

}  // namespace vh::platform
