// Placeholder bodies: arguments are read as the command table says; the work
// answers that it is not built yet.
#include <string>
#include <vector>

#include "lib/command_handlers.hpp"

namespace vh::commands {

std::string analyze_hardware(CommandContext& ctx) {
    (void)ctx;
    throw CommandError("not built yet: analyze_hardware");
}

std::string recommend_video_settings(CommandContext& ctx) {
    (void)ctx.args.required<json::Value>("analysis");
    throw CommandError("not built yet: recommend_video_settings");
}

}  // namespace vh::commands
