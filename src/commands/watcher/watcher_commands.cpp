// Placeholder bodies: arguments are read as the command table says; the work
// answers that it is not built yet.
#include <string>
#include <vector>

#include "lib/command_handlers.hpp"

namespace vh::commands {

std::string start_cs2_watcher(CommandContext& ctx) {
    (void)ctx.args.required<std::string>("cfgPath");
    (void)ctx.args.required<std::string>("userdataCfgPath");
    throw CommandError("not built yet: start_cs2_watcher");
}

std::string stop_cs2_watcher(CommandContext& ctx) {
    (void)ctx;
    throw CommandError("not built yet: stop_cs2_watcher");
}

}  // namespace vh::commands
