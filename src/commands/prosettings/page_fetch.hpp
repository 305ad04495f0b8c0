#pragma once
// Downloads one player page: a fresh client per call, any HTTP status accepted,
// the body decoded as UTF-8 with each bad sequence replaced by U+FFFD.

#include <string>

namespace vh::prosettings {

struct FetchedPage {
    std::string text;   // the page
    std::string error;  // the command's error text; empty on success
    bool ok() const { return error.empty(); }
};

// Blocks its thread for the whole download.
FetchedPage fetch_page(const std::string& address);

}  // namespace vh::prosettings
