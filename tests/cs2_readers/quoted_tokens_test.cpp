/*
 * Checks how one line is cut into tokens: spaces and tabs separate outside quotes, while a
 * carriage return or a Unicode space stays in the token.
 */
#include <gtest/gtest.h>

#include "commands/cs2/quoted_tokens.hpp"

namespace {

using vh::cs2::split_quoted_tokens;
using Tokens = std::vector<std::string>;

// An opening quote inside a word joins it, but a closing quote ends the token. Empty tokens are
// dropped, and backslashes are not unescaped.
TEST(SplitQuotedTokens, Cases) {
    const struct {
        const char* line;
        Tokens tokens;
    } cases[] = {
        {"", {}},
        {"a  b", {"a", "b"}},
        {"\"key\"\t\t\"value\"", {"key", "value"}},
        {"\"\"", {}},
        {"\"a\" \"\" \"b\"", {"a", "b"}},
        {"\"two words\"", {"two words"}},
        {"\"tab\tinside\"", {"tab\tinside"}},
        {"pre\"fix\" rest", {"prefix", "rest"}},
        {"\"one\"two", {"one", "two"}},
        {"\"open ended", {"open ended"}},
        {"\"C:\\\\Games\\\\Steam\"", {"C:\\\\Games\\\\Steam"}},
        {"a\rb\r", {"a\rb\r"}},
        {"\xE2\x80\x83x\xC2\xA0y", {"\xE2\x80\x83x\xC2\xA0y"}},
        {"bind \"MOUSE1\" \"+attack\"", {"bind", "MOUSE1", "+attack"}},
    };
    for (const auto& c : cases) EXPECT_EQ(split_quoted_tokens(c.line), c.tokens) << c.line;
}

}  // namespace
