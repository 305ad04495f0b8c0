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

}  // namespace vh::cs2
