#pragma once
// Downloads one player page: a fresh client per call, any HTTP status accepted,
// the body decoded as UTF-8 with each bad sequence replaced by U+FFFD.

#include <chrono>
#include <string>

#include "commands/prosettings/site.hpp"

namespace vh::prosettings {

struct FetchedPage {
    std::string text;  // the page
    std::string error;  // the command's error text; empty on success
    bool ok() const { return error.empty(); }
};

// Blocks its thread for the whole download; `limit` applies to the head and again to the body.
FetchedPage fetch_page(const std::string& address, std::chrono::milliseconds limit = page_time_limit);

}  // namespace vh::prosettings
