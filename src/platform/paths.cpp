/*
 * Finds a parent folder by searching backwards through the text, without touching the file system.
 */
#include "platform/paths.hpp"

namespace vh::platform {

std::optional<std::string> parent_path(std::string_view path) {
    std::size_t end = path.find_last_not_of('/');
    if (end == std::string_view::npos) return std::nullopt;  // "" or only separators
    const std::size_t slash = path.rfind('/', end);
    if (slash == std::string_view::npos) return std::nullopt;
    // Skips repeated separators: for "/a//b/", end is 4, slash 3 and parent_end 1, giving "/a".
    const std::size_t parent_end = path.find_last_not_of('/', slash);
    if (parent_end == std::string_view::npos) return std::string("/");
    return std::string(path.substr(0, parent_end + 1));
}

}  // namespace vh::platform
