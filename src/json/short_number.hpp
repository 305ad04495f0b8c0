#pragma once
// Checks a JSON number of up to 16 characters in one look at 16 bytes, with
// no loop over its digits: where a reader meets millions of short numbers,
// a loop per digit costs more than reading the text. Always inlined, since a
// call costs as much as the check. Where the processor has
// no 16-byte compares, every number is left to the caller's own reader.

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vh::json {

// A run of number characters at `p`: its length, at most 16, and whether it
// is a number the check takes. The length is known before the verdict, so a
// reader measuring values in a chain need not wait for the verdict.
struct ShortNumber {
    std::size_t length;
    bool ok;
};

#if defined(__SSE2__)

namespace detail {

[[gnu::always_inline]] inline __m128i load16(const char* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Bit i set where byte i of the 16 is no ASCII digit: less '0', it is 10 or
// more.
[[gnu::always_inline]] inline std::uint32_t non_digit_bits(__m128i x) {
    const __m128i ten = _mm_set1_epi8(10);
    const __m128i from_zero = _mm_sub_epi8(x, _mm_set1_epi8('0'));
    return std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(from_zero, ten), ten)));
}

[[gnu::always_inline]] inline std::uint32_t byte_bits(__m128i x, char c) {
    return std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_set1_epi8(c))));
}

// The index of the lowest set bit of a 16-bit mask; 16 when there is none.
[[gnu::always_inline]] inline std::size_t first_bit(std::uint32_t mask16) {
    return std::uint32_t(__builtin_ctz(mask16 | (1u << 16)));
}

}  // namespace detail

// An unsigned integer: digits, no leading zero. Reads 16 bytes from `p`; the
// number ends at the first byte that is no digit, where the length stops at
// 16: the caller checks the byte after the number is no digit.
[[gnu::always_inline]] inline ShortNumber short_unsigned(const char* p) {
    const std::size_t length = detail::first_bit(detail::non_digit_bits(detail::load16(p)));
    // Bitwise, so the checks take no branch: a digit other than '0' first, or
    // "0" alone.
    const bool ok = (std::uint32_t(std::uint8_t(p[0]) - '1') < 9) | (length == 1);
    return {length, ok};
}

// A non-negative number in the form digits(.digits)?, without leading zeros.
// Reads 16 bytes from `p`; the number ends at the first byte that is no digit
// and no '.', where the length stops at 16: the caller checks the byte after
// the number is none of those and no exponent.
[[gnu::always_inline]] inline ShortNumber short_number(const char* p) {
    const __m128i x = detail::load16(p);
    const std::uint32_t others = detail::non_digit_bits(x), dots = detail::byte_bits(x, '.');
    const std::uint32_t ends = others ^ dots;  // neither digit nor dot
    const std::size_t length = detail::first_bit(ends);
    const std::uint32_t dots_in_run = dots & (ends - 1);
    // Each term is 0 when its rule holds: a digit first, one dot at most and
    // a digit after it (within the 16 bytes: a dot in the last one has none),
    // no '0' before another digit at the start.
    const std::uint32_t broken = (others & 1u) | (dots_in_run & (dots_in_run - 1)) |
                                 ((dots_in_run << 1) & (others | (1u << 16))) |
                                 (std::uint32_t(p[0] == '0') & ~(others >> 1));
    return {length, broken == 0};
}

#else

inline ShortNumber short_unsigned(const char*) { return {0, false}; }
inline ShortNumber short_number(const char*) { return {0, false}; }

#endif

}  // namespace vh::json
