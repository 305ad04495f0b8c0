#pragma once
// Time differences and float conversions that stop at the ends of the range.

#include <cmath>
#include <cstdint>

namespace vh::session {

inline std::uint64_t saturating_sub(std::uint64_t a, std::uint64_t b) { return a > b ? a - b : 0; }

// Truncates toward zero; NaN and negatives give 0, values past the range the maximum.
inline std::uint64_t truncate_to_u64(float value) {
    if (!(value > 0.0f)) return 0;
    if (value >= 18446744073709551616.0f) return UINT64_MAX;
    return std::uint64_t(value);
}

}  // namespace vh::session
