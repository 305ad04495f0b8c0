/*
 * Answers whether a page may call a host command. The command's grants are searched for one that
 * fits both the window and the origin; a name without grants is refused.
 */
#include "host/grants.hpp"

namespace vh::host {
namespace {

// Label patterns may end in "*"; otherwise they match the whole label.
bool label_matches(std::string_view pattern, std::string_view label) {
    // A lone "*" leaves an empty prefix and so matches every label, while an empty pattern matches
    // only an empty label.
    if (!pattern.empty() && pattern.back() == '*') return label.starts_with(pattern.substr(0, pattern.size() - 1));
    return pattern == label;
}

}  // namespace

bool Grants::allows(std::string_view command, std::string_view window_label, bool from_app_origin) const {
    const auto it = table_.find(command);
    if (it == table_.end()) return false;
    for (const Grant& grant : it->second)
        if (label_matches(grant.window_label, window_label) && (from_app_origin || !grant.app_origin_only)) return true;
    return false;
}

std::string not_allowed_by_acl(std::string_view command) {
    return "Command " + std::string(command) + " not allowed by ACL";
}

}  // namespace vh::host
