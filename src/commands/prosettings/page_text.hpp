#pragma once
// Plain-text helpers for scraping a page: exact substring searches, Unicode
// white space and ASCII case folding. All work on UTF-8 bytes and never fail on
// ill-formed input (a stray byte is simply no white space).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vh::prosettings {

// The text between the first `start` and the first `end` after it.
std::optional<std::string> text_between(std::string_view text, std::string_view start, std::string_view end);

// Byte length of the Unicode White_Space character that begins at `at`, or 0.
std::size_t white_space_length_at(std::string_view text, std::size_t at);

// `text` without Unicode White_Space at either end.
std::string_view trim_white_space(std::string_view text);

// ASCII letters lowered. The rule texts compared after lowering are ASCII, and
// no other character lowers to one of their letters, so full Unicode lowering
// would give the same comparisons.
std::string ascii_lower(std::string_view text);

}  // namespace vh::prosettings
