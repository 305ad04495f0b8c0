/*
 * Counts the processors set in the affinity mask, falling back to the machine's count when the
 * call fails.
 */
#include "platform/processors.hpp"

#include <sched.h>

#include <thread>

namespace vh::platform {

unsigned usable_processors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) return unsigned(count);
    }
    const unsigned machine = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the count is unknown.
    return machine > 0 ? machine : 1;
}

}  // namespace vh::platform
