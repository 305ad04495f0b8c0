/*
 * Pins down how the text of a table cell becomes a number, a flag, a code or a resolution. The
 * number parsers take the whole text or give no value, the name lookups fall back to a default
 * code, and a resolution judges width and height apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "commands/prosettings/cell_rules.hpp"

namespace {

using namespace vh::prosettings;

// One plus sign and leading zeros are accepted. 4294967295 is the largest 32-bit value, and one
// more gives no value instead of wrapping to 0.
TEST(CellRules, Unsigned) {
    const struct {
        const char* text;
        std::optional<std::uint32_t> value;
    } cases[] = {
        {"800", 800u},      {"+800", 800u},   {"0800", 800u},  {"4294967295", 4294967295u},
        {"4294967296", {}}, {"1,600", {}},    {"800 DPI", {}}, {"1000Hz", {}},
        {"-5", {}},         {" 800", {}},     {"+", {}},       {"", {}},
        {"++1", {}},        {"\xD9\xA1", {}},  // an Arabic-Indic digit is no ASCII digit
    };
    for (const auto& c : cases) EXPECT_EQ(parse_unsigned(c.text), c.value) << c.text;
}

// A number outside the range of float is still a value: 1e40 becomes infinity and 1e-50 becomes 0.
// Leftover text, as in `1.5x`, gives none.
TEST(CellRules, Decimal) {
    const struct {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"0.45", 0.45f},
        {"1e-1", 0.1f},
        {"-3", -3.0f},
        {"+2.5", 2.5f},
        {"1.", 1.0f},
        {".5", 0.5f},
        {"2E+2", 200.0f},
        {"1e40", std::numeric_limits<float>::infinity()},
        {"-1e400", -std::numeric_limits<float>::infinity()},
        {"1e-50", 0.0f},
        {"0.1000000000000000055511151231257827", 0.1f},
        {"INF", std::numeric_limits<float>::infinity()},
        {"-Infinity", -std::numeric_limits<float>::infinity()},
        {"0,45", {}},
        {"1.5x", {}},
        {" 1", {}},
        {".", {}},
        {"e5", {}},
        {"1e", {}},
        {"1e+", {}},
        {"--1", {}},
        {"nan(1)", {}},
        {"0x10", {}},
        {"", {}},
        {"infinite", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_decimal(c.text), c.value) << c.text;
    // NaN is unequal even to itself, so it cannot be a row of the table above.
    ASSERT_TRUE(parse_decimal("NaN").has_value());
    EXPECT_TRUE(std::isnan(*parse_decimal("NaN")));
}

TEST(CellRules, FlagsAndNames) {
    for (const char* yes : {"Yes", "TRUE", "Enabled", "1"}) EXPECT_TRUE(parse_flag(yes)) << yes;
    // Whatever is not a known yes counts as no, even `On` and a `yes ` with a trailing blank.
    for (const char* no : {"No", "0", "On", "yes ", ""}) EXPECT_FALSE(parse_flag(no)) << no;

    // Case does not matter. Unknown text gives 4, the code of Classic Static, and so does the
    // digit `2`, which is not read as a code.
    const struct {
        const char* text;
        std::uint32_t style;
    } styles[] = {{"Default", 0}, {"Default Static", 1}, {"classic", 2}, {"Classic Dynamic", 3},
                  {"LEGACY", 5},  {"Classic Static", 4}, {"2", 4},       {"", 4}};
    for (const auto& c : styles) EXPECT_EQ(crosshair_style_from_name(c.text), c.style) << c.text;

    // The fallback here is 5, a code that none of the named colors has.
    const struct {
        const char* text;
        std::uint32_t color;
    } colors[] = {{"Red", 0}, {"green", 1}, {"YELLOW", 2}, {"Blue", 3}, {"Cyan", 4}, {"4", 5}, {"Pink", 5}};
    for (const auto& c : colors) EXPECT_EQ(crosshair_color_from_name(c.text), c.color) << c.text;
}

// The text splits at the first x, so `1920x1080x2` keeps its width but `1080x2` is no height.
// Blanks around a number are dropped, a tab is not: `1280\tx 960` loses its width alone.
TEST(CellRules, Resolution) {
    const struct {
        const char* text;
        std::optional<std::uint32_t> width, height;
    } cases[] = {
        {"1280 x 960", 1280u, 960u},
        {"1280X960", 1280u, 960u},
        {"1920x1080x2", 1920u, {}},
        {"1280x", 1280u, {}},
        {"x960", {}, 960u},
        {"Native", {}, {}},
        {"1280\xC3\x97"
         "960",
         {},
         {}},  // the multiplication sign is no "x"
        {"1280\tx 960", {}, 960u},
    };
    for (const auto& c : cases) {
        const Resolution r = parse_resolution(c.text);
        EXPECT_EQ(r.width, c.width) << c.text;
        EXPECT_EQ(r.height, c.height) << c.text;
    }
}

}  // namespace
