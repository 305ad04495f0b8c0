#pragma once
// Control characters in text bound for the game's and Steam's files.

#include <cstddef>
#include <string_view>

namespace vh::text {

// The byte offset of the first control character (U+0000..U+001F, U+007F,
// U+0080..U+009F) in UTF-8 `text` that is not one of the ASCII `allowed`;
// npos when there is none.
std::size_t find_control_character(std::string_view text, std::string_view allowed = {});

}  // namespace vh::text
