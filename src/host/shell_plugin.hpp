#pragma once
// The link opener's address rule.

#include <cstddef>
#include <string_view>

namespace vh::host {

// Longer addresses are refused before they are looked at: no real link comes
// near it, and the system's handler would get the whole text.
inline constexpr std::size_t max_openable_address_bytes = 8192;

// Addresses the opener accepts when opening is allowed: "mailto:", "tel:",
// "http://" or "https://", then a letter, digit or "_", then at least one more
// character that is not a line break. Read in one pass; within the length cap.
bool is_openable_address(std::string_view address);

}  // namespace vh::host
