#include "commands/prosettings/player_address.hpp"

#include <algorithm>

#include "commands/prosettings/site.hpp"

namespace vh::prosettings {
namespace {

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return ascii_lower(x) == ascii_lower(y); });
}

// What follows "http://" or "https://", or nothing when the scheme is neither.
std::string_view after_scheme(std::string_view address) {
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (address.size() >= scheme.size() && equal_ignoring_case(address.substr(0, scheme.size()), scheme)) {
            return address.substr(scheme.size());
        }
    }
    return {};
}

}  // namespace

bool is_player_page_address(std::string_view address, std::string_view host) {
    if (host.empty()) return false;
    const std::string_view rest = after_scheme(address);
    // The authority ends at the first "/", "?" or "#"; a user part ("x@") never matches the host.
    const std::size_t end = rest.find_first_of("/?#");
    if (end == std::string_view::npos) return false;
    const std::string_view authority = rest.substr(0, end);
    constexpr std::string_view www = "www.";
    const bool site =
        equal_ignoring_case(authority, host) ||
        (authority.size() == www.size() + host.size() && equal_ignoring_case(authority.substr(0, www.size()), www) &&
         equal_ignoring_case(authority.substr(www.size()), host));
    return site && rest.substr(end).starts_with(players_path);
}

}  // namespace vh::prosettings
