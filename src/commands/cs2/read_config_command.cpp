// Placeholder bodies: arguments are read as the command table says; the work
// answers that it is not built yet.
#include <string>
#include <vector>

#include "lib/command_handlers.hpp"

namespace vh::commands {

std::string read_current_config(CommandContext& ctx) {
    (void)ctx.args.optional<std::string>("cfgPath");
    (void)ctx.args.optional<std::string>("userdataCfgPath");
    throw CommandError("not built yet: read_current_config");
}

}  // namespace vh::commands
