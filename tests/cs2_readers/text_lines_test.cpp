#include <gtest/gtest.h>

#include "commands/cs2/text_lines.hpp"
#include "commands/cs2/unicode_case.hpp"

namespace {

using namespace vh::cs2;

TEST(TrimUnicodeSpace, Cases) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"  a b\t\r", "a b"},
        {"\xC2\xA0x\xE3\x80\x80", "x"},  // no-break space, ideographic space
        {"\xE2\x80\xA8 x \xC2\x85", "x"},  // line separator, next line
        {"\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},  // a byte-order mark is not white space
        {"\xE2\x80\x8Bx", "\xE2\x80\x8Bx"},  // nor is a zero-width space
        {"\x1Fx", "\x1Fx"},  // nor a unit separator
        {" \r\n\t", ""},
        {"\xD0\xB0", "\xD0\xB0"},
    };
    for (const auto& c : cases) EXPECT_EQ(trim_unicode_space(c.in), c.out) << c.in;
}

TEST(ContentLines, SkipsBlankAndCommentLines) {
    ContentLines lines("a\r\n\n  // note\n/\n  b //x\r\n\xEF\xBB\xBF// kept\nlast");
    std::vector<std::string> got;
    while (auto line = lines.next()) got.emplace_back(*line);
    EXPECT_EQ(got, (std::vector<std::string>{"a", "/", "b //x", "\xEF\xBB\xBF// kept", "last"}));
}

TEST(UnicodeCase, FullMappingBeyondAscii) {
    EXPECT_EQ(to_upper_full("stra\xC3\x9F"
                            "e"),
              "STRASSE");  // ß -> SS
    EXPECT_EQ(to_lower_full("\xCE\x9F\xCE\xA3"), "\xCE\xBF\xCF\x82");  // ΟΣ -> ος (final sigma)
    EXPECT_EQ(to_upper_full("\xD1\x84_mouse1"), "\xD0\xA4_MOUSE1");  // ф -> Ф
    EXPECT_EQ(to_lower_full("\xC4\xB0"), "i\xCC\x87");  // İ -> i + combining dot
    EXPECT_EQ(to_lower_full("CL_CrossHair"), "cl_crosshair");
    EXPECT_TRUE(equals_ignore_ascii_case("PaTh", "path"));
    EXPECT_FALSE(equals_ignore_ascii_case("paths", "path"));
}

}  // namespace
