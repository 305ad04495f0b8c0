/*
 * Supplies the host that pasted addresses are matched against; a failed lookup and an empty
 * variable both end in the built-in name.
 */
#include "commands/prosettings/site.hpp"

#include "platform/env.hpp"

namespace vh::prosettings {
namespace {

constexpr std::string_view default_host = "prosettings.example";

}  // namespace

std::string prosettings_host() {
    const platform::Lookup configured = platform::env_var("VARNHOLT_PROSETTINGS_HOST");
    if (configured.ok() && !configured.value.empty()) return configured.value;
    return std::string(default_host);
}

}  // namespace vh::prosettings
