#pragma once
// Full Unicode case mapping (root locale), as setting and key names need it:
// "ß" upper-cases to "SS", a final sigma lower-cases to "ς".

#include <string>
#include <string_view>

namespace vh::cs2 {

std::string to_lower_full(std::string_view utf8);
void append_lower_full(std::string& out, std::string_view utf8);
// True for ASCII text without capitals, which lower-casing leaves as it is.
bool is_lower_ascii(std::string_view text);
std::string to_upper_full(std::string_view utf8);

// True when `text` equals `ascii_word` with ASCII letters compared without case.
bool equals_ignore_ascii_case(std::string_view text, std::string_view ascii_word);

}  // namespace vh::cs2
