/*
 * Draws random bytes and spells them as printable Z85 text, which gives the key for one launch.
 */
#include "host/invoke_key.hpp"

#include <array>
#include <cstdint>
#include <stdexcept>

#include "platform/random.hpp"

namespace vh::host {

namespace {
constexpr std::string_view z85_alphabet =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*?&<>()[]{}@%$#";
}

std::string z85_encode(std::span<const std::byte> bytes) {
    if (bytes.size() % 4 != 0) throw std::invalid_argument("z85: length is not a multiple of four");
    std::string out;
    out.reserve(bytes.size() / 4 * 5);
    for (std::size_t at = 0; at < bytes.size(); at += 4) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | std::to_integer<std::uint32_t>(bytes[at + i]);
        char group[5];
        for (int digit = 4; digit >= 0; --digit) {
            // Digits come out least significant first, so the group fills from its end. 85^5
            // exceeds 2^32, so five digits hold any four bytes: 00 00 00 56 in hex is 86 and
            // becomes "00011".
            group[digit] = z85_alphabet[value % 85];
            value /= 85;
        }
        out.append(group, 5);
    }
    return out;
}

std::string make_invoke_key() {
    std::array<std::byte, 16> bytes{};
    platform::fill_random(bytes);
    return z85_encode(bytes);
}

}  // namespace vh::host
