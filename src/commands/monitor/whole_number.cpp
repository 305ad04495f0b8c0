#include "commands/monitor/whole_number.hpp"

#include <cmath>
#include <cstdio>

namespace vh::monitor {

std::string whole(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    // printf rounds an exact half to even, and every float is exact in a double.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", double(value));
    return buf;
}

}  // namespace vh::monitor
