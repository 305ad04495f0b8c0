// Placeholder bodies: arguments are read as the command table says; the work
// answers that it is not built yet.
#include <string>
#include <vector>

#include "lib/command_handlers.hpp"

namespace vh::commands {

std::string get_cs2_launch_options(CommandContext& ctx) {
    (void)ctx.args.required<std::string>("steamPath");
    (void)ctx.args.required<std::string>("steamId");
    throw CommandError("not built yet: get_cs2_launch_options");
}

std::string set_cs2_launch_options(CommandContext& ctx) {
    (void)ctx.args.required<std::string>("steamPath");
    (void)ctx.args.required<std::string>("steamId");
    (void)ctx.args.required<std::string>("options");
    throw CommandError("not built yet: set_cs2_launch_options");
}

std::string check_steam_cloud_sync(CommandContext& ctx) {
    (void)ctx;
    throw CommandError("not built yet: check_steam_cloud_sync");
}

}  // namespace vh::commands
