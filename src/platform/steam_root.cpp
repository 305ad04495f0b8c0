#include "platform/steam_root.hpp"

#include "platform/env.hpp"

namespace vh::platform {

std::vector<std::string> steam_root_candidates() {
    const Lookup home = env_var("HOME");
    if (!home.ok() || home.value.empty()) return {};
    return {
        join_path(home.value, ".local/share/Steam"),
        join_path(home.value, ".steam/steam"),
        join_path(home.value, ".var/app/com.valvesoftware.Steam/.local/share/Steam"),
    };
}

}  // namespace vh::platform
