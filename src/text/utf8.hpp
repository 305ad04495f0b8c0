#pragma once
// UTF-8 checks and repair for text that comes from files, tools and the network.

#include <string>
#include <string_view>

namespace vh::text {

// True when `bytes` is well-formed UTF-8 (no overlongs, surrogates or values past U+10FFFF).
bool is_valid_utf8(std::string_view bytes);

// The text with every ill-formed sequence replaced by U+FFFD, one per maximal bad subpart.
std::string to_utf8_lossy(std::string_view bytes);

}  // namespace vh::text
