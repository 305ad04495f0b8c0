#pragma once
// The line tokenizer shared by every reader and writer of the game's and Steam's
// text files.

#include <string>
#include <string_view>
#include <vector>

namespace vh::cs2 {

// Tabs and spaces separate tokens outside double quotes; a quoted run belongs
// to one token, and text standing right before its opening quote joins it. An
// empty quoted run yields no token, no escape is interpreted, and an
// unterminated quoted run still yields its token.
std::vector<std::string> split_quoted_tokens(std::string_view line);

// The split of Steam's own key-value files (localconfig.vdf, sharedconfig.vdf):
// as split_quoted_tokens, but inside quotes Steam writes a quote as \" and a
// backslash as \\, which stand for the one character; any other backslash is
// kept as it is. A quoted run is a token even when empty ("" is a value).
std::vector<std::string> split_steam_tokens(std::string_view line);

// A value as Steam writes it inside quotes: each quote and backslash escaped.
std::string escape_steam_value(std::string_view value);

// The same split for readers of many lines: tokens are views into the line or
// into a buffer the tokenizer reuses, valid until the next split and while the
// line lives, so no line allocates.
class QuotedTokenizer {
public:
    const std::vector<std::string_view>& split(std::string_view line);

private:
    std::string text_;  // joined tokens, their quote characters taken out
    std::vector<std::string_view> tokens_;
};

}  // namespace vh::cs2
