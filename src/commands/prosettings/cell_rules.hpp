#pragma once
// The rules that turn a cell's text into a setting. Each gives nothing when the
// text does not fit, except the flag and the two name rules, which always answer.

#include <cstdint>
#include <optional>
#include <string_view>

namespace vh::prosettings {

// An optional "+" then ASCII digits only (leading zeros allowed), within 32 bits.
std::optional<std::uint32_t> parse_unsigned(std::string_view text);

// Standard decimal float syntax (optional sign, digits with an optional point,
// optional exponent) or inf / infinity / nan in any case; nearest f32.
std::optional<float> parse_decimal(std::string_view text);

// "yes", "1", "true" or "enabled" in any case.
bool parse_flag(std::string_view text);

// default 0, default static 1, classic 2, classic dynamic 3, legacy 5, else 4.
std::uint32_t crosshair_style_from_name(std::string_view text);

// red 0, green 1, yellow 2, blue 3, cyan 4, else 5.
std::uint32_t crosshair_color_from_name(std::string_view text);

struct Resolution {
    std::optional<std::uint32_t> width;
    std::optional<std::uint32_t> height;
};

// "1280 x 960" / "1280X960": blanks removed, split at the first "x", each side unsigned.
Resolution parse_resolution(std::string_view text);

}  // namespace vh::prosettings
