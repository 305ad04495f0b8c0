#pragma once
// Path text helpers for '/'-separated paths; nothing is canonicalised.

#include <optional>
#include <string>
#include <string_view>

namespace vh::platform {

// The folder holding `path`, ignoring trailing and repeated separators:
// "/a/b/" and "/a//b" give "/a", "/a" gives "/". nullopt for "/", "" and a
// single relative name, which have no parent to walk to.
std::optional<std::string> parent_path(std::string_view path);

}  // namespace vh::platform
