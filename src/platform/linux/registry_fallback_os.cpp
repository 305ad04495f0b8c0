// The operating system's HKLM keys on Linux. No source answers yet.
#include "platform/registry_fallback.hpp"

namespace vh::platform::registry {

std::optional<FallbackKey> os_fallback_key(std::string_view path) {
    (void)path;
    return std::nullopt;
}

}  // namespace vh::platform::registry
