/*
 * Picks the prefix for system paths from the environment and joins absolute paths below it.
 */
#include "platform/sysroot.hpp"

#include "platform/env.hpp"

namespace vh::platform {

std::string sysroot() {
    Lookup root = env_var("VARNHOLT_SYSROOT");
    if (!root.ok() || root.value.empty()) return "/";
    return root.value;
}

// Leading slashes go first, so "/proc/cpuinfo" is joined as the relative "proc/cpuinfo".
std::string under_root(std::string_view root, std::string_view absolute) {
    while (!absolute.empty() && absolute.front() == '/') absolute.remove_prefix(1);
    if (root.empty()) root = "/";
    return join_path(root, absolute);
}

}  // namespace vh::platform
