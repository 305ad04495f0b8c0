/*
 * Passes the command table through unchanged and leaves the app untouched.
 */
#include "host/startup_hooks.hpp"

namespace vh::host {

std::span<const CommandSpec> startup_command_table() { return command_table(); }

void install_startup_hooks(App&) {}

}  // namespace vh::host
