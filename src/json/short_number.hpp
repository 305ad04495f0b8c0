#pragma once
// Checks a JSON number of up to 15 characters in one look at 16 bytes, with
// no loop over its digits: where a reader meets millions of short numbers,
// a loop per digit costs more than reading the text. Always inlined, since a
// call costs as much as the check. Where the processor has
// no 16-byte compares, every number is left to the caller's own reader.

#include <bit>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vh::json {

#if defined(__SSE2__)

namespace detail {

// Bit i set where byte i of the 16 is an ASCII digit, a '.' or a '-'.
struct ByteClasses {
    std::uint32_t digit, dot, minus;
};

[[gnu::always_inline]] inline ByteClasses classify16(const char* p) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // Signed compares: bytes from 0x80 are negative and never digits.
    const __m128i digit =
        _mm_and_si128(_mm_cmpgt_epi8(x, _mm_set1_epi8('0' - 1)), _mm_cmplt_epi8(x, _mm_set1_epi8('9' + 1)));
    return {std::uint32_t(_mm_movemask_epi8(digit)), std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_set1_epi8('.')))),
            std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_set1_epi8('-'))))};
}

}  // namespace detail

// The length of the unsigned integer at `p` (digits, no leading zero), or 0
// when there is none or it runs to 16 digits. Reads 16 bytes from `p`; the
// number ends at the first byte that is no digit.
[[gnu::always_inline]] inline std::size_t short_unsigned_length(const char* p) {
    const std::uint32_t digits = detail::classify16(p).digit;
    const auto length = std::size_t(std::countr_one(digits));
    const bool ok = length >= 1 && length <= 15 && (p[0] != '0' || length == 1);
    return ok ? length : 0;
}

// The length of the number at `p` in the form -?digits(.digits)?, without
// leading zeros, or 0 when there is none or it runs to 16 characters. Reads
// 16 bytes from `p`; the number ends at the first byte that is no digit and
// no '.', and the caller checks that byte is no exponent.
[[gnu::always_inline]] inline std::size_t short_number_length(const char* p) {
    const detail::ByteClasses c = detail::classify16(p);
    const std::uint32_t sign = c.minus & 1u;
    const auto length = std::size_t(std::countr_one(c.digit | c.dot | sign));
    const std::uint32_t dots = c.dot & ((1u << length) - 1);
    const auto int_end = std::size_t(dots ? std::countr_zero(dots) : int(length));
    const bool ok = length <= 15 && int_end > sign && (dots & (dots - 1)) == 0 && (dots == 0 || int_end + 1 < length) &&
                    (p[sign] != '0' || int_end - sign == 1);
    return ok ? length : 0;
}

#else

inline std::size_t short_unsigned_length(const char*) { return 0; }
inline std::size_t short_number_length(const char*) { return 0; }

#endif

}  // namespace vh::json
