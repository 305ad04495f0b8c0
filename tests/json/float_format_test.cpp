/*
 * Checks the JSON text of floating-point numbers: each finite value gets the shortest decimal that
 * reads back as itself, whole numbers keep a ".0", and NaN and the infinities become null.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "json/codec.hpp"

namespace {

using vh::json::format_float;

TEST(FloatFormat, ShortestTextThatReadsBack) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},       {16.666668f, "16.666668"}, {12.0f, "12.0"},
        {0.0f, "0.0"},       {-0.0f, "-0.0"},           {-2.5f, "-2.5"},
        {1e-45f, "1e-45"},   {0.0001f, "0.0001"},       {0.00001f, "0.00001"},
        {0.000001f, "1e-6"}, {1234567.0f, "1234567.0"}, {1e12f, "1000000000000.0"},
        {1e13f, "1e13"},     {1.5e20f, "1.5e20"},       {3.4028235e38f, "3.4028235e38"},
        {100.0f, "100.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_float(c.value), c.text) << c.text;
        // Float comparison takes -0.0 and 0.0 as equal, so only the text check above catches a
        // lost sign.
        EXPECT_EQ(std::strtof(format_float(c.value).c_str(), nullptr), c.value) << c.text;
    }
}

TEST(FloatFormat, NonFiniteValuesAreNull) {
    EXPECT_EQ(vh::json::to_text(std::numeric_limits<float>::quiet_NaN()), "null");
    EXPECT_EQ(vh::json::to_text(std::numeric_limits<float>::infinity()), "null");
    EXPECT_EQ(vh::json::to_text(-std::numeric_limits<double>::infinity()), "null");
}

TEST(FloatFormat, DoublesKeepTheirOwnShortestForm) {
    EXPECT_EQ(vh::json::format_double(0.1), "0.1");
    // Widening 0.1f keeps the float's rounding error, so as a double it needs 17 digits.
    EXPECT_EQ(vh::json::format_double(double(0.1f)), "0.10000000149011612");
    // Doubles are still plain at 1e15 and use an exponent at 1e16; floats change over between 1e12
    // and 1e13.
    EXPECT_EQ(vh::json::format_double(1e16), "1e16");
    EXPECT_EQ(vh::json::format_double(1e15), "1000000000000000.0");
}

}  // namespace
