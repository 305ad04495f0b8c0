#include "commands/prosettings/player_address.hpp"

#include <algorithm>
#include <string>
#include <vector>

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

bool has_control_character(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

// How many dots a segment stands for: 1 for "." or "%2e", 2 for "..", ".%2e", "%2e." or
// "%2e%2e", 0 for anything else.
int dots_in(std::string_view segment) {
    int dots = 0;
    while (!segment.empty()) {
        if (segment.front() == '.') {
            segment.remove_prefix(1);
        } else if (segment.size() >= 3 && equal_ignoring_case(segment.substr(0, 3), "%2e")) {
            segment.remove_prefix(3);
        } else {
            return 0;
        }
        if (++dots > 2) return 0;
    }
    return dots;
}

// `path` with its "." and ".." segments resolved as the HTTP client does before it sends the
// request; "%2e" counts as a dot, as a server may decode it.
std::string without_dot_segments(std::string_view path) {
    std::vector<std::string_view> kept;
    bool ends_in_folder = false;  // the last segment was a dot segment: the path names a folder
    std::size_t start = path.starts_with('/') ? 1 : 0;
    for (;;) {
        const std::size_t slash = path.find('/', start);
        const std::string_view segment = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        const int dots = dots_in(segment);
        if (dots == 2 && !kept.empty()) kept.pop_back();
        if (dots == 0) kept.push_back(segment);
        ends_in_folder = dots != 0;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    std::string out;
    for (std::string_view segment : kept) {
        out += '/';
        out += segment;
    }
    if (ends_in_folder || out.empty()) out += '/';
    return out;
}

}  // namespace

bool is_player_page_address(std::string_view address, std::string_view host) {
    if (host.empty() || has_control_character(address)) return false;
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
    if (!site) return false;
    const std::string_view after_authority = rest.substr(end);
    const std::string_view path = after_authority.substr(0, after_authority.find_first_of("?#"));
    return without_dot_segments(path).starts_with(players_path);
}

}  // namespace vh::prosettings
