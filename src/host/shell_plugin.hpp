#pragma once
// The link opener's address rule.

#include <cstddef>
#include <string_view>

namespace vh::host {

// Longer addresses are refused before they are looked at: no real link comes
// near it, and the system's handler would get the whole text.
inline constexpr std::size_t max_openable_address_bytes = 8192;

// True when the text holds a control character: C0 (below U+0020), DEL or C1
// (U+0080 to U+009F, as UTF-8).
bool has_control_character(std::string_view text);

// Addresses the opener accepts when opening is allowed: "mailto:", "tel:",
// "http://" or "https://", then a letter, digit or "_", then at least one more
// character, and no control character anywhere: the system's handler would get
// a line break or a NUL as they are. Read in one pass; within the length cap.
bool is_openable_address(std::string_view address);

}  // namespace vh::host
