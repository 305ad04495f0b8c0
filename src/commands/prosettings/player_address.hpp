#pragma once
// The test of a pasted player-page address: parsed, never searched, so an address
// that merely mentions the site (in its query, say) cannot send the download elsewhere.

#include <string_view>

namespace vh::prosettings {

// True when `address` is http or https, holds no control character, its authority
// is exactly `host` or "www." + `host` (host as configured, with its port when it
// has one; letter case ignored), and its path starts with "/players/" once its
// dot segments are resolved, as the request will name it.
bool is_player_page_address(std::string_view address, std::string_view host);

}  // namespace vh::prosettings
