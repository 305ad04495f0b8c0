#pragma once
// Where pro players' pages come from and how they are downloaded.

#include <chrono>
#include <string>
#include <string_view>

namespace vh::prosettings {

// The pro-settings site's host name (no scheme): $VARNHOLT_PROSETTINGS_HOST
// when set and not empty, else the built-in default.
std::string prosettings_host();

// Every accepted address's path starts with this.
inline constexpr std::string_view players_path = "/players/";

// The browser identification every download sends.
inline constexpr std::string_view page_user_agent =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36";

// Applied twice per download: to the response head, then to the body.
inline constexpr std::chrono::seconds page_time_limit{15};

// A longer page is refused rather than held in memory.
inline constexpr std::size_t max_page_bytes = std::size_t(16) << 20;

}  // namespace vh::prosettings
