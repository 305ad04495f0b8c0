// Placeholder bodies: arguments are read as the command table says; the work
// answers that it is not built yet.
#include <string>
#include <vector>

#include "lib/command_handlers.hpp"

namespace vh::commands {

std::string get_realtime_stats(CommandContext& ctx) {
    (void)ctx;
    throw CommandError("not built yet: get_realtime_stats");
}

std::string get_top_processes(CommandContext& ctx) {
    (void)ctx;
    throw CommandError("not built yet: get_top_processes");
}

std::string analyze_bottleneck(CommandContext& ctx) {
    (void)ctx.args.required<json::Value>("stats");
    throw CommandError("not built yet: analyze_bottleneck");
}

std::string deep_analyze(CommandContext& ctx) {
    (void)ctx.args.required<json::Value>("stats");
    (void)ctx.args.required<json::Value>("processes");
    throw CommandError("not built yet: deep_analyze");
}

}  // namespace vh::commands
