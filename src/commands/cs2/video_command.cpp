// Placeholder bodies: arguments are read as the command table says; the work
// answers that it is not built yet.
#include <string>
#include <vector>

#include "lib/command_handlers.hpp"

namespace vh::commands {

std::string write_video_config(CommandContext& ctx) {
    (void)ctx.args.required<std::string>("userdataCfgPath");
    (void)ctx.args.required<json::Value>("config");
    throw CommandError("not built yet: write_video_config");
}

}  // namespace vh::commands
