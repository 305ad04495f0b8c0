/*
 * Converts cell text to typed values by checking the syntax first and only then passing the digits
 * to std::from_chars, which by itself refuses a leading "+" and stops quietly at trailing text.
 * The number rules answer nullopt for text that does not fit, while the flag and name rules fall
 * back to a fixed value. Words are compared whole after ascii_lower. White space at the ends is
 * not skipped, so callers pass trimmed text. The functions share no state.
 */
#include "commands/prosettings/cell_rules.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "commands/prosettings/page_text.hpp"

namespace vh::prosettings {
namespace {

// Plain comparisons keep this independent of the locale and well defined for the negative char
// values that UTF-8 bytes can have, unlike std::isdigit.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Returns `at` unchanged when no digit stands there, which is how callers notice an empty run.
std::size_t skip_digits(std::string_view text, std::size_t at) {
    while (at < text.size() && is_digit(text[at])) ++at;
    return at;
}

// Whether `text` (sign already removed) is digits with an optional point and
// at least one digit, then an optional exponent.
bool is_decimal_syntax(std::string_view text) {
    const std::size_t whole_end = skip_digits(text, 0);
    std::size_t at = whole_end;
    std::size_t digits = whole_end;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction_end = skip_digits(text, at + 1);
        // Digits on both sides of the point count together, so "5." and ".5" pass but "." alone
        // leaves 0 and is refused.
        digits += fraction_end - (at + 1);
        at = fraction_end;
    }
    if (digits == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        const std::size_t exponent_end = skip_digits(text, at);
        // An exponent mark must be followed by a digit: "1e" and "1e+" are refused.
        if (exponent_end == at) return false;
        at = exponent_end;
    }
    return at == text.size();
}

// For a number too large or too small for f32: whether it is too large. The
// decimal exponent of its first non-zero digit decides.
bool overflows(std::string_view text) {
    // Relies on is_decimal_syntax having passed: after the mark come only an optional sign and
    // digits.
    const std::size_t exponent_at = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, exponent_at);
    long long exponent = 0;
    if (exponent_at != std::string_view::npos) {
        std::string_view digits = text.substr(exponent_at + 1);
        const bool negative = !digits.empty() && digits[0] == '-';
        if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.remove_prefix(1);
        // The cap keeps a very long exponent from overflowing; one billion times ten still fits in
        // long long.
        for (char c : digits) exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
        if (negative) exponent = -exponent;
    }
    // Without a point, find gives npos and the minimum puts the point just after the last digit.
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return false;
    // The power of ten of the first non-zero digit: "250" has point 3 and first 0, giving 2;
    // "0.004" has point 1 and first 4, giving -3.
    const long long position = first < point ? (long long)(point - first) - 1 : -(long long)(first - point);
    // Numbers outside the float range lie far from 1, so the sign is enough: "1e39" gives 39, too
    // large; "0.1e-50" gives -51, too small.
    return position + exponent > 0;
}

// Only `text` is lowered, so the names in a table must be written in lower case to match.
template <std::size_t N>
std::optional<std::uint32_t> index_of(std::string_view text,
                                      const std::array<std::pair<std::string_view, std::uint32_t>, N>& names) {
    const std::string lowered = ascii_lower(text);
    for (const auto& [name, value] : names)
        if (lowered == name) return value;
    return std::nullopt;
}

}  // namespace

std::optional<std::uint32_t> parse_unsigned(std::string_view text) {
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty() || skip_digits(text, 0) != text.size()) return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Only digits reach this point, so what fails here is a value above 4294967295.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> parse_decimal(std::string_view text) {
    bool negative = false;
    std::string_view body = text;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    // The words are handled before the syntax check, which would refuse them. A sign before "nan"
    // is accepted and dropped.
    const std::string word = ascii_lower(body);
    if (word == "inf" || word == "infinity")
        return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    if (word == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (!is_decimal_syntax(body)) return std::nullopt;

    float value = 0.0f;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    // from_chars leaves `value` untouched when out of range, so the result is chosen here:
    // infinity or zero, with the sign added below.
    if (error == std::errc::result_out_of_range)
        value = overflows(body) ? std::numeric_limits<float>::infinity() : 0.0f;
    else if (error != std::errc() || end != body.data() + body.size()) return std::nullopt;
    return negative ? -value : value;
}

bool parse_flag(std::string_view text) {
    const std::string lowered = ascii_lower(text);
    return lowered == "yes" || lowered == "1" || lowered == "true" || lowered == "enabled";
}

std::uint32_t crosshair_style_from_name(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, std::uint32_t>, 5> names{
        {{"default", 0}, {"default static", 1}, {"classic", 2}, {"classic dynamic", 3}, {"legacy", 5}}};
    // An unknown name gives 4, which no table entry uses; the caller still gets a number, not a
    // null.
    return index_of(text, names).value_or(4);
}

std::uint32_t crosshair_color_from_name(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, std::uint32_t>, 5> names{
        {{"red", 0}, {"green", 1}, {"yellow", 2}, {"blue", 3}, {"cyan", 4}}};
    return index_of(text, names).value_or(5);
}

Resolution parse_resolution(std::string_view text) {
    std::string compact;
    for (char c : text)
        if (c != ' ') compact += c;
    compact = ascii_lower(compact);
    const std::size_t x = compact.find('x');
    if (x == std::string::npos) return {};
    const std::string_view view(compact);
    // The sides are judged separately: "1280x" gives a width and a null height, and "1920x1080x60"
    // loses its height because "1080x60" is not all digits.
    return {parse_unsigned(view.substr(0, x)), parse_unsigned(view.substr(x + 1))};
}

}  // namespace vh::prosettings
