// Routes a read the emulated store cannot answer to the Linux source of its root.
#include "platform/registry_fallback.hpp"

namespace vh::platform::registry {

std::vector<std::string_view> split_key_path(std::string_view path) {
    std::vector<std::string_view> names;
    while (!path.empty()) {
        std::size_t cut = path.find('\\');
        std::string_view name = path.substr(0, cut);
        if (!name.empty()) names.push_back(name);
        if (cut == std::string_view::npos) break;
        path.remove_prefix(cut + 1);
    }
    return names;
}

std::optional<FallbackKey> fallback_key(Hive hive, std::string_view path) {
    return hive == Hive::current_user ? steam_fallback_key(path) : os_fallback_key(path);
}

}  // namespace vh::platform::registry
