#pragma once
// The link opener's address rule.

#include <string_view>

namespace vh::host {

// Addresses the opener accepts when opening is allowed:
// "^((mailto:\w+)|(tel:\w+)|(https?://\w+)).+".
bool is_openable_address(std::string_view address);

}  // namespace vh::host
