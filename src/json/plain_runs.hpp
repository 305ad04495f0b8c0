#pragma once
// Runs of plain characters in a text, found eight bytes at a time: the reader and
// the writer copy such a run whole rather than a character at a time.

#include <cstdint>
#include <cstring>
#include <string_view>

namespace vh::json {

inline constexpr std::uint64_t high_bits = 0x8080808080808080ull;

// Nonzero when any of the eight bytes is below 0x20, '"' or '\\'.
inline std::uint64_t quote_backslash_or_control(std::uint64_t w) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    const auto has_zero_byte = [](std::uint64_t v) { return (v - ones) & ~v & high_bits; };
    const std::uint64_t below_space = (w - ones * 0x20) & ~w & high_bits;
    return below_space | has_zero_byte(w ^ (ones * '"')) | has_zero_byte(w ^ (ones * '\\'));
}

// Length of the leading run of `s` in which neither a word of eight bytes nor a byte of
// the tail stops it.
template <class WordStops, class ByteStops>
std::size_t leading_run(std::string_view s, WordStops word_stops, ByteStops byte_stops) {
    std::size_t at = 0;
    for (std::uint64_t w; at + sizeof w <= s.size(); at += sizeof w) {
        std::memcpy(&w, s.data() + at, sizeof w);
        if (word_stops(w)) break;
    }
    while (at < s.size() && !byte_stops(static_cast<unsigned char>(s[at]))) ++at;
    return at;
}

}  // namespace vh::json
